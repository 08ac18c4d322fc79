/*
 * Runs the booth's screen logic over shared state: the selection flags in the app's launch-time
 * lists, the mode-driven visibility set, the shown image and the camera objects. viewDidLoad sets
 * Camera mode and asks for a camera, and buildCamera makes a still camera whose selected
 * distortion feeds the live preview through a live chain. Strip taps are deferred to the app
 * queue. There they rewrite the flags and then reattach the distortion, refilter the library photo
 * or apply an effect to the unfiltered base. The shutter, after an optional countdown, switches to
 * Taken and captures through a fresh distortion. viewWillDisappear drops every camera and
 * viewWillAppear rebuilds them.
 */
#include "app/screens/HomeVC.h"

#include "app/AppDelegate.h"
#include "app/FaceFollowing.h"
#include "app/Localization.h"
#include "app/NavigationController.h"
#include "app/StoreReview.h"
#include "app/screens/AlertVC.h"
#include "app/screens/FailureAlerts.h"
#include "app/screens/PhotoSaveVC.h"
#include "app/screens/ProfileVC.h"
#include "app/screens/ShareSheetVC.h"
#include "capture/BoothShutter.h"
#include "capture/CameraBackend.h"
#include "capture/EffectPerFace.h"
#include "capture/LiveChain.h"
#include "capture/LiveFaceFollowing.h"
#include "capture/PickedPicture.h"
#include "capture/StillCamera.h"
#include "capture/recording/BurstCapture.h"
#include "capture/recording/ClipRecorder.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/FilterRegistry.h"
#include "faces/FaceFinder.h"
#include "library/BoothCaptureFile.h"
#include "library/SavedPhotoStore.h"
#include "platform/CameraPrivacySettings.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferencesStore.h"
#include "reminders/DailyReminder.h"
#include "widgets/DeviceValues.h"

namespace gurnbox {

namespace {
// Looks a Latin-1 key literal up in the shared localization table.
QString text(const char* key)
{
    return Localization::shared().text(QString::fromLatin1(key));
}
} // namespace

HomeVC::HomeVC(AppDelegate& app, QObject* parent) : HomeVC(app, CameraBackend::shared(), parent) {}

// Both face followers exist from construction on, so the header's reference accessors never see
// null; the live preview is a QObject child of the booth.
HomeVC::HomeVC(AppDelegate& app, CameraBackend& backend, QObject* parent)
    : ParentViewController(app, QStringLiteral("HomeVC"), parent), backend_(backend),
      livePreview_(new LivePreview(this)), boothFollowing_(std::make_shared<LiveFaceFollowing>()),
      gridFollowing_(std::make_shared<LiveFaceFollowing>())
{
}

HomeVC::~HomeVC()
{
    // Stops capture, recording and the grid so no camera session outlives the booth.
    dropCameras();
}

std::vector<DistorionFilter>& HomeVC::arrDistortion() const
{
    auto* lists = app().displayLists();
    // Without the app's lists the booth works on its own empty vectors, so every loop sees zero
    // entries instead of a null list.
    return lists ? lists->arrDistortion : noDistortions_;
}

std::vector<PhotoEffect>& HomeVC::arrEffect() const
{
    auto* lists = app().displayLists();
    return lists ? lists->arrEffect : noEffects_;
}

void HomeVC::layoutForDevice()
{
    ParentViewController::layoutForDevice();
    const auto& device = DeviceValues::current();
    // Bar height is 74 on a pad, 98 on a phone with a notch and 64 otherwise; the pad test comes
    // first, so a notched pad gets 74.
    heightOfNavigationBar_ = device.isPad() ? 74 : device.hasNotch() ? 98 : 64;
}

void HomeVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    // Launch previews, and with the last of them the selection and the
    // grid's live instances, arrive in batches.
    app().notifications().addObserver("UpdateHome", this, [this](const QVariant&) { reloadStrip(); });
    // -1 means no grid page has been built yet.
    currentPage_ = -1;
    emit layoutChanged();
    // switchMode also signals the strip, so the strip appears together with the first mode.
    switchMode(BoothMode::Camera);
    configureCameraOnFirstRun();
    // With the front camera selected the flash button is hidden, as switchMode and
    // btnFlipCameraAction also do.
    if (stillCameraPosition == CameraPosition::Front)
        setFlashVisible(false);
}

