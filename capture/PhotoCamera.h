#pragma once
#include <QImage>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "capture/CameraBackend.h"
#include "capture/FrameMailbox.h"

namespace gurnbox {

// What the still-photo camera screen does with the camera, apart from any
// window: one capture session at the photo preset that starts on the front
// camera and runs off the main thread, switching between the built-in front
// and back cameras, the torch of the default device, and one photo at a
// time, turned upright and mirrored for the front camera. Failures are the
// screen's console lines and change nothing.
class PhotoCamera : public QObject {
    Q_OBJECT
public:
    using PhotoHandler = std::function<void(const EffectImage& photo)>;

    explicit PhotoCamera(CameraBackend& backend, QObject* parent = nullptr);
    ~PhotoCamera() override;

    // Switches to the front camera (or the given one) and starts the session
    // in the background.
    void setUp();
    void setUp(const CameraDescription& camera);
    void switchCamera(CameraPosition position);
    // A camera picked by its description (the command line's --camera ID);
    // one that does not face away from the user counts as the front camera.
    void switchCamera(const CameraDescription& camera);
    // Back when the front camera is in use, else front.
    void reverseCamera();
    void toggleTorch();
    // `delivered` runs on this object's thread with the finished photo; it
    // does not run when the capture gives no picture.
    void takePhoto(PhotoHandler delivered);
    // The same with settings of the caller's own (the flash of `gurnbox snap`).
    void takePhoto(PhotoSettings settings, PhotoHandler delivered);

    bool isRunning() const;
    bool isFlashOn() const { return isFlashOn_; }
    bool isUsingFrontCamera() const { return isUsingFrontCamera_; }
    const std::optional<CameraDescription>& currentCamera() const { return currentCamera_; }
    // What the last capture asked for (its flash follows the torch button).
    const std::optional<PhotoSettings>& lastPhotoSettings() const { return lastPhotoSettings_; }
    quint64 previewFramesDropped() const { return mailbox_ ? mailbox_->dropped() : 0; }

signals:
    // Upright and not mirrored; the preview mirrors the front camera itself.
    void previewFrame(const QImage& frame);
    void runningChanged();
    void cameraChanged();
    void torchChanged();
    // After a photo has been handed on, or after "Failed to get image from
    // photo output.".
    void photoCaptured();
    void photoFailed();

private:
    void startDevice();

    CameraBackend& backend_;
    std::unique_ptr<CameraDevice> device_;
    std::shared_ptr<FrameMailbox> mailbox_;
    std::optional<CameraDescription> currentCamera_;
    std::optional<PhotoSettings> lastPhotoSettings_;
    bool sessionStarted_ = false;
    bool isFlashOn_ = false;
    bool isUsingFrontCamera_ = false;
};

} // namespace gurnbox
