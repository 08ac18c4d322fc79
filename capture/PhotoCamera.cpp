#include "capture/PhotoCamera.h"

#include "capture/CapturedPhoto.h"
#include "platform/Log.h"

namespace gurnbox {

PhotoCamera::PhotoCamera(CameraBackend& backend, QObject* parent)
    : QObject(parent), backend_(backend),
      mailbox_(
          std::make_shared<FrameMailbox>(this, [this](const CameraFrame& frame) { emit previewFrame(frame.image); }))
{
}

PhotoCamera::~PhotoCamera()
{
    // First: the camera thread must be gone before anything it calls back.
    device_.reset();
}

void PhotoCamera::setUp()
{
    switchCamera(CameraPosition::Front);
    sessionStarted_ = true;
    startDevice();
}

void PhotoCamera::setUp(const CameraDescription& camera)
{
    switchCamera(camera);
    sessionStarted_ = true;
    startDevice();
}

bool PhotoCamera::isRunning() const
{
    return device_ && device_->isRunning();
}

void PhotoCamera::startDevice()
{
    if (!device_ || !sessionStarted_)
        return;
    device_->start([this](const QString& error) {
        // Camera thread; the device (and so this object) still exists.
        QMetaObject::invokeMethod(
            this,
            [this, error] {
                if (!error.isEmpty())
                    logProblem(lcCapture, QStringLiteral("Error switching camera input: ") + error);
                emit runningChanged();
            },
            Qt::QueuedConnection);
    });
}

void PhotoCamera::switchCamera(CameraPosition position)
{
    const auto camera = backend_.cameraAt(position);
    if (!camera) {
        logProblem(lcCapture, QStringLiteral("Camera not available."));
        return;
    }
    switchCamera(*camera);
}

void PhotoCamera::switchCamera(const CameraDescription& camera)
{
    Outcome<std::unique_ptr<CameraDevice>> opened = backend_.open(camera, SessionPreset::Photo);
    if (!opened) {
        logProblem(lcCapture, QStringLiteral("Error switching camera input: ") + opened.error());
        return;
    }
    // Only a camera that is really in use decides the mirroring, so a failed
    // switch leaves photos of the old camera as they were.
    currentCamera_ = camera;
    isUsingFrontCamera_ = camera.position != CameraPosition::Back;
    const bool wasRunning = isRunning();
    device_.reset();
    device_ = std::move(opened).value();
    device_->setFrameHandler([mailbox = mailbox_](const CameraFrame& frame) { mailbox->post(frame); });
    startDevice();
    emit cameraChanged();
    if (wasRunning)
        emit runningChanged();
}

void PhotoCamera::reverseCamera()
{
    switchCamera(isUsingFrontCamera_ ? CameraPosition::Back : CameraPosition::Front);
}

void PhotoCamera::toggleTorch()
{
    // The default device carries the torch, whichever camera is in use.
    const auto device = backend_.defaultCamera();
    if (!device || !device->hasTorch) {
        logProblem(lcCapture, QStringLiteral("❌ Torch not available."));
        return;
    }
    if (isFlashOn_) {
        // Off is what the user asked for; a torch that stays lit is the
        // device's business and nothing the screen could mend.
        (void)backend_.setTorch(device->id, false);
        isFlashOn_ = false;
    } else if (const Outcome<void> lit = backend_.setTorch(device->id, true); lit) {
        isFlashOn_ = true;
    } else {
        logProblem(lcCapture, QStringLiteral("❌ Flash error: ") + lit.error());
        return;
    }
    emit torchChanged();
}

void PhotoCamera::takePhoto(PhotoHandler delivered)
{
    takePhoto(PhotoSettings{isFlashOn_}, std::move(delivered));
}

void PhotoCamera::takePhoto(PhotoSettings settings, PhotoHandler delivered)
{
    if (!isRunning()) {
        logProblem(lcCapture, QStringLiteral("❌ Capture session not running."));
        return;
    }
    lastPhotoSettings_ = settings;
    const bool mirror = isUsingFrontCamera_;
    device_->capturePhoto(*lastPhotoSettings_, [this, mirror, delivered](std::optional<EffectImage> photo, bool) {
        QMetaObject::invokeMethod(
            this,
            [this, mirror, delivered, photo = std::move(photo)] {
                if (!photo || photo->isNull()) {
                    logProblem(lcCapture, QStringLiteral("Failed to get image from photo output."));
                    emit photoFailed();
                    return;
                }
                if (delivered)
                    delivered(processCapturedPhoto(*photo, mirror));
                emit photoCaptured();
            },
            Qt::QueuedConnection);
    });
}

} // namespace gurnbox