void HomeVC::viewWillAppear()
{
    ParentViewController::viewWillAppear();
    emit layoutChanged();
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    // Each appearance reschedules the daily reminder when the app has one.
    if (auto* reminder = app().reminder())
        reminder->scheduleDailyReminder();
    // Cameras dropped by viewWillDisappear come back on return, except in Taken mode, where the
    // still is shown and no live feed is built.
    if (camerasDroppedOnLeaving_) {
        camerasDroppedOnLeaving_ = false;
        if (mode_ != BoothMode::Taken)
            configureCameraOnFirstRun();
    }
}

void HomeVC::viewWillDisappear()
{
    ParentViewController::viewWillDisappear();
    // Cameras run only while the booth is shown.
    if (stillCamera || gridCamera) {
        // The grid is closed before the cameras go, so on return the booth shows its single view
        // rather than an empty grid.
        if (viewGridVisible()) {
            visibility_.viewGrid = false;
            emit visibilityChanged();
        }
        dropCameras();
        camerasDroppedOnLeaving_ = true;
    }
}

// ---- modes and strip

void HomeVC::switchMode(BoothMode mode)
{
    // Every mode change replaces the whole visibility set, so flags set by hand elsewhere
    // (imgFinal, cameraFilterView) are reset here.
    mode_ = mode;
    visibility_ = boothVisibility(mode);
    // The flash button needs the mode to allow it and a camera other than the front one.
    btnFlashVisible_ = visibility_.btnFlash && stillCameraPosition != CameraPosition::Front;
    emit visibilityChanged();
    reloadStrip();
}

void HomeVC::setFlashVisible(bool visible)
{
    btnFlashVisible_ = visible;
    emit visibilityChanged();
}

QVariantList HomeVC::stripItems() const
{
    QVariantList items;
    // collectionType 1 is the effect strip; any other value shows the distortions.
    if (collectionType() == 1) {
        for (const auto& entry : arrEffect()) {
            // An entry without a record is listed with an empty name, and an unset isSelected
            // reads as false.
            const QString name = entry.effect ? entry.effect->name : QString();
            items << QVariantMap{{"name", name},
                                 {"image", AppImageProvider::effectUrl(name)},
                                 {"isSelected", entry.isSelected.value_or(false)}};
        }
    } else {
        for (const auto& entry : arrDistortion()) {
            const QString name = entry.distortion ? entry.distortion->name : QString();
            items << QVariantMap{{"name", name},
                                 {"image", AppImageProvider::distortionUrl(name)},
                                 {"isSelected", entry.isSelected.value_or(false)}};
        }
    }
    return items;
}

int HomeVC::selectedStripRow() const
{
    if (collectionType() == 1) {
        for (size_t i = 0; i < arrEffect().size(); ++i)
            if (arrEffect()[i].isSelected.value_or(false))
                return int(i);
    } else {
        for (size_t i = 0; i < arrDistortion().size(); ++i)
            if (arrDistortion()[i].isSelected.value_or(false))
                return int(i);
    }
    // -1 when no entry is flagged, for instance before the lists are filled.
    return -1;
}

// Flags only entry 0 of each chosen list and clears the rest; an empty list stays empty.
void HomeVC::selectFirst(bool distortions, bool effects)
{
    if (distortions)
        for (size_t i = 0; i < arrDistortion().size(); ++i)
            arrDistortion()[i].isSelected = i == 0;
    if (effects)
        for (size_t i = 0; i < arrEffect().size(); ++i)
            arrEffect()[i].isSelected = i == 0;
}

