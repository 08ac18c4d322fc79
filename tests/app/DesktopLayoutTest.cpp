// The layouts on a desktop window of any size: the photo grid keeps its
// cells' shape and gains columns as the window widens, and the screens take
// the pad's or the desktop's layout from a pad's width on.
#include <QDir>

#include "app/NavigationController.h"
#include "app/screens/PhotosVC.h"
#include "tests/app/EndToEndFixture.h"
#include "tests/support/TestImages.h"
#include "widgets/DeviceValues.h"

using namespace gurnbox;
using namespace gurnbox::testing;

using DesktopLayoutTest = EndToEndFixture;

TEST_F(DesktopLayoutTest, ThePhotoGridKeepsItsCellShapeFromAPhoneToAFullHdWindow)
{
    QDir(dir.path()).mkpath("Photos");
    ASSERT_TRUE(test::gradientImage(300, 400).save(dir.filePath("Photos/face.png")));
    qputenv("GURNBOX_PICTURES", dir.filePath("Photos").toUtf8());
    preferences->setBool("isOnBoardingScreenAppeared", true);
    ASSERT_NO_FATAL_FAILURE(start());
    AppDelegate& app = host->app();
    auto* photos = new PhotosVC(app);
    photos->selectedEffect = app.styleCatalog().findItem("Big Mouth").item;
    qobject_cast<NavigationController*>(host->appWindow().rootViewController())->pushViewController(photos, false);
    QQuickItem* grid = waitForName("collFaces");
    ASSERT_NE(grid, nullptr);

    const struct {
        int windowWidth;
        int columns;
    } cases[] = {{390, 3}, {800, 6}, {1920, 15}};
    const double phoneShape = 112.0 / 150.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowWidth);
        host->window()->resize(c.windowWidth, 844);
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->width() == c.windowWidth - 32 + 10; }, 3000));
        // Cells are drawn 10 points smaller than their slots (the gaps).
        const double cellWidth = grid->property("cellWidth").toDouble() - 10;
        const double cellHeight = grid->property("cellHeight").toDouble() - 10;
        EXPECT_NEAR(cellWidth / cellHeight, phoneShape, 0.01);
        EXPECT_EQ(int(grid->width() / grid->property("cellWidth").toDouble()), c.columns);
    }
    qunsetenv("GURNBOX_PICTURES");
}

TEST(DeviceLayoutForWindow, PhoneBelowAPadsWidthPadWhenUprightDesktopWhenLandscape)
{
    const DeviceProfile phone = *DeviceProfile::named("812");
    const DeviceProfile desktop = *DeviceProfile::named("desktop");
    const struct {
        DeviceProfile started;
        QSizeF window;
        const char* layout;
        bool notch;
    } cases[] = {
        {phone, {375, 812}, "812", true},        // the phone as it started
        {phone, {700, 1000}, "812", true},       // wider, still under a pad's width
        {phone, {820, 1180}, "pad", false},      // a pad's portrait window
        {phone, {1920, 1080}, "desktop", false}, // maximised on a desktop: no notch band
        {desktop, {390, 844}, "844", true},      // a desktop window narrowed to a phone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const DeviceProfile profile = DeviceProfile::forWindow(c.started, c.window);
        EXPECT_EQ(profile.name, c.layout);
        EXPECT_EQ(DeviceValues(profile).hasNotch(), c.notch);
        if (profile.pad || profile.desktop) {
            EXPECT_EQ(profile.screenSize, c.window);
        }
    }
}

TEST_F(DesktopLayoutTest, ScreensLayThemselvesOutAnewAsTheWindowWidensPastAPhone)
{
    preferences->setBool("isOnBoardingScreenAppeared", true);
    ASSERT_NO_FATAL_FAILURE(start());
    QQuickItem* tabBar = waitForName("tabBar");
    ASSERT_NE(tabBar, nullptr);
    auto gapBelow = [&] { return host->window()->height() - tabBar->mapToScene(QPointF(0, tabBar->height())).y(); };
    // The phone's notch band keeps the tab bar 40 points above the bottom;
    // a desktop window has none.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gapBelow() == 40; }, 3000)) << gapBelow();
    host->window()->resize(1280, 800);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gapBelow() == 20; }, 3000)) << gapBelow();
    EXPECT_EQ(DeviceValues::current().profile().name, "desktop");
    host->window()->resize(390, 844);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gapBelow() == 40; }, 3000)) << gapBelow();
    EXPECT_EQ(DeviceValues::current().profile().name, "844");
}
