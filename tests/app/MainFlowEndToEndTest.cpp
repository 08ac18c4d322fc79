// The main flow in the real window, drawn offscreen, driven by taps: a local
// style from the explore screen to the library, and AI styles against an
// image-edit service on the loopback interface.
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/screens/FilterVC.h"
#include "app/screens/ListMainVC.h"
#include "app/screens/LoadingVC.h"
#include "app/screens/MyLibraryVC.h"
#include "app/screens/PhotoSaveVC.h"
#include "app/screens/PhotosVC.h"
#include "app/screens/StoreReviewVC.h"
#include "tests/app/EndToEndFixture.h"
#include "tests/app/MainFlowFixture.h"
#include "tests/styling/LoopbackHttpServer.h"

using namespace gurnbox;
using namespace gurnbox::testing;

namespace {

// Runs the real window offscreen. SetUp marks onboarding and cloud-processing consent as done,
// writes a 300×400 photo into a Photos folder and points GURNBOX_PICTURES at it. TearDown removes
// that variable again.
class MainFlowEndToEndTest : public EndToEndFixture {
protected:
    void SetUp() override
    {
        EndToEndFixture::SetUp();
        preferences->setBool("isOnBoardingScreenAppeared", true);
        preferences->setBool("isAgreeCloudPhotoProcessing", true);
        QDir(dir.path()).mkpath("Photos");
        ASSERT_TRUE(testPhoto(300, 400).bitmap().save(dir.filePath("Photos/face.png")));
        qputenv("GURNBOX_PICTURES", dir.filePath("Photos").toUtf8());
    }
    void TearDown() override
    {
        EndToEndFixture::TearDown();
        qunsetenv("GURNBOX_PICTURES");
    }

    QQuickItem* named(const QString& objectName, const QString& text)
    {
        // Waits for the first item whose objectName and "text" property both match, for example
        // the explore screen's "styleName" label reading "Pinch".
        return waitFor([&](QQuickItem* item) {
            return item->objectName() == objectName && item->property("text").toString() == text;
        });
    }
    // The photo source's first photo, once its thumbnail is drawn.
    void tapFirstPhoto()
    {
        // A cell counts only once its "image" property is non-empty, that is, once its thumbnail
        // has been set. The wait allows up to 10 s because the decoding runs in real time.
        auto* cell = waitFor(
            [](QQuickItem* item) {
                return item->objectName() == "photoCell" && !item->property("image").toString().isEmpty();
            },
            10000);
        ASSERT_NE(cell, nullptr);
        QTest::qWait(500); // the push slide settles
        tap(cell);
    }
    // The carousel, once open, with the first visit's rating sheet answered.
    FilterVC* carouselAfterRatingSheet(int timeoutMs)
    {
        // The first result screen asks for a rating over the carousel.
        if (!waitForScreen<StoreReviewVC>(timeoutMs))
            return nullptr;
        // Dismisses the rating sheet with "Not now". In the local-style test, rateAppCount is 1
        // after this.
        tap(waitForName("btnNotNow"));
        auto* carousel = waitForScreen<FilterVC>(3000);
        QTest::qWait(1200); // the style is centred 0.8 s after opening
        return carousel;
    }
    // The big picture as drawn.
    QImage drawnPicture()
    {
        auto* view = waitForName("mainImageView");
        // Trims a 4-pixel margin from each side, so the grab covers only the inside of the picture
        // view.
        const QRectF area = view->mapRectToScene(view->boundingRect()).adjusted(4, 4, -4, -4);
        return host->window()->grabWindow().copy(area.toRect());
    }
    void tapCellNamed(FilterVC* carousel, const QString& name)
    {
        // Finds the style's index in allCategoryFilters. If a name repeats, the last match wins.
        int index = -1;
        for (int i = 0; i < int(carousel->allCategoryFilters.size()); ++i)
            if (carousel->allCategoryFilters[size_t(i)]->name == name)
                index = i;
        ASSERT_GE(index, 0);
        const auto cells = visibleItems([](QQuickItem* item) { return item->objectName() == "filterCell"; });
        QQuickItem* cell = nullptr;
        // Picks the visible cell whose x equals index × (itemWidth + itemSpacing) to within 0.5
        // px. For example, index 2 with a width of 100 and spacing of 10 matches the cell at x =
        // 220.
        for (auto* candidate : cells)
            if (std::abs(candidate->x() - index * (carousel->itemWidth() + carousel->itemSpacing())) < 0.5)
                cell = candidate;
        ASSERT_NE(cell, nullptr) << name.toStdString();
        // The cell's picture, not its caption.
        const QPointF centre = cell->mapToScene(QPointF(carousel->itemWidth() / 2, carousel->itemWidth() / 2));
        QTest::mouseClick(host->window(), Qt::LeftButton, {}, centre.toPoint());
        // The click counts only once the carousel has actually selected the named style, which
        // must happen within 3 s.
        ASSERT_TRUE(QTest::qWaitFor([&] { return carousel->selectedEffect->name == name; }, 3000));
        QTest::qWait(300);
    }
};

// Builds the compact JSON body of an image-edit reply. Its "data" array holds one object whose
// "b64_json" field is a base64 PNG of a 64×64 picture in one colour.
QByteArray editAnswer(const QColor& colour)
{
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QJsonObject answer{{"data", QJsonArray{QJsonObject{{"b64_json", QString::fromLatin1(png.toBase64())}}}}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

bool mostly(const QImage& image, const std::function<bool(QColor)>& test)
{
    // Only the centre pixel is tested. For a W×H grab that is the pixel at (W/2, H/2).
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    return test(centre);
}

} // namespace

TEST_F(MainFlowEndToEndTest, ALocalStyleFromExploreToTheLibrary)
{
    start(std::make_unique<FlowAppDelegate>(services()));
    tap(named("styleName", "Pinch"));
    ASSERT_NE(waitForScreen<PhotosVC>(), nullptr);
    // Album opens the desktop's file chooser in a window of its own, over
    // the app's; cancelling it leaves the grid.
    QTest::qWait(500);
    tap(waitForName("btnAlbum"));
    PictureFileDialog& chooser = host->app().pictureDialog();
    EXPECT_TRUE(QTest::qWaitFor([&] { return chooser.isOpen(); }, 3000));
    EXPECT_EQ(chooser.shownOver(), host->window());
    // Answering the chooser with an empty QUrl closes it the way a cancel does, and the photo grid
    // stays on top.
    chooser.answer(QUrl());
    EXPECT_FALSE(chooser.isOpen());
    EXPECT_NE(top<PhotosVC>(), nullptr);
    tapFirstPhoto();

    auto* carousel = carouselAfterRatingSheet(30000);
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(preferences->intValue("rateAppCount"), 1);
    EXPECT_EQ(carousel->selectedEffect->name, "Pinch");
    EXPECT_EQ(carousel->originalPhoto->pixelSize(), QSize(300, 400));
    // Pinch is a distortion, so the carousel opens with a warped copy of the 300×400 photo and
    // with the style at index 1 centred.
    EXPECT_NE(carousel->effectedPhoto->bitmap(), carousel->originalPhoto->bitmap()) << "the photo was distorted";
    EXPECT_EQ(carousel->centredIndex(), 1);

    tapCellNamed(carousel, "Big Mouth");
    // The picture is grabbed before and after applying Big Mouth. The two grabs must have the same
    // size but different pixels.
    const QImage before = drawnPicture();
    tap(waitForName("btnApplyFilter"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !carousel->busy(); }, 30000));
    QTest::qWait(400);
    const QImage after = drawnPicture();
    EXPECT_EQ(before.size(), after.size());
    EXPECT_NE(before, after) << "the picture on screen changed";

    tap(waitForName("btnSave"));
    ASSERT_NE(waitForScreen<PhotoSaveVC>(), nullptr);
    // Saving writes one library record within 3 s, carrying the style's name and its category.
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->loadSavedPhotos().size() == 1; }, 3000));
    EXPECT_EQ(library->loadSavedPhotos().first().name, "Big Mouth");
    EXPECT_EQ(library->loadSavedPhotos().first().category, "Gurn Funny");

    QTest::qWait(400);
    tap(waitForName("btnHome"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return top<ListMainVC>() != nullptr; }, 3000));
    QTest::qWait(1500);
    tap(waitForName("libraryButton"));
    // Exactly one visible "rightArrowButton" means the library lists one group, the one holding
    // the new save.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return visibleItems([](QQuickItem* item) { return item->objectName() == "rightArrowButton"; }).size() == 1;
        },
        3000))
        << "the library shows the new group";
}