void HomeVC::btnSelectFilterAction(int row)
{
    if (row < 0 || row >= int(arrDistortion().size()))
        return;
    // A tap counts only when some entry is already selected and the tapped row is a different one;
    // otherwise nothing happens.
    int selected = -1;
    for (size_t i = 0; i < arrDistortion().size() && selected < 0; ++i)
        if (arrDistortion()[i].isSelected.value_or(false))
            selected = int(i);
    if (selected < 0 || selected == row)
        return;
    // The change runs on a later turn of the queue, so the row is checked again against lists that
    // may have changed meanwhile.
    app().queue().after(0, this, [this, row] {
        if (row >= int(arrDistortion().size()))
            return;
        const auto tapped = arrDistortion()[row].distortion;
        bool any = false;
        for (auto& entry : arrDistortion()) {
            // Records are values here: the same record is the same entry.
            const bool match = entry.distortion && tapped && entry.distortion->className == tapped->className &&
                               entry.distortion->name == tapped->name;
            entry.isSelected = match;
            if (match) {
                any = true;
                selectedDistortionFilter = entry.distortion->className;
            }
        }
        // When no entry matches, every entry is left unselected and the plain effect is chosen.
        if (!any)
            selectedDistortionFilter = CNormalEffect;
        reloadStrip();
        // A library photo is refiltered as a still; otherwise the live chain gets a new instance.
        if (isGalleryImage)
            runLibraryPhotoThroughDistortion();
        else
            attachSelectedDistortion();
    });
}

void HomeVC::btnSelectEffectAction(int row)
{
    if (row < 0 || row >= int(arrEffect().size()))
        return;
    int selected = -1;
    for (size_t i = 0; i < arrEffect().size() && selected < 0; ++i)
        if (arrEffect()[i].isSelected.value_or(false))
            selected = int(i);
    // Same guard as btnSelectFilterAction: a selection must exist and the tapped row must differ
    // from it.
    if (selected < 0 || selected == row)
        return;
    app().queue().after(0, this, [this, row] {
        if (row >= int(arrEffect().size()))
            return;
        const auto tapped = arrEffect()[row].effect;
        bool any = false;
        for (auto& entry : arrEffect()) {
            const bool match = entry.effect && tapped && entry.effect->name == tapped->name &&
                               entry.effect->className == tapped->className;
            // Entries matching the tapped record toggle and all others turn off; if none ends up
            // on, the plain effect is chosen below.
            entry.isSelected = match ? !entry.isSelected.value_or(false) : false;
            if (entry.isSelected.value_or(false)) {
                any = true;
                selectedEffect = entry.effect->name;
            }
        }
        if (!any)
            selectedEffect = CNormalEffect;
        reloadStrip();

        // Always from the unfiltered base: effects never stack.
        const std::optional<EffectImage>& base = isGalleryImage ? filteredUploadedPhoto : filterImage;
        std::optional<EffectImage> result;
        // Names are compared without case, and the effect runs at the base's own pixel size; a
        // name found in no entry leaves the result empty and the view unchanged.
        if (base && selectedEffect && !selectedEffect->isEmpty()) {
            const QString wanted = selectedEffect->toLower();
            for (const auto& entry : arrEffect()) {
                if (entry.effect && entry.effect->name.toLower() == wanted) {
                    result = FilterEngine::instance().applyEffect(*entry.effect, *base, base->pixelSize());
                    break;
                }
            }
        } else {
            result = imgFinal_;
        }
        // The still area is shown either way; the live view is hidden only when a non-null image
        // replaces it.
        visibility_.imgFinal = true;
        emit visibilityChanged();
        if (result && !result->isNull()) {
            visibility_.cameraFilterView = false;
            emit visibilityChanged();
            showFinalImage(result);
        }
    });
}

void HomeVC::selectAdjacentStripEntry(int step)
{
    const int count = collectionType() == 1 ? int(arrEffect().size()) : int(arrDistortion().size());
    if (count == 0)
        return;
    const int current = selectedStripRow();
    // No selection starts at row 0; otherwise the step is clamped to the ends, e.g. row 0 with
    // step -1 stays 0, which the tap handlers then ignore as the selected row.
    const int next = std::clamp(current < 0 ? 0 : current + step, 0, count - 1);
    if (collectionType() == 1)
        btnSelectEffectAction(next);
    else
        btnSelectFilterAction(next);
}

