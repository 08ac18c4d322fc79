#pragma once
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <optional>

#include "platform/Outcome.h"

#include "app/ParentViewController.h"
#include "library/PhotoModel.h"
#include "library/PhotoSaveController.h"
#include "platform/CategoryItem.h"
#include "platform/EffectImage.h"
#include "widgets/ClipPlayer.h"

namespace gurnbox {

// The save screen: shows one finished picture and saves it to the album,
// shares it, deletes it from the library or leaves the flow. A fresh result
// is stored in the library by itself half a second after the screen is
// built; a picture opened from the library is only shown, exported or
// deleted. A clip opened from the library plays over its thumbnail, and
// saving or sharing it hands over the clip itself.
class PhotoSaveVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY imageChanged)
    Q_PROPERTY(bool deletePanelVisible READ deletePanelVisible NOTIFY panelChanged)
    Q_PROPERTY(double cnBottomOfRemoveBlur READ cnBottomOfRemoveBlur NOTIFY layoutChanged)
    // 0 lets the layout share the height out; a pad fixes it.
    Q_PROPERTY(double cnHeightOfCenterImage READ cnHeightOfCenterImage NOTIFY layoutChanged)
    Q_PROPERTY(double imageCornerRadius READ imageCornerRadius NOTIFY imageFrameChanged)
    Q_PROPERTY(double imageBorderWidth READ imageBorderWidth NOTIFY imageFrameChanged)
    // Null unless a kept clip is shown.
    Q_PROPERTY(ClipPlayer* clipPlayer READ clipPlayer NOTIFY clipChanged)
public:
    static inline const QString shareText = QStringLiteral("Photo came from Gurnbox App. Download it here: ");

    explicit PhotoSaveVC(AppDelegate& app, QObject* parent = nullptr);
    ~PhotoSaveVC() override;

    std::optional<EffectImage> selectedImage;
    // The library side of the screen keeps these; the openers set them here.
    CategoryItemPtr& selectedEffect;
    bool& isFromListingPage;
    std::optional<PhotoModel>& photoModel;

    // The product's store page, which ends the share text.
    static QString storeLink();

    QString imageUrl();
    bool deletePanelVisible() const { return deletePanelVisible_; }
    double cnBottomOfRemoveBlur() const { return cnBottomOfRemoveBlur_; }
    double cnHeightOfCenterImage() const { return cnHeightOfCenterImage_; }
    double imageCornerRadius() const { return squareCorners_ ? 0 : 16; }
    double imageBorderWidth() const { return squareCorners_ ? 0 : 1; }
    ClipPlayer* clipPlayer() const { return clipPlayer_; }

    // The picture of the layout (hugging the shown picture), drawn for snapshots.
    Q_INVOKABLE void setPhotoView(QQuickItem* view) { photoView_ = view; }
    // Draws viewPhoto by itself, without the rounded corners and the border,
    // at the device's scale: nothing drawn over it (panels, alerts) and
    // nothing around it. The drawing arrives with the next frame; without a
    // shown window (controller tests) it is the picture as it is, at once.
    void renderPhotoSnapshot(std::function<void(const EffectImage&)> done);
    void addResultToLibrary();

    Q_INVOKABLE void btnDownload();
    Q_INVOKABLE void btnShare();
    Q_INVOKABLE void btnDelete();
    Q_INVOKABLE void btnDeleteCancel();
    Q_INVOKABLE void btnDeletePopup();
    Q_INVOKABLE void btnHome();
    Q_INVOKABLE void btnBack();
    // Completion of the album write.
    void didFinishSaving(const Outcome<void>& saved);

    void viewWillAppear() override;

signals:
    void imageChanged();
    void panelChanged();
    void imageFrameChanged();
    void clipChanged();

protected:
    void viewDidLoad() override;
    void layoutForDevice() override;

private:
    void pictureToExport(std::function<void(const EffectImage&)> done);
    void setDeletePanelVisible(bool visible);
    void startClip();

    PhotoSaveController library_;
    QPointer<QQuickItem> photoView_;
    ClipPlayer* clipPlayer_ = nullptr;
    // Drawings in flight, held until they arrive.
    QString heldUrl_;
    bool deletePanelVisible_ = false;
    bool squareCorners_ = false;
    double cnBottomOfRemoveBlur_ = 20;
    double cnHeightOfCenterImage_ = 0;
};

} // namespace gurnbox
