/*
 * Seeds the library for the screenshot tour and walks the save and library screens. seedLibrary
 * stores sample faces as saved results of chosen styles, and keepSampleClip writes a short moving
 * clip and keeps it as a booth clip. tourSaveAndLibrary drives the save screen's panels, share
 * sheet and alerts, then seeds the library and reopens it to shoot its sections, a group grid, a
 * reopened picture and the clip. The library is shot empty before seeding, so seeding must stay
 * after that shot.
 */
#include "app/AppDelegate.h"
#include "app/AppHost.h"
#include "app/NavigationController.h"
#include "app/tour/TourChapters.h"
#include "app/tour/TourContext.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <optional>

#include "app/screens/AlertVC.h"
#include "app/screens/CategoryVC.h"
#include "app/screens/LibraryPictures.h"
#include "app/screens/ListMainVC.h"
#include "app/screens/MyLibraryVC.h"
#include "app/screens/PhotoSaveVC.h"
#include "app/screens/ShareSheetVC.h"
#include "capture/recording/ClipWriter.h"
#include "library/BoothMediaSave.h"
#include "library/SavedPhotoStore.h"
#include "platform/Resources.h"

namespace gurnbox {

namespace {
// Library pictures for the tour: sample faces stored as results of styles
// of three different categories.
void seedLibrary(AppDelegate& app)
{
    // Category indexes arrAllAffirmations and item indexes that category's list; an out-of-range
    // category is skipped, while the item wraps.
    struct Seed {
        const char* face;
        int category;
        int item;
    };
    const Seed seeds[] = {{"Face1", 2, 0}, {"Face2", 2, 1}, {"Face3", 3, 0}, {"Face4", 3, 2},
                          {"Face5", 3, 1}, {"Face2", 4, 0}, {"Face1", 4, 1}};
    const auto& categories = app.arrAllAffirmations();
    // Ids start 1000 seconds back and rise by one for each picture stored, so the seeds get
    // distinct consecutive ids.
    qint64 id = QDateTime::currentSecsSinceEpoch() - 1000;
    for (const auto& seed : seeds) {
        auto face = Resources::image(seed.face);
        // A missing face image or a category past the end skips that seed rather than stopping the
        // loop.
        if (!face || int(categories.size()) <= seed.category)
            continue;
        const auto& category = categories[size_t(seed.category)];
        if (category->arrAffirmations.empty())
            continue;
        // Modulo keeps the index in range: item 2 in a two-item category picks index 0.
        const auto& item = category->arrAffirmations[size_t(seed.item) % category->arrAffirmations.size()];
        const auto file = app.library().files().saveImageFile(*face, item->name);
        if (!file)
            continue;
        PhotoModel record;
        record.id = id++;
        record.category = category->categoryName.value_or(QString());
        record.name = item->name;
        record.gptPrompt = item->gptPrompt;
        record.image = *file;
        app.library().addSavedPhoto(record);
    }
}
// A one-second clip the booth kept: a sample face sliding sideways.
std::optional<PhotoModel> keepSampleClip(AppDelegate& app, const QString& folder)
{
    const auto face = Resources::image("Face2");
    if (!face)
        return std::nullopt;
    // Scaled to fit within 360x480 keeping its aspect, so every frame is at most that size.
    const QImage still = face->upright().bitmap().scaled(360, 480, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QString path = QDir(folder).filePath("tour-clip.mp4");
    auto writer = openClipWriter(path, {ClipFormat::Mp4, 10});
    if (!writer)
        return std::nullopt;
    // Each of the ten frames draws the face on black, shifted 4 pixels right per frame, from x=-20
    // at n=0 to x=16 at n=9, stamped at n/10 seconds.
    for (int n = 0; n < 10; ++n) {
        QImage frame(still.size(), QImage::Format_RGB32);
        frame.fill(Qt::black);
        QPainter(&frame).drawImage(QPoint(n * 4 - 20, 0), still);
        if (!(*writer)->addFrame(frame, n / 10.0))
            return std::nullopt;
    }
    // Any failure from the writer returns no clip.
    if (!(*writer)->finish(1.0))
        return std::nullopt;
    auto kept = keepBoothClip(app.library(), path, EffectImage(still), QStringLiteral("Bigmouth"));
    // The temporary file is removed whether or not keeping succeeded.
    QFile::remove(path);
    if (!kept)
        return std::nullopt;
    return *kept;
}
} // namespace

// The save screen with its panels and alerts, then the library with sample
// pictures, a group grid and a picture reopened from it.
void tourSaveAndLibrary(TourContext& tour)
{
    auto* main = tour.mainScreen();
    if (!main)
        return;
    main->tabBar()->didTapLibrary();
    tour.shot("07-library-empty", "empty");

    // A fresh result on the save screen stores itself after half a second.
    auto* save = new PhotoSaveVC(tour.host().app());
    save->selectedImage = Resources::image("Face3");
    const auto& categories = tour.host().app().arrAllAffirmations();
    // Without a third category that has items, the save screen gets no effect.
    if (categories.size() > 2 && !categories[2]->arrAffirmations.empty())
        save->selectedEffect = categories[2]->arrAffirmations.front();
    save->isFromListingPage = false;
    main->navigationController()->pushViewController(save, true);
    tour.shot("08-save", "fresh result");
    save->btnDelete();
    tour.shot("09-save-delete-panel", "delete panel");
    save->btnDeleteCancel();
    save->btnShare();
    tour.shot("10-share-sheet", "share sheet");
    // If another screen is on top the cast yields null and the no-viewer shot is skipped.
    if (auto* sheet = qobject_cast<ShareSheetVC*>(save->presentedViewController())) {
        // No viewer is ever started by the tour.
        sheet->openUrl = [](const QUrl&) { return false; };
        sheet->openWithDefaultViewer();
        tour.shot("10-share-sheet-no-viewer", "share sheet, no picture viewer");
        sheet->dismiss(false);
    }
    TourContext::settle(0.4);
    save->didFinishSaving({});
    tour.shot("11-saved-alert", "saved alert");
    if (auto* alert = qobject_cast<AlertVC*>(save->presentedViewController()))
        alert->dismiss(false);
    TourContext::settle(0.4);
    // A failure outcome shows the error alert instead of the saved one.
    save->didFinishSaving(Failure(QStringLiteral("The folder /media/photos cannot be created.")));
    tour.shot("12-save-error-alert", "save error alert");
    if (auto* alert = qobject_cast<AlertVC*>(save->presentedViewController()))
        alert->dismiss(false);
    TourContext::settle(0.4);

    // Seeding comes after the empty-library shot and before going home, so the sections shot shows
    // the samples.
    seedLibrary(tour.host().app());
    save->btnHome();
    TourContext::settle(0.5);
    // Fetched again after going home; the old pointer is not reused.
    main = tour.mainScreen();
    if (!main)
        return;
    main->btnAgree();
    main->tabBar()->didTapLibrary();
    tour.shot("13-library", "sections");
    if (main->vc2())
        main->vc2()->connected(0);
    tour.shot("14-group-grid", "group grid");
    if (auto* grid = tour.topScreen<CategoryVC>())
        grid->openPhoto(0);
    tour.shot("15-save-from-library", "opened from library");

    // A clip kept by the booth plays on the same screen; paused, it shows
    // its play mark.
    if (const auto clip = keepSampleClip(tour.host().app(), tour.host().app().library().files().documentsPath())) {
        LibraryPictures::open(tour.host().app(), *clip);
        if (auto* clipScreen = tour.topScreen<PhotoSaveVC>(); clipScreen && clipScreen->clipPlayer()) {
            // Waits up to 50 × 0.1 s = 5 s for the player to show a first frame, so the paused
            // shot is not blank.
            for (int wait = 0; wait < 50 && clipScreen->clipPlayer()->framesShown() == 0; ++wait)
                TourContext::settle(0.1);
            clipScreen->clipPlayer()->pause();
            tour.shot("15-clip-from-library", "clip opened from library, paused");
        }
    }
}

} // namespace gurnbox
