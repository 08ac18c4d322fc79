// Tab bar geometry, the font rule, blur, page dots and collection layouts.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "widgets/CollectionLayouts.h"
#include "widgets/CustomTabBarView.h"
#include "widgets/FontManager.h"
#include "widgets/ImageBlur.h"
#include "widgets/PageIndicator.h"

using namespace gurnbox;

namespace {
// Records each delegate callback by name in arrival order; being both QObject and delegate, the
// same pointer fills both arguments of setDelegate.
struct RecordingDelegate : QObject, CustomTabBarViewDelegate {
    QStringList calls;
    void tabBarDidSelectExplore() override { calls << "explore"; }
    void tabBarDidSelectLibrary() override { calls << "library"; }
};
} // namespace

TEST(CustomTabBarViewTest, PillMovesBetweenTheExactFramesAndButtonsRestyle)
{
    CustomTabBarView bar;
    RecordingDelegate delegate;
    bar.setDelegate(&delegate, &delegate);
    // At 312 × 60 the pill sits inset 8 around Explore: height 60 − 16 = 44, radius half that, and
    // layout alone never animates.
    bar.layout(312, 60);
    EXPECT_EQ(bar.pillFrame(), QRectF(8, 8, 155, 44));
    EXPECT_EQ(bar.pillCornerRadius(), 22);
    EXPECT_EQ(bar.animationDuration(), 0) << "layout places the pill at once";
    EXPECT_EQ(bar.exploreFontName(), "DMSans-Bold");
    EXPECT_EQ(bar.libraryTextColor(), "#999999");

    bar.didTapLibrary();
    // Tapping Library moves the pill to x = 312 − 141 − 8 = 163, animates over 0.25 and swaps
    // icons, fonts and text colour between the buttons.
    EXPECT_EQ(bar.pillFrame(), QRectF(312 - 141 - 8, 8, 141, 44));
    EXPECT_EQ(bar.animationDuration(), 0.25);
    EXPECT_EQ(bar.libraryIcon(), "library_selected");
    EXPECT_EQ(bar.exploreIcon(), "explore_unselected");
    EXPECT_EQ(bar.libraryFontName(), "DMSans-Bold");
    EXPECT_EQ(bar.exploreFontName(), "DMSans-Medium");
    EXPECT_EQ(bar.libraryTextColor(), "#000000");

    bar.layout(400, 70);
    // Laying out again at 400 × 70 keeps Library selected and grows the pill to 70 − 16 = 54.
    EXPECT_EQ(bar.pillFrame(), QRectF(400 - 141 - 8, 8, 141, 54)) << "a new layout keeps the selection";

    bar.didTapExplore();
    EXPECT_EQ(bar.pillFrame(), QRectF(8, 8, 155, 54));
    // Only the taps reached the delegate; the layouts reported nothing.
    EXPECT_EQ(delegate.calls, (QStringList{"library", "explore"}));
}

TEST(FontManagerTest, NamedFontsLoadAndMissingOnesFallBackToTheSystemFontOfTheSameSize)
{
    // The five DM Sans weights must load from the bundled fonts folder before they can be looked
    // up by name.
    ASSERT_GE(FontManager::loadBundledFonts(Resources::root() + "/fonts"), 5);
    for (const char* name : {"DMSans-Regular", "DMSans-Medium", "DMSans-SemiBold", "DMSans-Bold", "DMSans-ExtraBold"})
        EXPECT_TRUE(FontManager::hasFont(name)) << name;
    const QFont semiBold = FontManager::font("DMSans-SemiBold", 17);
    EXPECT_EQ(semiBold.family(), "DM Sans");
    EXPECT_EQ(semiBold.weight(), QFont::DemiBold);
    EXPECT_EQ(semiBold.pixelSize(), 17);
    // A font that is not bundled still gives the requested pixel size, just not DM Sans.
    const QFont missing = FontManager::font("SFProRounded-Semibold", 18);
    EXPECT_NE(missing.family(), "DM Sans");
    EXPECT_EQ(missing.pixelSize(), 18);
}

TEST(FontManagerTest, ScreenHeightRuleAdjustsStyledControls)
{
    const struct {
        double height;
        double size;
    } cases[] = {{568, 12}, {667, 15}, {736, 17}, {812, 15}, {844, 15}, {896, 17}};
    for (const auto& c : cases)
        EXPECT_EQ(FontManager::adjustedSize(15, c.height), c.size) << c.height;
}

TEST(FontManagerTest, AppliesToTextViewsAndLogsOtherKinds)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // A Text accepts the font and a Rectangle does not; the refusal returns false and logs the
    // Quick class name.
    component.setData("import QtQuick\nItem { Text { objectName: 'label' } Rectangle { objectName: 'box' } }", {});
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* label = root->findChild<QObject*>("label");
    auto* box = root->findChild<QObject*>("box");
    LogCapture log;
    EXPECT_TRUE(FontManager::apply(label, "DMSans-Bold", 22));
    EXPECT_EQ(label->property("font").value<QFont>().pixelSize(), 22);
    EXPECT_FALSE(FontManager::apply(box, "DMSans-Bold", 22));
    EXPECT_TRUE(log.containsPrefix("FontManager: Unsupported view type: QQuickRectangle"));
}