TEST_F(MainFlowEndToEndTest, AiStylesThroughTheProcessingScreenAndTheCache)
{
    test::LoopbackHttpServer server;
    // The loopback server answers every edit with a red picture until the reply is changed.
    // OPENAI_BASE_URL and OPENAI_API_KEY point the edit client at it.
    server.setReply({200, editAnswer(Qt::red)});
    qputenv("OPENAI_BASE_URL", server.root().toUtf8());
    qputenv("OPENAI_API_KEY", "loopback-key");
    // AllowingQuota lets every call through and counts the credits consumed.
    AllowingQuota quota(MainQueue::shared());
    start(std::make_unique<FlowAppDelegate>(services(&quota)));

    tap(waitForName("btnTryNow"));
    ASSERT_NE(waitForScreen<PhotosVC>(), nullptr);
    tapFirstPhoto();
    ASSERT_NE(waitForScreen<LoadingVC>(), nullptr);
    EXPECT_NE(waitForName("progressStrip"), nullptr);

    auto* carousel = carouselAfterRatingSheet(20000);
    ASSERT_NE(carousel, nullptr);
    // Reaching the carousel took exactly one request to the loopback server.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(mostly(drawnPicture(), [](QColor c) { return c.red() > 200 && c.blue() < 60; }));
    const QString first = carousel->selectedEffect->name;
    QString second;
    // second becomes the first style in the category whose name differs from the opening one.
    for (const auto& item : carousel->allCategoryFilters)
        if (item->name != first && second.isEmpty())
            second = item->name;

    // The reply is switched to blue before the second request, so the drawn colour shows which
    // answer is on screen.
    server.setReply({200, editAnswer(Qt::blue)});
    tapCellNamed(carousel, second);
    tap(waitForName("btnApplyFilter"));
    ASSERT_NE(waitForScreen<LoadingVC>(), nullptr) << "a new processing screen from the carousel";
    // Waits until the second request has arrived and the new processing screen has returned to the
    // same carousel.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2 && top<FilterVC>() == carousel; }, 20000));
    QTest::qWait(600);
    EXPECT_TRUE(mostly(drawnPicture(), [](QColor c) { return c.blue() > 200 && c.red() < 60; }));

    tapCellNamed(carousel, first);
    tap(waitForName("btnApplyFilter"));
    QTest::qWait(800);
    EXPECT_EQ(top<FilterVC>(), carousel);
    // Going back to the first style uses the cached picture. The request count stays at 2, and the
    // quota shows one credit for each request.
    EXPECT_EQ(server.requests().size(), 2) << "the first style comes from memory";
    EXPECT_TRUE(mostly(drawnPicture(), [](QColor c) { return c.red() > 200 && c.blue() < 60; }));
    EXPECT_EQ(quota.consumed, 2);
    qunsetenv("OPENAI_BASE_URL");
    qunsetenv("OPENAI_API_KEY");
}