void HomeVC::showFinalImage(const std::optional<EffectImage>& image)
{
    // imgFinal_ and the held picture behind imgFinalUrl change together; nullopt clears both.
    imgFinal_ = image;
    imgFinalPicture_.set(image);
    emit imageChanged();
}

// ---- camera

void HomeVC::configureCameraOnFirstRun()
{
    // Called on load, on return after cameras were dropped and after a discard; each call builds a
    // new camera.
    requestCameraAccess([this] { buildCamera(); });
}

void HomeVC::requestCameraAccess(std::function<void()> granted)
{
    // A desktop grants access by having a camera; without one the booth
    // says so the way a phone says access was refused.
    if (backend_.cameras().isEmpty()) {
        app().queue().after(0, this, [this] { showCameraAccessAlert(); });
        return;
    }
    // Granted or not, the answer comes on a later turn of the queue, never inside the caller.
    app().queue().after(0, this, std::move(granted));
}

void HomeVC::showCameraAccessAlert()
{
    // Cancel does nothing; the other button opens the system's camera privacy settings.
    showChoiceAlert(
        app(), std::nullopt, QStringLiteral("Allow camera to use this feature."), QStringLiteral("Cancel"),
        QStringLiteral("Go to settings"), [] { openCameraPrivacySettings(); }, this);
}

void HomeVC::buildCamera()
{
    visibility_.cameraFilterView = mode_ == BoothMode::Camera;
    visibility_.btnFlipCamera = mode_ == BoothMode::Camera;
    emit visibilityChanged();
    // A new camera at the current position, with face following attached before capture starts.
    stillCamera = StillCamera::make(backend_, cameraOptions());
    stillCamera->setFaceFollowing(boothFollowing_);
    stillCamera->startCameraCapture();
    // The alert shows only when capture did not start and the backend has no camera at the chosen
    // position.
    if (!stillCamera->isRunning() && !backend_.cameraAt(stillCameraPosition)) {
        // The camera could not be opened: nothing to show, as when refused.
        showCameraAccessAlert();
    }
    attachSelectedDistortion();
    setFlashVisible(stillCameraPosition != CameraPosition::Front && mode_ == BoothMode::Camera);
}

CameraSourceOptions HomeVC::cameraOptions() const
{
    // Portrait output, the front camera mirrored like a mirror.
    CameraSourceOptions options;
    options.preset = SessionPreset::Photo;
    options.position = stillCameraPosition;
    options.horizontallyMirrorFrontCamera = true;
    return options;
}

void HomeVC::attachSelectedDistortion()
{
    // Nothing is attached before a camera exists or with no distortion selected; buildCamera calls
    // this again once one does.
    if (!stillCamera || !selectedDistortionFilter)
        return;
    // An instance for each face, when faces are followed.
    gpu::GpuFilterPtr effect = EffectPerFace::make(*selectedDistortionFilter);
    if (effect) {
        // Only one distortion runs live: the earlier one gets no more frames.
        if (liveEffect_)
            disconnectLiveChain(stillCamera, liveEffect_, *livePreview_);
        connectLiveChain(stillCamera, effect, *livePreview_);
        liveEffect_ = effect;
        // Face following is restarted so it fits the new instance rather than the removed one.
        followFacesLive();
    } else {
        // An unknown class name leaves the previous live effect connected and running.
        logProblem(lcApp, QStringLiteral("Booth: no effect class ") + *selectedDistortionFilter);
    }
    // Capture is started in either case.
    stillCamera->startCameraCapture();
}

void HomeVC::setLiveViewPixelSize(int width, int height)
{
    livePreview_->setViewPixelSize(QSize(width, height));
}

