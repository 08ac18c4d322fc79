#include <QElapsedTimer>
#include <QUrl>

#include "app/AppDelegate.h"
#include "app/AppHost.h"
#include "app/NavigationController.h"
#include "app/screens/FilterVC.h"
#include "app/screens/ListMainVC.h"
#include "app/screens/ListVC.h"
#include "app/screens/LoadingVC.h"
#include "app/screens/PhotosVC.h"
#include "app/screens/StoreReviewVC.h"
#include "app/tour/TourChapters.h"
#include "app/tour/TourContext.h"
#include "capture/PicturesLibrary.h"
#include "platform/PreferencesStore.h"
#include "platform/Resources.h"

namespace gurnbox {

namespace {
// Lets the app run until `ready` holds (background work included), at most
// `seconds`.
template <class Ready>
void settleUntil(Ready ready, double seconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!ready() && clock.elapsed() < seconds * 1000)
        TourContext::settle(0.1);
}
} // namespace

// The photo source (permission panel and grid), a local style's carousel
// with the rating sheet and the leave confirmation, the processing screen
// waiting and finalizing, and an AI style's carousel.
void tourMainFlow(TourContext& tour)
{
    ListMainVC* main = tour.mainScreen();
    if (!main || !main->vc1() || !main->navigationController())
        return;
    AppDelegate& app = tour.host().app();
    NavigationController* navigation = main->navigationController();
    navigation->popToRootViewController(false);
    main->tabBarDidSelectExplore();
    TourContext::settle(0.5);
    // The rating sheet only comes to the window the user works in.
    tour.host().appWindow().setActive(true);

    // A folder that is not there: the permission panel.
    const QString photosFolder = PicturesLibrary(app.preferences()).folder();
    app.preferences().set(preference::photoLibraryFolder, photosFolder + "/not-here");
    main->vc1()->openRowItem(0, 1);
    tour.shot("17-photos-permission", "permission panel");
    auto* photos = tour.topScreen<PhotosVC>();
    if (!photos)
        return;
    photos->folderChosen(QUrl::fromLocalFile(photosFolder));
    settleUntil([&] { return photos->photoCount() > 0; }, 10);
    TourContext::settle(1.0);
    tour.shot("18-photos-grid", "grid");

    photos->selectPhoto(0);
    settleUntil([&] { return tour.topScreen<StoreReviewVC>() || tour.topScreen<FilterVC>(); }, 30);
    tour.shot("19-rating-sheet", "rating sheet over the carousel");
    if (auto* sheet = tour.topScreen<StoreReviewVC>())
        sheet->dismiss(false);
    TourContext::settle(1.2);
    auto* carousel = tour.topScreen<FilterVC>();
    tour.shot("20-carousel-local", "distortion applied, style centred");
    if (carousel) {
        carousel->btnBack();
        tour.shot("21-carousel-leave", "leave confirmation");
        carousel->backAlertCancel();
    }

    // An AI style: the processing screen, then its carousel.
    navigation->popToRootViewController(false);
    TourContext::settle(0.5);
    main->vc1()->openFeatured(0);
    TourContext::settle(0.5);
    if (auto* aiPhotos = tour.topScreen<PhotosVC>()) {
        settleUntil([&] { return aiPhotos->photoCount() > 0; }, 10);
        aiPhotos->selectPhoto(0);
    }
    settleUntil([&] { return tour.topScreen<LoadingVC>() != nullptr; }, 10);
    auto* loading = tour.topScreen<LoadingVC>();
    if (!loading)
        return;
    TourContext::settle(0.3);
    for (int tick = 0; tick < 8; ++tick)
        loading->barTick();
    tour.shot("22-processing-waiting", "waiting, bars advancing");
    while (!loading->isWaitDone)
        loading->barTick();
    TourContext::settle(1.2);
    tour.shot("23-processing-finalizing", "finalizing");

    const auto style = loading->selectedEffect;
    auto* aiCarousel = new FilterVC(app);
    aiCarousel->originalPhoto = loading->selectedImage;
    aiCarousel->selectedEffect = style;
    aiCarousel->allCategoryFilters = loading->allCategoryFilters;
    if (style)
        aiCarousel->effectedPhoto = Resources::image("_" + style->name);
    navigation->popToRootViewController(false);
    navigation->pushViewController(aiCarousel, false);
    TourContext::settle(1.5);
    tour.shot("24-carousel-ai", "AI style from the cache");
    navigation->popToRootViewController(false);
    TourContext::settle(0.5);
}

} // namespace gurnbox
