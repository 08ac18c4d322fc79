/*
 * Lists the photos of a chosen library folder, feeds their thumbnails to the grid, and takes one
 * photo from the grid, the camera screen or the file chooser, then sends it on according to the
 * selected style. viewDidLoad either loads the library or shows the permission panel, and
 * folderChosen records a folder and then loads it. Folder fetches, full-size reads and effect work
 * run through runInBackground and report back to this screen. busy_ turns away a new selection
 * while one of those is in flight. routePhoto asks the style catalog for a route, waits
 * handOffDelay when it is positive, and handOff then either styles the photo locally and pushes
 * FilterVC, or pushes LoadingVC for an image edit.
 */
#include "app/screens/PhotosVC.h"

#include <QDir>
#include <QFileInfo>

#include "app/AppDelegate.h"
#include "app/AppImageProvider.h"
#include "app/FaceFollowing.h"
#include "app/Localization.h"
#include "app/NavigationController.h"
#include "app/screens/CameraScreenFactory.h"
#include "app/screens/FailureAlerts.h"
#include "app/screens/FilterVC.h"
#include "app/screens/LoadingVC.h"
#include "capture/ThumbnailCache.h"
#include "effects/engine/EffectDisplayLists.h"
#include "platform/BackgroundWork.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/PreferencesStore.h"
#include "styling/AiEditService.h"
#include "widgets/CollectionLayouts.h"

namespace gurnbox {

PhotosVC::PhotosVC(AppDelegate& app, QObject* parent)
    : ParentViewController(app, "PhotosVC", parent), library_(app.preferences()),
      thumbnails_(new ThumbnailCache(thumbnailSide, this))
{
    // Each thumbnail the cache finishes bumps thumbnailsVersion_, a property the grid can bind to.
    // Cells that asked before their picture was ready then ask thumbnailUrl again and get it.
    connect(thumbnails_, &ThumbnailCache::thumbnailReady, this, [this] {
        ++thumbnailsVersion_;
        emit thumbnailsChanged();
    });
}

PhotosVC::~PhotosVC()
{
    // Every non-empty URL in thumbnailUrls_ was taken with AppImageProvider::hold in thumbnailUrl,
    // so each is released once here. Empty entries stand for unreadable files and were never held.
    for (const QString& url : std::as_const(thumbnailUrls_))
        if (!url.isEmpty())
            AppImageProvider::release(url);
}

void PhotosVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    if (auto* navigation = navigationController())
        navigation->interactivePopGestureEnabled = false;
    // Without access the permission panel shows instead of the grid; folderChosen hides it and
    // starts the load later.
    if (library_.isAuthorized()) {
        loadLibrary();
    } else {
        permissionVisible_ = true;
        emit permissionChanged();
    }
}

