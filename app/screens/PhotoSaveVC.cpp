#include "app/screens/PhotoSaveVC.h"

#include <QQuickWindow>

#include "app/AppDelegate.h"
#include "app/AppImageProvider.h"
#include "app/NavigationController.h"
#include "app/screens/AlertVC.h"
#include "app/screens/ShareSheetVC.h"
#include "library/SavedPhotoStore.h"
#include "platform/MainQueue.h"
#include "widgets/DeviceValues.h"

namespace gurnbox {

PhotoSaveVC::PhotoSaveVC(AppDelegate& app, QObject* parent)
    : ParentViewController(app, "PhotoSaveVC", parent), selectedEffect(library_.selectedEffect),
      isFromListingPage(library_.isFromListingPage), photoModel(library_.photoModel),
      library_(app.library(), app.styleCatalog())
{
}

PhotoSaveVC::~PhotoSaveVC()
{
    if (!heldUrl_.isEmpty())
        AppImageProvider::release(heldUrl_);
}

QString PhotoSaveVC::storeLink()
{
    const QString configured = qEnvironmentVariable("GURNBOX_STORE_LINK");
    return configured.isEmpty() ? QStringLiteral("https://gurnbox.app/download") : configured;
}

void PhotoSaveVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    if (auto* navigation = navigationController())
        navigation->interactivePopGestureEnabled = false;
    const auto& device = DeviceValues::current();
    cnBottomOfRemoveBlur_ = device.hasNotch() ? 54 : 20;
    emit imageChanged();
    library_.scheduleAutoStore(app().queue(), [this] { return renderPhotoSnapshot(); });
    if (device.isPad())
        cnHeightOfCenterImage_ = 600;
    emit layoutChanged();
}

void PhotoSaveVC::viewWillAppear()
{
    ParentViewController::viewWillAppear();
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

QString PhotoSaveVC::imageUrl()
{
    if (heldUrl_.isEmpty() && selectedImage)
        heldUrl_ = AppImageProvider::hold(*selectedImage);
    return heldUrl_;
}

EffectImage PhotoSaveVC::renderPhotoSnapshot()
{
    squareCorners_ = true;
    emit imageFrameChanged();
    EffectImage snapshot;
    QQuickWindow* window = photoView_ ? photoView_->window() : nullptr;
    if (window && photoView_->width() > 0 && photoView_->height() > 0) {
        // The window drawn now, cut to the picture area, at screen resolution.
        const QImage frame = window->grabWindow();
        const double ratio = frame.devicePixelRatio() > 0 ? frame.devicePixelRatio() : 1.0;
        const QRectF area = photoView_->mapRectToScene(photoView_->boundingRect());
        const QRect pixels(qRound(area.x() * ratio), qRound(area.y() * ratio), qRound(area.width() * ratio),
                           qRound(area.height() * ratio));
        QImage cut = frame.copy(pixels.intersected(QRect(QPoint(0, 0), frame.size() * 1)));
        cut.setDevicePixelRatio(1);
        snapshot = EffectImage(cut.convertToFormat(QImage::Format_ARGB32), ratio);
    } else if (selectedImage) {
        // No window (the tests, the command line): the picture as it is.
        snapshot = selectedImage->upright();
    }
    squareCorners_ = false;
    emit imageFrameChanged();
    return snapshot;
}

void PhotoSaveVC::addResultToLibrary()
{
    library_.addResultToLibrary(renderPhotoSnapshot());
}

EffectImage PhotoSaveVC::pictureToExport()
{
    if (isFromListingPage)
        return selectedImage.value_or(EffectImage());
    return renderPhotoSnapshot();
}

void PhotoSaveVC::btnDownload()
{
    app().haptics().impactSoft();
    QString error;
    const bool saved = app().albumWriter().write(pictureToExport(), &error).has_value();
    // The platform reports the outcome later, never inside the call.
    app().queue().after(0, this, [this, saved, error] {
        didFinishSaving(saved ? std::nullopt : std::optional<QString>(error));
    });
}

void PhotoSaveVC::didFinishSaving(const std::optional<QString>& error)
{
    if (error)
        showAlert(app(), QStringLiteral("Save error"), *error, QStringLiteral("OK"), {}, this);
    else
        showAlert(app(), QStringLiteral("Saved!"), QStringLiteral("Image saved to your photos."), QStringLiteral("OK"),
                  {}, this);
}

void PhotoSaveVC::btnShare()
{
    app().haptics().impactSoft();
    auto* sheet = new ShareSheetVC(app(), shareText + storeLink(), pictureToExport());
    present(sheet, true);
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
    app().resetRootScreen();
}

void PhotoSaveVC::btnBack()
{
    app().resetRootScreen();
}

} // namespace gurnbox
