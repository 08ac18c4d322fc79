/*
 * Shows one result picture, or a saved clip, and lets the user save, share or delete it. A library
 * helper holds the selection fields, which the screen's public references alias. On load the
 * helper schedules an automatic store that asks renderPhotoSnapshot for the picture. A snapshot
 * grabs the on-screen photo item with square corners, falling back to the upright selected image
 * when nothing can be grabbed. Pictures opened from the listing export their stored image; others
 * export a snapshot. Listing clips are played and saved as files.
 */
#include "app/screens/PhotoSaveVC.h"

#include <QQuickWindow>

#include "app/AppDelegate.h"
#include "app/AppImageProvider.h"
#include "app/NavigationController.h"
#include "app/screens/AlertVC.h"
#include "app/screens/ShareSheetVC.h"
#include "library/SavedPhotoStore.h"
#include "platform/AppLinks.h"
#include "platform/MainQueue.h"
#include "widgets/DeviceValues.h"
#include "widgets/ItemGrab.h"

namespace gurnbox {

// selectedEffect, isFromListingPage and photoModel are references into library_, so setting them
// on the screen sets the helper's fields. library_ also gets a lookup from an item name to its
// catalogue category.
PhotoSaveVC::PhotoSaveVC(AppDelegate& app, QObject* parent)
    : ParentViewController(app, "PhotoSaveVC", parent), selectedEffect(library_.selectedEffect),
      isFromListingPage(library_.isFromListingPage), photoModel(library_.photoModel),
      library_(app.library(), [&app](const QString& name) { return app.styleCatalog().categoryOfItem(name); })
{
}

PhotoSaveVC::~PhotoSaveVC()
{
    // The held URL is released once, here.
    if (!heldUrl_.isEmpty())
        AppImageProvider::release(heldUrl_);
}

QString PhotoSaveVC::storeLink()
{
    return AppLinks::current().productPage;
}

void PhotoSaveVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    if (auto* navigation = navigationController())
        navigation->interactivePopGestureEnabled = false;
    emit imageChanged();
    library_.scheduleAutoStore(app().queue(), [this](auto done) { renderPhotoSnapshot(std::move(done)); });
    emit layoutChanged();
    startClip();
}

void PhotoSaveVC::layoutForDevice()
{
    ParentViewController::layoutForDevice();
    const auto& device = DeviceValues::current();
    cnBottomOfRemoveBlur_ = device.hasNotch() ? 54 : 20;
    cnHeightOfCenterImage_ = device.isPad() ? 600 : 0;
}

void PhotoSaveVC::startClip()
{
    // A clip plays only for a listing-page video model with a video whose file path resolves;
    // otherwise no player exists and the buttons treat the screen as a picture.
    if (!isFromListingPage || !photoModel || photoModel->kindName() != QLatin1String("video") || !photoModel->video)
        return;
    const auto path = app().library().files().imageFilePath(*photoModel->video);
    if (!path)
        return;
    clipPlayer_ = new ClipPlayer(*path, this);
    clipPlayer_->play();
    emit clipChanged();
}

