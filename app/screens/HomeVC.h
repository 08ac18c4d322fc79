#pragma once
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/HeldPicture.h"
#include "app/ParentViewController.h"
#include "capture/BoothGridLayout.h"
#include "capture/BoothModes.h"
#include "capture/CameraTypes.h"
#include "capture/LivePreview.h"
#include "capture/VideoCamera.h"
#include "capture/recording/ShutterKind.h"
#include "effects/engine/EffectDisplayLists.h"
#include "library/SecondsClock.h"
#include "platform/EffectImage.h"
#include "platform/PreferenceKeys.h"

namespace gurnbox {

class BurstCapture;
class CameraBackend;
class ClipRecorder;
class LiveFaceFollowing;
class EffectPerFace;
class StillCamera;

// The booth: the camera live through one face distortion, a strip of
// distortions to switch it, a shutter that takes a full-size still through
// a fresh instance of that distortion, then a strip of colour effects
// applied to the unfiltered still (never on top of each other), discard,
// save and share; a library photo can take the camera's place, and a grid
// shows four distortions live at once (HomeVCGrid.cpp). Camera sessions are
// held only while the booth is shown.
class HomeVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(bool viewGridVisible READ viewGridVisible NOTIFY visibilityChanged)
    Q_PROPERTY(bool btnCrossVisible READ btnCrossVisible NOTIFY visibilityChanged)
    Q_PROPERTY(bool btnFlashVisible READ btnFlashVisible NOTIFY visibilityChanged)
    Q_PROPERTY(bool btnFlipCameraVisible READ btnFlipCameraVisible NOTIFY visibilityChanged)
    Q_PROPERTY(bool viewTopGridViewVisible READ viewTopGridViewVisible NOTIFY visibilityChanged)
    Q_PROPERTY(bool viewBottomVisible READ viewBottomVisible NOTIFY visibilityChanged)
    Q_PROPERTY(bool cameraFilterViewVisible READ cameraFilterViewVisible NOTIFY visibilityChanged)
    Q_PROPERTY(bool imgFinalVisible READ imgFinalVisible NOTIFY visibilityChanged)
    Q_PROPERTY(bool viewSaveVisible READ viewSaveVisible NOTIFY visibilityChanged)
    Q_PROPERTY(bool btnCameraVisible READ btnCameraVisible NOTIFY visibilityChanged)
    Q_PROPERTY(int collectionType READ collectionType NOTIFY stripChanged)
    Q_PROPERTY(QVariantList stripItems READ stripItems NOTIFY stripChanged)
    Q_PROPERTY(int selectedStripRow READ selectedStripRow NOTIFY stripChanged)
    Q_PROPERTY(QString imgFinalUrl READ imgFinalUrl NOTIFY imageChanged)
    Q_PROPERTY(LivePreview* livePreview READ livePreview CONSTANT)
    Q_PROPERTY(double heightOfNavigationBar READ heightOfNavigationBar NOTIFY layoutChanged)
    // Opened over Explore (its way out goes back) rather than as the root.
    Q_PROPERTY(bool openedOverAScreen READ openedOverAScreen NOTIFY layoutChanged)
    Q_PROPERTY(bool isTorchOn READ isTorchOn NOTIFY torchChanged)
    Q_PROPERTY(bool countdownEnabled READ countdownEnabled NOTIFY countdownChanged)
    Q_PROPERTY(int countdownRemaining READ countdownRemaining NOTIFY countdownChanged)
    // "Follow faces": the live distortions fitted to the face in front of
    // the camera (the booth and the grid alike).
    Q_PROPERTY(bool followFaces READ followFaces NOTIFY followFacesChanged)
    // Photo, Burst and Clip (HomeVCRecording.cpp).
    Q_PROPERTY(int shutterKind READ shutterKindIndex NOTIFY shutterKindChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY recordingChanged)
    Q_PROPERTY(double recordingSeconds READ recordingSeconds NOTIFY recordingChanged)
    Q_PROPERTY(int burstPicturesTaken READ burstPicturesTaken NOTIFY recordingChanged)
    // The grid.
    Q_PROPERTY(int currentPage READ currentPage NOTIFY gridChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(QVariantList gridCells READ gridCells NOTIFY gridChanged)
    Q_PROPERTY(bool promotionShown READ promotionShown NOTIFY gridChanged)
public:
    static inline const QString CNormalEffect = QStringLiteral("NormalEffect");
    // The preferences key of the countdown before the shutter.
    static inline const PreferenceKey<bool>& countdownKey = preference::boothCountdown;
    static constexpr int countdownSeconds = 3;
    static constexpr double gridOpeningDelay = 1.0;
    static constexpr double rebuildAfterLibraryDelay = 0.5;

    // The machine's cameras (CameraBackend::shared()), or those of `backend`.
    explicit HomeVC(AppDelegate& app, QObject* parent = nullptr);
    HomeVC(AppDelegate& app, CameraBackend& backend, QObject* parent = nullptr);
    ~HomeVC() override;

    // State (the names the booth's rules use).
    std::shared_ptr<StillCamera> stillCamera;
    CameraPosition stillCameraPosition = CameraPosition::Front;
    std::shared_ptr<VideoCamera> gridCamera;
    std::optional<QString> selectedDistortionFilter = CNormalEffect;
    std::optional<QString> selectedEffect = CNormalEffect;
    std::optional<EffectImage> filterImage;
    std::optional<EffectImage> orignalUploadedPhoto;
    std::optional<EffectImage> filteredUploadedPhoto;
    bool isGalleryImage = false;
    // The app's launch-time lists; the booth changes only their selection
    // flags. They are read, never copied: a booth opened at launch (by the
    // reminder) sees the selection and the grid's live instances arrive
    // with the previews.
    std::vector<DistorionFilter>& arrDistortion() const;
    std::vector<PhotoEffect>& arrEffect() const;
    // Where "seconds since 1970" of a saved capture come from (tests fix it).
    SecondsClock clock = systemSeconds;

    BoothMode mode() const { return mode_; }
    const BoothVisibility& visibility() const { return visibility_; }
    bool viewGridVisible() const { return visibility_.viewGrid; }
    bool btnCrossVisible() const { return visibility_.btnCross; }
    bool btnFlashVisible() const { return btnFlashVisible_; }
    bool btnFlipCameraVisible() const { return visibility_.btnFlipCamera; }
    bool viewTopGridViewVisible() const { return visibility_.viewTopGridView; }
    bool viewBottomVisible() const { return visibility_.viewBottom; }
    bool cameraFilterViewVisible() const { return visibility_.cameraFilterView; }
    bool imgFinalVisible() const { return visibility_.imgFinal; }
    bool viewSaveVisible() const { return visibility_.viewSave; }
    bool btnCameraVisible() const { return visibility_.btnCamera; }
    int collectionType() const { return visibility_.collectionType; }
    QVariantList stripItems() const;
    int selectedStripRow() const;
    QString imgFinalUrl() const { return imgFinalPicture_.url(); }
    // The image shown in the still area (none: empty).
    const std::optional<EffectImage>& imgFinal() const { return imgFinal_; }
    LivePreview* livePreview() const { return livePreview_; }
    // The effect instance that feeds the live preview now (none before one).
    gpu::GpuFilterPtr liveEffect() const { return liveEffect_; }
    double heightOfNavigationBar() const { return heightOfNavigationBar_; }
    bool isTorchOn() const;
    bool countdownEnabled() const;
    int countdownRemaining() const { return countdownRemaining_; }

    // Strip and shutter.
    Q_INVOKABLE void btnSelectFilterAction(int row);
    Q_INVOKABLE void btnSelectEffectAction(int row);
    // Left/Right: the previous or next entry of the strip.
    Q_INVOKABLE void selectAdjacentStripEntry(int step);
    Q_INVOKABLE void btnTakePhoto();
    Q_INVOKABLE void btnCross();
    Q_INVOKABLE void btnSave();
    Q_INVOKABLE void btnShare();
    Q_INVOKABLE void btnToggleFlash();
    Q_INVOKABLE void btnFlipCameraAction();
    // Opens the desktop's file chooser (didPickImage gets its answer).
    Q_INVOKABLE void btnUpload();
    // The dialog's answer.
    Q_INVOKABLE void didPickImage(const QUrl& file);
    void didPickImage(const EffectImage& picked);
    Q_INVOKABLE void btnSettings();
    // The way out of the booth: back to the screen it was opened from, or,
    // as the root (a reminder, --booth), to the main screen with Explore
    // and the Library.
    Q_INVOKABLE void btnLeaveBooth();
    bool openedOverAScreen() const;
    Q_INVOKABLE void btnToggleCountdown();
    bool followFaces() const;
    Q_INVOKABLE void btnToggleFollowFaces();
    // What follows the face for the booth's live effect and for the grid's
    // (one for each camera).
    LiveFaceFollowing& boothFaceFollowing() const { return *boothFollowing_; }
    LiveFaceFollowing& gridFaceFollowing() const { return *gridFollowing_; }
    // The shutter's kind: 0 Photo, 1 Burst, 2 Clip (not while recording).
    Q_INVOKABLE void setShutterKind(int kind);
    ShutterKind shutterKind() const { return shutterKind_; }
    int shutterKindIndex() const { return int(shutterKind_); }
    bool isRecording() const;
    double recordingSeconds() const;
    int burstPicturesTaken() const;
    // The size of the live area in pixels, from the layout; none (0 x 0)
    // keeps the camera's own proportions (a landscape window shows all of it).
    Q_INVOKABLE void setLiveViewPixelSize(int width, int height);
    // Keyboard: Space/Return shutter, Escape discard or close the grid,
    // Left/Right the strip, G the grid. True when the key was used.
    Q_INVOKABLE bool handleKey(int key);
    void configureCameraOnFirstRun();

    // The grid.
    Q_INVOKABLE void btnGridClicked();
    Q_INVOKABLE void btnCloseGrid();
    Q_INVOKABLE void selectCameraFilterAction(int distortionIndex);
    // End of a swipe: the paging view's offset and page width.
    Q_INVOKABLE void scrollViewDidEndDecelerating(double offsetX, double pageWidth);
    Q_INVOKABLE void btnRedirectToJestreel();
    Q_INVOKABLE void setGridViewSize(double width, double height);
    Q_INVOKABLE void setGridPixelRatio(double ratio) { gridPixelRatio_ = ratio > 0 ? ratio : 1; }
    int currentPage() const { return currentPage_; }
    int pageCount() const { return gridLayout().pageCount(); }
    QVariantList gridCells() const;
    bool promotionShown() const { return promotionShown_; }
    Q_INVOKABLE QRectF promotionFrame() const;
    BoothGridLayout gridLayout() const { return BoothGridLayout(int(arrDistortion().size())); }
    // The live previews of the visible grid page, by slot.
    const std::vector<std::pair<int, LivePreview*>>& gridPreviews() const { return gridPreviews_; }

    void viewWillAppear() override;
    void viewWillDisappear() override;

signals:
    void visibilityChanged();
    void stripChanged();
    void imageChanged();
    void torchChanged();
    void countdownChanged();
    void followFacesChanged();
    void gridChanged();
    // After a save attempt: the file written, or empty.
    void saveFinished(const QString& path);
    // A still arrived from the shutter (or none came).
    void stillCaptured(bool received);
    void shutterKindChanged();
    void recordingChanged();
    // A burst's sheet is shown (or the burst failed).
    void burstFinished(bool ok);
    // A clip was kept in the library (`ok`) or failed with `error`.
    void clipFinished(bool ok, const QString& error);

protected:
    void viewDidLoad() override;
    void layoutForDevice() override;

private:
    void switchMode(BoothMode mode);
    void setFlashVisible(bool visible);
    void reloadStrip() { emit stripChanged(); }
    void showFinalImage(const std::optional<EffectImage>& image);
    void requestCameraAccess(std::function<void()> granted);
    void showCameraAccessAlert();
    void buildCamera();
    CameraSourceOptions cameraOptions() const;
    void attachSelectedDistortion();
    void runLibraryPhotoThroughDistortion();
    void takePhotoNow();
    // Burst and Clip (HomeVCRecording.cpp).
    void takeBurstNow();
    void startClip();
    void keepFinishedClip(bool ok, const QString& error);
    void stopRecording();
    void selectFirst(bool distortions, bool effects);
    void dropCameras();
    // Fits the live effects shown now (the booth's or the grid page's) to
    // the face when "Follow faces" is on, and none of them when it is off.
    void followFacesLive();
    // The grid.
    void openGridNow();
    void buildGridPage(int page);
    void clearGridPage();
    void leaveGrid();

    CameraBackend& backend_;
    BoothMode mode_ = BoothMode::Camera;
    BoothVisibility visibility_ = boothVisibility(BoothMode::Camera);
    bool btnFlashVisible_ = true;
    std::optional<EffectImage> imgFinal_;
    HeldPicture imgFinalPicture_;
    LivePreview* livePreview_ = nullptr;
    gpu::GpuFilterPtr liveEffect_;
    const std::shared_ptr<LiveFaceFollowing> boothFollowing_;
    const std::shared_ptr<LiveFaceFollowing> gridFollowing_;
    double heightOfNavigationBar_ = 64;
    int countdownRemaining_ = 0;
    int currentPage_ = -1;
    bool promotionShown_ = false;
    QSizeF gridViewSize_{390, 600};
    double gridOffsetX_ = 0;
    double gridPixelRatio_ = 1;
    std::vector<std::pair<int, LivePreview*>> gridPreviews_;
    // The distortion each slot of the page shows, an instance per face.
    std::map<int, std::shared_ptr<EffectPerFace>> gridEffects_;
    bool camerasDroppedOnLeaving_ = false;
    ShutterKind shutterKind_ = ShutterKind::Photo;
    std::unique_ptr<ClipRecorder> recorder_;
    QPointer<BurstCapture> burst_;
    // What the lists read as before the app has built its own.
    mutable std::vector<DistorionFilter> noDistortions_;
    mutable std::vector<PhotoEffect> noEffects_;
};

} // namespace gurnbox
