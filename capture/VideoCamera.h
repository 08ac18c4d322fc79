#pragma once
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

#include "capture/CameraBackend.h"
#include "effects/gpu/CameraSource.h"

namespace gurnbox {

class LiveFaceFollowing;

// How a camera source for the filter framework is made.
struct CameraSourceOptions {
    SessionPreset preset = SessionPreset::Photo;
    CameraPosition position = CameraPosition::Front;
    // The front camera's frames reach the filters mirrored, like a mirror.
    bool horizontallyMirrorFrontCamera = true;
};

// The filter framework's camera (video) source: the live frames of one
// camera in portrait output (upright as the user holds the device), the
// front camera mirrored through the rotation code the filters see. Frames
// come from the camera thread straight to the processing queue; one that
// arrives while the queue is still busy with the last is dropped (a
// recording lets a few wait instead, see setFrameBacklog).
class VideoCamera : public gpu::CameraSource {
public:
    static std::shared_ptr<VideoCamera> make(CameraBackend& backend, CameraSourceOptions options = {});
    ~VideoCamera() override;

    // Starts the session in the background ("Camera not available." when
    // there is no camera at the position).
    void startCameraCapture();
    void stopCameraCapture();
    // Frames keep coming but no longer reach the filters, and back.
    void pauseCameraCapture() { live_->paused = true; }
    void resumeCameraCapture() { live_->paused = false; }
    bool isPaused() const { return live_->paused; }
    bool isRunning() const { return device_ && device_->isRunning(); }
    // How many frames may wait for the processing queue before newer ones
    // are dropped: 1 for a live view, which wants the newest frame; a
    // recording keeps more, so a short stall loses no recorded frame.
    void setFrameBacklog(int frames) { live_->backlog = std::max(1, frames); }

    // Switches between front and back; returns the position now in use,
    // unchanged when the other camera is missing or cannot be opened.
    CameraPosition rotateCamera();
    CameraPosition cameraPosition() const { return position_; }

    // Fits the effects that `following` follows to the faces in this
    // camera's frames, from the next frame on; none stops it.
    void setFaceFollowing(std::shared_ptr<LiveFaceFollowing> following);

    quint64 framesDelivered() const { return live_->delivered; }
    quint64 framesDropped() const { return live_->dropped; }

protected:
    VideoCamera(CameraBackend& backend, CameraSourceOptions options);
    // Opens the camera at a position and puts it in place; false leaves the
    // camera in use as it was.
    bool useCamera(CameraPosition position);
    CameraDevice* device() const { return device_.get(); }

    // Shared with the frame handler on the camera thread and the jobs on the
    // processing queue, which may outlive this object by a frame.
    struct LiveState {
        std::atomic<bool> paused{false};
        std::atomic<int> waiting{0};
        std::atomic<int> backlog{1};
        std::atomic<bool> capturing{false};
        std::atomic<quint64> delivered{0};
        std::atomic<quint64> dropped{0};
        std::mutex followingMutex;
        std::shared_ptr<LiveFaceFollowing> following;
        std::shared_ptr<LiveFaceFollowing> faceFollowing()
        {
            std::lock_guard lock(followingMutex);
            return following;
        }
    };
    std::shared_ptr<LiveState> live_ = std::make_shared<LiveState>();

private:
    CameraBackend& backend_;
    CameraSourceOptions options_;
    CameraPosition position_;
    std::unique_ptr<CameraDevice> device_;
    bool captureStarted_ = false;
};

} // namespace gurnbox