void PhotoSaveVC::viewWillAppear()
{
    ParentViewController::viewWillAppear();
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

QString PhotoSaveVC::imageUrl()
{
    // The URL is held lazily on the first call and reused afterwards.
    if (heldUrl_.isEmpty() && selectedImage)
        heldUrl_ = AppImageProvider::hold(*selectedImage);
    return heldUrl_;
}

void PhotoSaveVC::renderPhotoSnapshot(std::function<void(const EffectImage&)> done)
{
    QQuickWindow* window = photoView_ ? photoView_->window() : nullptr;
    const QSizeF area = photoView_ ? photoView_->size() : QSizeF();
    // With no exposed window or an empty item, the upright selected image is used, or an empty one
    // when there is none.
    if (!window || !window->isExposed() || area.isEmpty()) {
        done(selectedImage ? selectedImage->upright() : EffectImage());
        return;
    }
    // Corners are squared only for the capture; finish restores them on every path.
    squareCorners_ = true;
    emit imageFrameChanged();
    // The item drawn into a layer of its own, so whatever lies over it in
    // the window (the delete panel, an alert) stays out of the picture.
    const double scale = DeviceValues::current().screenScale();
    // A 300×400-point item at scale 3 is grabbed at 900×1200 pixels.
    const QSize pixels(qRound(area.width() * scale), qRound(area.height() * scale));
    auto finish = [this, scale, done = std::move(done)](const QImage& image) {
        squareCorners_ = false;
        emit imageFrameChanged();
        if (image.isNull()) {
            done(selectedImage ? selectedImage->upright() : EffectImage());
            return;
        }
        QImage picture = image.convertToFormat(QImage::Format_ARGB32);
        // The pixel ratio is reset to 1 and the scale is passed to EffectImage separately.
        picture.setDevicePixelRatio(1);
        done(EffectImage(std::move(picture), scale));
    };
    // A grab that cannot start still goes through finish, restoring the corners and falling back.
    if (!grabItem(photoView_, pixels, this, finish))
        finish(QImage());
}

void PhotoSaveVC::addResultToLibrary()
{
    // The helper's result is discarded; no alert follows a manual add.
    renderPhotoSnapshot([this](const EffectImage& snapshot) { (void)library_.addResultToLibrary(snapshot); });
}

void PhotoSaveVC::pictureToExport(std::function<void(const EffectImage&)> done)
{
    if (isFromListingPage)
        done(selectedImage.value_or(EffectImage()));
    else
        renderPhotoSnapshot(std::move(done));
}

void PhotoSaveVC::btnDownload()
{
    app().haptics().impactSoft();
    // A clip is saved by copying its file; only the failure text of the copy is kept.
    if (clipPlayer_) {
        Outcome<void> saved;
        if (const Outcome<QString> written = app().albumWriter().copyClip(clipPlayer_->path()); !written)
            saved = written.failure();
        app().queue().after(0, this, [this, saved] { didFinishSaving(saved); });
        return;
    }
    pictureToExport([this](const EffectImage& picture) {
        Outcome<void> saved;
        if (const Outcome<QString> written = app().albumWriter().write(picture); !written)
            saved = written.failure();
        // The platform reports the outcome later, never inside the call.
        app().queue().after(0, this, [this, saved] { didFinishSaving(saved); });
    });
}

void PhotoSaveVC::didFinishSaving(const Outcome<void>& saved)
{
    // The success text names a clip whenever a player exists.
    if (!saved)
        showAlert(app(), QStringLiteral("Save error"), saved.error(), QStringLiteral("OK"), {}, this);
    else
        showAlert(app(), QStringLiteral("Saved!"),
                  clipPlayer_ ? QStringLiteral("Clip saved to your photos.")
                              : QStringLiteral("Image saved to your photos."),
                  QStringLiteral("OK"), {}, this);
}

void PhotoSaveVC::btnShare()
{
    app().haptics().impactSoft();
    pictureToExport([this](const EffectImage& picture) {
        // The share text is shareText followed directly by the store link.
        auto* sheet = new ShareSheetVC(app(), shareText + storeLink(), picture);
        if (clipPlayer_)
            sheet->attachClip(clipPlayer_->path());
        present(sheet, true);
    });
}

void PhotoSaveVC::setDeletePanelVisible(bool visible)
{
    deletePanelVisible_ = visible;
    emit panelChanged();
}

void PhotoSaveVC::btnDelete()
{
    app().haptics().impactSoft();
    setDeletePanelVisible(true);
}

void PhotoSaveVC::btnDeleteCancel()
{
    setDeletePanelVisible(false);
}

void PhotoSaveVC::btnDeletePopup()
{
    app().haptics().impactSoft();
    setDeletePanelVisible(false);
    // Leaves by popping itself, so a grid that pops at the same moment
    // never takes another screen with it.
    library_.confirmDelete(app().queue(), [this] {
        if (auto* navigation = navigationController())
            navigation->popScreen(this, true);
    });
}

void PhotoSaveVC::btnHome()
{
    app().haptics().impactSoft();
    // Home and Back both reset the root screen; only Home adds the haptic.
    app().resetRootScreen();
}

void PhotoSaveVC::btnBack()
{
    app().resetRootScreen();
}

} // namespace gurnbox
