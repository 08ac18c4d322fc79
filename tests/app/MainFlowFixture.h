#pragma once
// The app of the controller tests with the main flow's pieces: two real
// distortions and a real colour filter behind the local styles, the AI side
// answered by hand, and a small photo library folder.
#include <QDir>
#include <QPainter>
#include <QTest>

#include "app/StoreReview.h"
#include "app/screens/FilterVC.h"
#include "app/screens/LoadingVC.h"
#include "app/screens/PhotosVC.h"
#include "platform/Log.h"
#include "styling/catalog/LocalStyles.h"
#include "tests/app/AiEditStandIn.h"
#include "tests/app/AppTestFixture.h"

namespace gurnbox::testing {

class FlowAppDelegate : public TestAppDelegate {
public:
    using TestAppDelegate::TestAppDelegate;

protected:
    void buildDisplayLists() override
    {
        heavySteps << "lists";
        // One static engine serves every FlowAppDelegate in the process, so it outlives any lists
        // built from it.
        static FilterEngine engine;
        // The lambda returns 0 for every int it is given.
        auto lists = std::make_unique<EffectDisplayLists>(engine, [](int) { return 0; });
        const std::pair<const char*, const char*> distortions[] = {{"Bigmouth", "LFFBigMouth"},
                                                                   {"Pinch", "LFFHeadPinchEffect"}};
        for (const auto& [name, className] : distortions) {
            DistorionFilter entry;
            // Each id is the name with "Id" appended, for example "PinchId". The filtered image is
            // an empty 8×8 picture.
            entry.distortion = Distortion{QString(name) + "Id", name, className};
            entry.filteredImage = EffectImage(QImage(8, 8, QImage::Format_ARGB32));
            lists->arrDistortion.push_back(entry);
        }
        PhotoEffect sepia;
        sepia.effect = FilterWrapper{"SepiaId", "Sepia", "Filter01", std::nullopt};
        sepia.effectedImage = EffectImage(QImage(8, 8, QImage::Format_ARGB32));
        lists->arrEffect.push_back(sepia);
        setDisplayLists(std::move(lists));
    }
};

// A picture with detail everywhere, so any warp or tint changes it.
inline EffectImage testPhoto(int width = 240, int height = 320)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
    return EffectImage(image);
}

class MainFlowFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        QDir(dir.path()).mkpath("Photos");
        qputenv("GURNBOX_PICTURES", dir.filePath("Photos").toUtf8());
        // The app is replaced after the base SetUp so that its services include `ai`, which is
        // built with the fixture before SetUp runs.
        app = std::make_unique<FlowAppDelegate>(
            AppServices{&queue, preferences.get(), &notifications, library.get(), &ai});
        app->setWindow(&window);
        // Pictures the album writer saves go into an Album folder in the temporary directory.
        app->albumWriter().setFolder(dir.filePath("Album"));
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        qunsetenv("GURNBOX_PICTURES");
    }

    template <class T>
    T* top() const
    {
        // Returns null when the top-most screen under the window's root is not a T.
        return qobject_cast<T*>(topMostScreen(window.rootViewController()));
    }
    // Waits on real time for background work (decoding, filtering).
    static bool waitUntil(const std::function<bool()>& done, int ms = 20000) { return QTest::qWaitFor(done, ms); }

    CategoryItemPtr item(const QString& name) const { return app->styleCatalog().findItem(name).item; }
    std::vector<CategoryItemPtr> categoryOf(const QString& name) const
    {
        const auto found = app->styleCatalog().findItem(name);
        // A name with no category yields an empty list rather than a failure.
        return found.category ? found.category->arrAffirmations : std::vector<CategoryItemPtr>{};
    }

    // The photo source for a style, as the explore screen opens it.
    PhotosVC* openPhotoSource(const QString& name)
    {
        auto* screen = new PhotosVC(*app);
        screen->selectedEffect = item(name);
        screen->allCategoryFilters = categoryOf(name);
        const auto distortions = app->distortionRecords();
        // A distortion or colour filter is copied onto the screen only when the lookup for the
        // name finds one. Otherwise the screen keeps its default.
        if (const auto* d = distortionToApply(distortions, name))
            screen->distortion = *d;
        const auto filters = app->colourFilterRecords();
        if (const auto* f = colourFilterToApply(filters, name))
            screen->photoEffect = *f;
        rootStack()->pushViewController(screen, false);
        return screen;
    }

    // A carousel opened on `name` with `picture` as its result.
    FilterVC* openCarousel(const QString& name, const EffectImage& picture, std::vector<CategoryItemPtr> items = {})
    {
        auto* carousel = new FilterVC(*app);
        carousel->originalPhoto = testPhoto();
        carousel->effectedPhoto = picture;
        carousel->selectedEffect = item(name);
        // A non-empty items list replaces the style's own category.
        carousel->allCategoryFilters = items.empty() ? categoryOf(name) : items;
        rootStack()->pushViewController(carousel, false);
        return carousel;
    }

    // Bound to the fixture's queue, so answers and failures reach the code under test on the
    // queue's turns.
    StandInAiEdits ai{queue};
};

} // namespace gurnbox::testing