void HomeVC::btnTakePhoto()
{
    // Clip: the second press stops, at once.
    if (isRecording()) {
        stopRecording();
        return;
    }
    // The countdown applies only to live camera shots, not to a library photo; a press while one
    // is running is ignored.
    if (countdownEnabled() && stillCamera && !isGalleryImage) {
        if (countdownRemaining_ > 0)
            return;
        countdownRemaining_ = countdownSeconds;
        emit countdownChanged();
        // The tick holds a shared pointer to itself so each queued copy can queue the next; with 3
        // seconds it shows 3, then 2 and 1 a second apart, and a second later reaches 0 and takes
        // the photo.
        auto tick = std::make_shared<std::function<void()>>();
        *tick = [this, tick] {
            if (--countdownRemaining_ > 0) {
                emit countdownChanged();
                app().queue().after(1, this, *tick);
                return;
            }
            emit countdownChanged();
            takePhotoNow();
        };
        app().queue().after(1, this, *tick);
        return;
    }
    takePhotoNow();
}

void HomeVC::takePhotoNow()
{
    // Burst and Clip need a live camera; a library photo always goes the Photo way.
    if (stillCamera && !isGalleryImage && shutterKind_ != ShutterKind::Photo) {
        if (shutterKind_ == ShutterKind::Burst)
            takeBurstNow();
        else
            startClip();
        app().storeReview().ratingAfterCapture();
        return;
    }
    if (stillCamera) {
        // A new still starts with the first effect selected.
        for (size_t i = 0; i < arrEffect().size(); ++i)
            arrEffect()[i].isSelected = i == 0;
        if (isGalleryImage) {
            // A library photo keeps its first filtered result as the effects' base; a later
            // shutter press does not replace it.
            if (!filteredUploadedPhoto)
                filteredUploadedPhoto = imgFinal_;
            switchMode(BoothMode::Taken);
        } else {
            switchMode(BoothMode::Taken);
            QPointer<HomeVC> self(this);
            // The still may arrive after the booth is gone, so the callback holds a QPointer and
            // then does nothing; stillCaptured reports whether any image came, null or not.
            const auto taken = [self](std::optional<EffectImage> photo) {
                if (!self)
                    return;
                if (photo && !photo->isNull()) {
                    self->filterImage = photo;
                    self->showFinalImage(photo);
                    self->visibility_.imgFinal = true;
                    emit self->visibilityChanged();
                }
                emit self->stillCaptured(photo.has_value());
            };
            // The still is drawn where the screen drew the face.
            const auto taking = captureThroughDistortion(*stillCamera, selectedDistortionFilter.value_or(QString()),
                                                         taken, false, boothFollowing_->fittedNow(liveEffect_.get()));
            if (taking) {
                liveEffect_.reset(); // the live chain no longer gets frames
                followFacesLive();
            }
        }
    }
    // Library and camera shots both count toward the review prompt.
    app().storeReview().ratingAfterCapture();
}

void HomeVC::btnCross()
{
    // Discard is ignored while a countdown runs.
    if (countdownRemaining_ > 0)
        return;
    // Read before the state is cleared, since it decides both the cleanup and the rebuild delay
    // below.
    const bool fromLibrary = isGalleryImage;
    showFinalImage(std::nullopt);
    filterImage.reset();
    orignalUploadedPhoto.reset();
    if (fromLibrary) {
        isGalleryImage = false;
        filteredUploadedPhoto.reset();
    }
    switchMode(BoothMode::Camera);
    // After a discard the camera is rebuilt from scratch with the plain distortion and the first
    // entries selected.
    dropCameras();
    livePreview_->clear();
    selectedDistortionFilter = CNormalEffect;
    selectFirst(true, true);
    reloadStrip();
    if (fromLibrary) {
        // After a library photo the rebuild waits rebuildAfterLibraryDelay (0.5) on the queue.
        app().queue().after(rebuildAfterLibraryDelay, this, [this] { configureCameraOnFirstRun(); });
    } else {
        configureCameraOnFirstRun();
    }
}