TEST(ImageBlurTest, BlurSpreadsAnEdgeAndLeavesFlatAreasAlone)
{
    QImage image(40, 10, QImage::Format_ARGB32);
    image.fill(Qt::black);
    for (int y = 0; y < 10; ++y)
        for (int x = 20; x < 40; ++x)
            image.setPixel(x, y, qRgb(255, 255, 255));
    // The picture is black with white from x = 20 on; a radius-8 blur leaves the far ends
    // untouched and mixes pixels beside the edge, while radius 0 returns the picture unchanged.
    const QImage blurred = blurImage(image, 8);
    EXPECT_EQ(qRed(blurred.pixel(0, 5)), 0);
    EXPECT_EQ(qRed(blurred.pixel(39, 5)), 255);
    const int left = qRed(blurred.pixel(18, 5));
    const int right = qRed(blurred.pixel(21, 5));
    EXPECT_GT(left, 10);
    EXPECT_LT(right, 245);
    EXPECT_LT(left, right);
    EXPECT_EQ(blurImage(image, 0), image);

    const QImage tinted = tintImage(blurred, Qt::black, 0.7, 0.9);
    // Tinting black at 0.7 and 0.9 darkens white by 0.7 × 0.9 = 0.63, leaving about 94, within 2.
    EXPECT_NEAR(qRed(tinted.pixel(39, 5)), 255 * (1 - 0.63), 2);
}

TEST(PageIndicatorTest, ShowsAtMostSevenDotsShrinkingTheEndsWhenMoreLieBeyond)
{
    PageIndicator dots;
    dots.setNumberOfPages(4);
    EXPECT_EQ(dots.dots().size(), 4);
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(dots.scaleOf(page), 1);

    dots.setNumberOfPages(12);
    // Twelve pages show seven dots; from page 0 the last visible dot shrinks to 0.5 and the one
    // before it to 0.7, hinting at more pages.
    EXPECT_EQ(dots.dots().size(), 7);
    EXPECT_EQ(dots.scaleOf(0), 1) << "nothing lies before the first page";
    EXPECT_EQ(dots.scaleOf(6), 0.5);
    EXPECT_EQ(dots.scaleOf(5), 0.7);
    // Moving to page 8 scrolls the window so the current dot is full size and the first visible
    // dot shrinks, since pages lie before it.
    dots.setCurrentPage(8);
    EXPECT_EQ(dots.scaleOf(8), 1);
    EXPECT_GE(dots.firstVisiblePage(), 3);
    EXPECT_EQ(dots.scaleOf(dots.firstVisiblePage()), 0.5);
    dots.setCurrentPage(11);
    // At the last page the window holds pages 5 to 11, and the last dot carries current.
    EXPECT_EQ(dots.firstVisiblePage(), 5);
    EXPECT_EQ(dots.scaleOf(11), 1);
    EXPECT_EQ(dots.dots().last().toMap()["current"].toBool(), true);
}

TEST(CollectionLayoutsTest, GridCellsKeepThePhoneShapeAndGainColumnsAsTheWindowWidens)
{
    // Window widths; the grids leave 16-point margins.
    const struct {
        double window;
        int columns;
    } cases[] = {{390, 3}, {800, 6}, {1280, 10}, {1920, 15}};
    const double phoneShape = CollectionLayouts::gridPhoneCell.width() / CollectionLayouts::gridPhoneCell.height();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // The grid width is the window less two 16-point margins, and columns are (width +
        // spacing) / (cell + spacing), so a 390 window gives 358 and 3 columns.
        const double width = c.window - 32;
        const QSizeF cell = CollectionLayouts::gridItemSize(width);
        EXPECT_NEAR(cell.width() / cell.height(), phoneShape, 0.01);
        const int columns =
            int((width + CollectionLayouts::gridSpacing) / (cell.width() + CollectionLayouts::gridSpacing));
        EXPECT_EQ(columns, c.columns);
        EXPECT_LE(columns * cell.width() + (columns - 1) * CollectionLayouts::gridSpacing, width);
    }
}

TEST(CollectionLayoutsTest, StripGridAndCarouselGeometry)
{
    EXPECT_NEAR(CollectionLayouts::stripItemSize(390, 200).width(), 380 / 3.04, 1e-9);
    EXPECT_EQ(CollectionLayouts::stripItemSize(390, 200).height(), 200);
    // 358, the phone's grid width, gives 112 × 150 cells; a width of 10 is too narrow for any cell
    // and gives zero size.
    EXPECT_EQ(CollectionLayouts::gridItemSize(358), QSizeF(112, 150)) << "the phone's grid";
    EXPECT_EQ(CollectionLayouts::gridItemSize(10), QSizeF(0, 0));
    // The inset centres a 332-wide page in 390: (390 − 332) / 2 = 29.
    EXPECT_EQ(CollectionLayouts::centredInset(390, 332), 29);
    EXPECT_EQ(CollectionLayouts::centredPageIndex(0, 390, 332, 5), 0);
    // An offset of four page widths lands on page 4; a negative offset clamps to 0, and with no
    // pages the index is 0.
    EXPECT_EQ(CollectionLayouts::centredPageIndex(332 * 4, 390, 332, 5), 4);
    EXPECT_EQ(CollectionLayouts::centredPageIndex(-100, 390, 332, 5), 0);
    EXPECT_EQ(CollectionLayouts::centredPageIndex(50, 390, 332, 0), 0);
}