void PhotosVC::viewWillAppear()
{
    ParentViewController::viewWillAppear();
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void PhotosVC::loadLibrary()
{
    // loadingLibrary_ is raised and announced before the fetch so the page can show a loading
    // state until the result arrives.
    loadingLibrary_ = true;
    emit photosChanged();
    // The folder is copied into the background lambda, so the fetch reads no member of this screen
    // off the main thread.
    const QString folder = library_.folder();
    runInBackground<std::vector<PhotoAsset>>(
        this, [folder] { return PicturesLibrary::fetchAssets(folder); },
        [this](std::vector<PhotoAsset> assets) {
            // The fetched list replaces allPhotos as a whole on the screen's side, and
            // photosChanged lets the grid recount.
            allPhotos = std::move(assets);
            loadingLibrary_ = false;
            emit photosChanged();
        });
}

QString PhotosVC::thumbnailUrl(int index)
{
    // An out-of-range index gets an empty URL, the same answer as a cell whose thumbnail is not
    // ready.
    if (index < 0 || index >= int(allPhotos.size()))
        return {};
    const QString& path = allPhotos[size_t(index)].path;
    // Known paths answer from the hash, empty answers included, so an unreadable file is not
    // decoded again.
    if (const auto known = thumbnailUrls_.constFind(path); known != thumbnailUrls_.constEnd())
        return *known;
    // An empty optional means the thumbnail is still being made. Nothing is stored, so the ask
    // after thumbnailReady tries again.
    const auto thumbnail = thumbnails_->thumbnail(path);
    if (!thumbnail)
        return {};
    // An unreadable file keeps an empty cell.
    const QString url = thumbnail->isNull() ? QString() : AppImageProvider::hold(EffectImage(*thumbnail));
    thumbnailUrls_.insert(path, url);
    return url;
}

QSizeF PhotosVC::itemSize(double gridWidth) const
{
    return CollectionLayouts::gridItemSize(gridWidth);
}

void PhotosVC::setBusy(bool busy)
{
    // Emits only on a real change, so repeated calls with the same value do not re-notify the
    // page.
    if (busy_ == busy)
        return;
    busy_ = busy;
    emit busyChanged();
}

void PhotosVC::selectPhoto(int index)
{
    // Taps are ignored while busy, so only one full-size read runs at a time.
    if (busy_ || index < 0 || index >= int(allPhotos.size()))
        return;
    // The path is copied out before the background read so the work does not depend on allPhotos
    // staying unchanged.
    const QString path = allPhotos[size_t(index)].path;
    setBusy(true);
    runInBackground<Outcome<EffectImage>>(
        this, [path] { return PicturesLibrary::fullImage(path); },
        [this, path](Outcome<EffectImage> photo) {
            setBusy(false);
            // On a failed read the alert shows; routePhoto then logs the failure and returns
            // without a hand-off.
            if (!photo || photo->isNull())
                showUnreadablePictureAlert(app(), this, path);
            routePhoto(photo, PhotoSource::library);
        });
}

void PhotosVC::btnCamera()
{
    app().haptics().impactSoft();
    // The camera callback goes through a QPointer, so a photo arriving after this screen is gone
    // is dropped.
    QPointer<PhotosVC> self(this);
    auto* camera = CameraScreenFactory::make(app(), this, [self](const EffectImage& photo) {
        if (self)
            self->didSelectPhoto(photo);
    });
    // A null factory result only logs; nothing is presented.
    if (!camera) {
        logLine(lcCapture, "Camera: this build has no camera screen");
        return;
    }
    present(camera, true);
}

void PhotosVC::didSelectPhoto(const EffectImage& photo)
{
    routePhoto(photo, PhotoSource::camera);
}

void PhotosVC::btnAlbum()
{
    app().haptics().impactSoft();
    app().choosePicture(this, Localization::shared().text("KChooseImage"),
                        [this](const QUrl& file) { albumPicked(file); });
}

void PhotosVC::albumPicked(const QUrl& file)
{
    // An empty URL is a cancelled chooser; a pick made while busy is ignored.
    if (file.isEmpty() || busy_)
        return;
    const QString path = file.toLocalFile();
    setBusy(true);
    runInBackground<Outcome<EffectImage>>(
        this, [path] { return EffectImage::load(path); },
        [this, path](Outcome<EffectImage> photo) {
            setBusy(false);
            // An unreadable file logs, shows the alert and stops here, so routePhoto only gets a
            // usable picture.
            if (!photo || photo->isNull()) {
                logLine(lcCapture, "UNKNOWN PHOTO SELECTION....... ");
                showUnreadablePictureAlert(app(), this, path);
                return;
            }
            routePhoto(photo, PhotoSource::album);
        });
}

void PhotosVC::btnContinue()
{
    app().choosePicturesFolder(this, Localization::shared().text("KChooseFolder"),
                               [this](const QUrl& folder) { folderChosen(folder); });
}

void PhotosVC::folderChosen(const QUrl& folder)
{
    if (folder.isEmpty())
        return;
    const QString path = folder.toLocalFile();
    // A folder that cannot be chosen is only logged; the permission panel stays up.
    if (!library_.chooseFolder(path)) {
        logProblem(lcCapture, "Photo library: the folder " + path + " cannot be read");
        return;
    }
    // Hiding the panel and loading are queued for a later turn of the main queue instead of
    // running inside the chooser's answer.
    app().queue().after(0, this, [this] {
        permissionVisible_ = false;
        emit permissionChanged();
        loadLibrary();
    });
}

void PhotosVC::routePhoto(const Outcome<EffectImage>& photo, PhotoSource source)
{
    if (!photo || photo->isNull()) {
        logProblem(lcCapture, "Failed to fetch UIImage");
        return;
    }
    // The route comes from the catalog by the selected effect's name, or by an empty name when no
    // effect is set.
    const StyleRoute route = routeForItem(app().styleCatalog(), selectedEffect ? selectedEffect->name : QString());
    const double delay = handOffDelay(route, source);
    // A delay of zero or less hands off at once. Otherwise the image is copied into the queued
    // call, because the Outcome passed here may not outlive this call.
    if (delay <= 0) {
        handOff(*photo, route, source);
        return;
    }
    app().queue().after(delay, this, [this, image = *photo, route, source] { handOff(image, route, source); });
}

void PhotosVC::handOff(const EffectImage& photo, StyleRoute route, PhotoSource source)
{
    const EffectDisplayLists* lists = app().displayLists();
    switch (route) {
    // A distortion needs both a distortion record and the display lists; without either nothing
    // happens. The record, the photo and the followFaces preference are captured by value so the
    // background work reads no screen state.
    case StyleRoute::Distortion:
        if (!distortion || !lists)
            return;
        applyThenOpenCarousel(
            [lists, record = *distortion, photo, follow = app().preferences().get(preference::followFaces)]()
                -> std::optional<EffectImage> { return distortionPicture(*lists, record, photo, follow); },
            photo, true);
        return;
    case StyleRoute::ColourFilter:
        // A colour filter needs photoEffect and the lists. An effect result that is missing gives
        // std::nullopt, which applyThenOpenCarousel treats as no picture.
        if (!photoEffect || !lists)
            return;
        applyThenOpenCarousel(
            [lists, record = *photoEffect, photo]() -> std::optional<EffectImage> {
                const auto effect = lists->applyColourEffectByName(record, photo);
                return effect ? effect->effectedImage : std::nullopt;
            },
            photo, false);
        return;
    case StyleRoute::ImageEdit: {
        // Without an image-edit key only a log line and an alert are given; no screen is pushed.
        if (!app().aiEdits().hasImageEditKey()) {
            logProblem(lcApp, "AI style: no image-edit key is set");
            showNoImageEditKeyAlert(app(), this);
            return;
        }
        auto* processing = new LoadingVC(app());
        processing->selectedImage = photo;
        processing->selectedEffect = selectedEffect;
        processing->allCategoryFilters = allCategoryFilters;
        // The picker's way pushes on this screen's own stack.
        auto* navigation = source == PhotoSource::album ? navigationController() : topMostNavigationController();
        // With no navigation controller the processing screen has no owner, so it is deleted here.
        if (navigation)
            navigation->pushViewController(processing, true);
        else
            delete processing;
        return;
    }
    }
}

void PhotosVC::applyThenOpenCarousel(std::function<std::optional<EffectImage>()> work, const EffectImage& photo,
                                     bool isDistortion)
{
    // Busy covers the whole background effect, so grid taps and album picks are ignored until the
    // result arrives.
    setBusy(true);
    runInBackground<std::optional<EffectImage>>(this, std::move(work),
                                                [this, photo, isDistortion](std::optional<EffectImage> styled) {
                                                    setBusy(false);
                                                    // A colour filter that gives no picture leaves the user here.
                                                    if (!styled || styled->isNull())
                                                        return;
                                                    // The carousel gets the original and the styled
                                                    // picture, plus either the distortion or the colour
                                                    // filter as isDistortion says; the other record
                                                    // stays unset.
                                                    auto* carousel = new FilterVC(app());
                                                    carousel->originalPhoto = photo;
                                                    carousel->effectedPhoto = styled;
                                                    carousel->selectedEffect = selectedEffect;
                                                    carousel->allCategoryFilters = allCategoryFilters;
                                                    if (isDistortion)
                                                        carousel->distortion = distortion;
                                                    else
                                                        carousel->photoEffect = photoEffect;
                                                    // With no navigation controller to take the
                                                    // carousel, it is deleted here.
                                                    if (auto* navigation = topMostNavigationController())
                                                        navigation->pushViewController(carousel, true);
                                                    else
                                                        delete carousel;
                                                });
}

} // namespace gurnbox