void HomeVC::dropCameras()
{
    // A clip being recorded keeps what it has; a burst ends with its camera.
    stopRecording();
    delete burst_;
    if (stillCamera) {
        // Targets are detached and capture stopped before the pointer is released.
        stillCamera->removeAllTargets();
        stillCamera->stopCameraCapture();
    }
    stillCamera.reset();
    liveEffect_.reset();
    // All following stops here; followFacesLive starts it again once a live effect is attached.
    boothFollowing_->stopFollowingAll();
    clearGridPage();
    if (gridCamera)
        gridCamera->stopCameraCapture();
    gridCamera.reset();
}

// ---- library photo

void HomeVC::btnUpload()
{
    // The booth turns to the library photo only once one has been read: a
    // cancelled dialog or an unreadable file leaves it as it was.
    app().choosePicture(this, Localization::shared().text("KChoosePhoto"),
                        [this](const QUrl& file) { didPickImage(file); });
}

void HomeVC::didPickImage(const QUrl& file)
{
    loadPickedPicture(this, file, [this, file](std::optional<EffectImage> picture) {
        if (picture && !picture->isNull()) {
            // A readable picture goes to the EffectImage overload; a missing or null one is
            // logged, and the alert names the local path or else the URL.
            didPickImage(*picture);
            return;
        }
        logProblem(lcApp, QStringLiteral("Booth: the picked picture cannot be read"));
        showUnreadablePictureAlert(app(), this, file.isLocalFile() ? file.toLocalFile() : file.toString());
    });
}

void HomeVC::didPickImage(const EffectImage& picked)
{
    isGalleryImage = true;
    // The photo is turned upright once, so every later filter works on upright pixels.
    const EffectImage upright = picked.orientation() == ImageOrientation::Up ? picked : picked.upright();
    orignalUploadedPhoto = upright;
    showFinalImage(upright);
    switchMode(BoothMode::Library);
    // Only the distortion strip is reset to its first entry; the effect selection stays as it was.
    selectFirst(true, false);
    reloadStrip();
}

void HomeVC::runLibraryPhotoThroughDistortion()
{
    if (!orignalUploadedPhoto)
        return;
    const EffectDisplayLists* lists = app().displayLists();
    // With following on, the face model ready and the selected entry's class matching, the
    // distortion is fitted to the faces; a failed fit shows the photo unchanged.
    if (followFaces() && faces::isFaceModelReady() && lists && selectedDistortionFilter) {
        for (const DistorionFilter& entry : arrDistortion())
            if (entry.isSelected.value_or(false) && entry.distortion &&
                entry.distortion->className == *selectedDistortionFilter) {
                const auto fitted = distortionPicture(*lists, *entry.distortion, *orignalUploadedPhoto, true);
                showFinalImage(fitted ? fitted : orignalUploadedPhoto);
                return;
            }
    }
    // Otherwise a plain registry instance filters the whole photo; an unknown class or no result
    // shows the original.
    auto effect = selectedDistortionFilter ? gpu::FilterRegistry::shared().create(*selectedDistortionFilter) : nullptr;
    std::optional<EffectImage> result;
    if (effect)
        result = effect->imageByFilteringImage(*orignalUploadedPhoto);
    showFinalImage(result ? result : orignalUploadedPhoto);
}

// ---- torch, flip, save, share, settings

bool HomeVC::isTorchOn() const
{
    const auto camera = backend_.defaultCamera();
    // The torch is read from the backend's default camera, not from the still camera's position.
    return camera && backend_.torchOn(camera->id);
}

void HomeVC::btnToggleFlash()
{
    const auto camera = backend_.defaultCamera();
    // Without a default camera, or with one that has no torch, nothing changes and no signal is
    // sent.
    if (!camera || !camera->hasTorch)
        return;
    // A failed toggle is logged; torchChanged fires anyway so the view rereads the state.
    if (const Outcome<void> set = backend_.setTorch(camera->id, !backend_.torchOn(camera->id)); !set)
        logProblem(lcApp, QStringLiteral("Torch could not be used: ") + set.error());
    emit torchChanged();
}

void HomeVC::btnFlipCameraAction()
{
    // Shown first, then hidden again if the flip lands on the front camera.
    setFlashVisible(true);
    if (stillCamera)
        stillCameraPosition = stillCamera->rotateCamera();
    if (gridCamera)
        gridCamera->rotateCamera();
    if (stillCameraPosition == CameraPosition::Front)
        setFlashVisible(false);
}

