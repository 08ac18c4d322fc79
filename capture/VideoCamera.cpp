/*
 * Puts one camera device behind the filter framework's source. useCamera opens a device through
 * the backend and installs a frame handler that runs on the camera thread, looks for faces there,
 * and queues each frame on the shared processing queue. The handler and its jobs hold only the
 * shared LiveState and a weak reference to this object, so they keep working when the source is
 * gone. startCameraCapture opens the camera on first use, and captureStarted_ makes a camera
 * switched in during a session start at once.
 */
#include "capture/VideoCamera.h"

#include "capture/LiveFaceFollowing.h"
#include "effects/gpu/GpuContext.h"
#include "platform/Log.h"

namespace gurnbox {

std::shared_ptr<VideoCamera> VideoCamera::make(CameraBackend& backend, CameraSourceOptions options)
{
    return std::shared_ptr<VideoCamera>(new VideoCamera(backend, options));
}

VideoCamera::VideoCamera(CameraBackend& backend, CameraSourceOptions options)
    : backend_(backend), options_(options), position_(options.position)
{
}

VideoCamera::~VideoCamera()
{
    device_.reset();
}

bool VideoCamera::useCamera(CameraPosition position)
{
    const auto camera = backend_.cameraAt(position);
    if (!camera) {
        logProblem(lcCapture, QStringLiteral("Camera not available."));
        return false;
    }
    Outcome<std::unique_ptr<CameraDevice>> opened = backend_.open(*camera, options_.preset);
    if (!opened) {
        logProblem(lcCapture, QStringLiteral("Error switching camera input: ") + opened.error());
        return false;
    }
    device_.reset();
    device_ = std::move(opened).value();
    position_ = position;
    live_->capturing = false; // a still asked of the old camera will not come
    const bool mirror = options_.horizontallyMirrorFrontCamera && position != CameraPosition::Back;
    setRotation(mirror ? gpu::Rotation::FlipHorizontal : gpu::Rotation::None);

    std::weak_ptr<GpuOutput> weak = weak_from_this();
    device_->setFrameHandler([weak, live = live_, mirror](const CameraFrame& frame) {
        if (live->paused || live->capturing)
            return;
        // fetch_add returns the count before this frame. With a backlog of 1, a frame that arrives
        // while the last one is still queued or drawing sees 1 and is dropped.
        if (live->waiting.fetch_add(1) >= live->backlog) {
            --live->waiting;
            ++live->dropped;
            return;
        }
        // The face is looked for here, on the camera's thread, while the
        // processing queue draws the frame before.
        auto following = live->faceFollowing();
        std::vector<faces::FoundFace> faces;
        if (following)
            faces = following->track(frame.image, mirror);
        gpu::GpuContext::shared().runAsync([weak, live, frame, following, faces = std::move(faces)] {
            if (auto self = std::static_pointer_cast<VideoCamera>(weak.lock())) {
                if (following)
                    following->fit(faces, frame.image.size());
                self->processFrame(frame.image, frame.seconds);
                ++live->delivered;
            }
            // The count falls whether or not the source still lives, so every frame that got past
            // the check above is matched by exactly one decrement.
            --live->waiting;
        });
    });
    if (captureStarted_)
        device_->start();
    return true;
}

void VideoCamera::setFaceFollowing(std::shared_ptr<LiveFaceFollowing> following)
{
    std::lock_guard lock(live_->followingMutex);
    live_->following = std::move(following);
}

void VideoCamera::startCameraCapture()
{
    captureStarted_ = true;
    live_->paused = false;
    // With no device yet, useCamera opens the camera and starts it, because captureStarted_ is
    // already set.
    if (!device_) {
        useCamera(position_);
        return;
    }
    device_->start();
}

void VideoCamera::stopCameraCapture()
{
    captureStarted_ = false;
    if (device_)
        device_->stop();
}

CameraPosition VideoCamera::rotateCamera()
{
    const CameraPosition other = position_ == CameraPosition::Back ? CameraPosition::Front : CameraPosition::Back;
    // On failure useCamera leaves position_ unchanged, so the returned value shows whether the
    // switch happened.
    useCamera(other);
    return position_;
}

} // namespace gurnbox