void HomeVC::btnSave()
{
    if (!imgFinal_ || imgFinal_->isNull())
        return;
    const QString folder = app().library().files().documentsPath();
    const auto saved = saveBoothCapture(*imgFinal_, folder, clock());
    // Only a saved file gets the alert and a path in saveFinished; a write failure is logged, and
    // any other outcome passes silently with an empty path.
    if (saved.outcome == BoothCaptureSave::Outcome::Saved) {
        logLine(lcApp, QStringLiteral("file saved"));
        app().queue().after(0, this, [this] {
            showAlert(app(), std::nullopt, text("KYourPhotoSavedInGallery"), text("COkay"), {}, this);
        });
    } else if (saved.outcome == BoothCaptureSave::Outcome::WriteFailed) {
        logProblem(lcApp, QStringLiteral("error saving file: ") + saved.error);
    }
    emit saveFinished(saved.outcome == BoothCaptureSave::Outcome::Saved ? saved.path : QString());
}

void HomeVC::btnShare()
{
    // With no image shown, the sheet gets an empty EffectImage.
    auto* sheet = new ShareSheetVC(app(), PhotoSaveVC::storeLink(), imgFinal_.value_or(EffectImage()));
    present(sheet, true);
}

void HomeVC::btnSettings()
{
    if (auto* navigation = navigationController())
        navigation->pushViewController(new ProfileVC(app()), true);
}

bool HomeVC::openedOverAScreen() const
{
    auto* navigation = navigationController();
    // True when the navigation stack's bottom screen is another one, so the booth was pushed over
    // it.
    return navigation && !navigation->viewControllers().isEmpty() && navigation->viewControllers().first() != this;
}

void HomeVC::btnLeaveBooth()
{
    if (openedOverAScreen())
        navigationController()->popViewController(true);
    else
        app().resetRootScreen();
}

bool HomeVC::countdownEnabled() const
{
    return app().preferences().get(countdownKey);
}

void HomeVC::btnToggleCountdown()
{
    // Flips the stored preference; the view rereads it through countdownChanged.
    app().preferences().set(countdownKey, !countdownEnabled());
    emit countdownChanged();
}

bool HomeVC::followFaces() const
{
    return app().preferences().get(preference::followFaces);
}

void HomeVC::btnToggleFollowFaces()
{
    app().preferences().set(preference::followFaces, !followFaces());
    emit followFacesChanged();
    // The change reaches the running live effects at once.
    followFacesLive();
}

void HomeVC::followFacesLive()
{
    // Everything stops first, so with the switch off nothing stays followed.
    boothFollowing_->stopFollowingAll();
    gridFollowing_->stopFollowingAll();
    if (!followFaces())
        return;
    if (liveEffect_ && selectedDistortionFilter)
        boothFollowing_->follow(liveEffect_, *selectedDistortionFilter);
    // Each grid effect is followed under its own class name.
    for (const auto& [slot, effect] : gridEffects_)
        gridFollowing_->follow(effect, effect->className());
}

bool HomeVC::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The shutter keys are not taken while the grid shows or the shutter button is hidden, so
        // the view can use them.
        if (viewGridVisible() || !btnCameraVisible())
            return false;
        btnTakePhoto();
        return true;
    case Qt::Key_Escape:
        // Escape closes the grid first, otherwise discards; with neither possible the key passes
        // on.
        if (viewGridVisible())
            btnCloseGrid();
        else if (btnCrossVisible())
            btnCross();
        else
            return false;
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (viewGridVisible())
            return false;
        selectAdjacentStripEntry(key == Qt::Key_Left ? -1 : 1);
        return true;
    case Qt::Key_G:
        // The grid toggles only in Camera mode.
        if (mode_ != BoothMode::Camera)
            return false;
        if (viewGridVisible())
            btnCloseGrid();
        else
            btnGridClicked();
        return true;
    default:
        return false;
    }
}

} // namespace gurnbox
