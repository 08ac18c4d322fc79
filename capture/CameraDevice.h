#pragma once
#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

#include "capture/CameraTypes.h"
#include "platform/EffectImage.h"

namespace gurnbox {

// One opened camera: the device input and photo output of a phone's capture
// session. Each runs on a camera thread of its own, so starting it, decoding
// and converting frames never hold up the main thread. Calls may come from
// any thread; the handlers run on the camera thread.
class CameraDevice {
public:
    using StartHandler = std::function<void(const QString& error)>; // empty: running
    using FrameHandler = std::function<void(const CameraFrame& frame)>;
    // The upright still (none when the capture gave no picture) and whether
    // the flash was used.
    using PhotoHandler = std::function<void(std::optional<EffectImage> photo, bool flashUsed)>;

    CameraDevice(CameraDescription description, SessionPreset preset);
    virtual ~CameraDevice();
    CameraDevice(const CameraDevice&) = delete;
    CameraDevice& operator=(const CameraDevice&) = delete;

    const CameraDescription& description() const { return description_; }
    SessionPreset preset() const { return preset_; }

    void start(StartHandler done = {});
    void stop();
    bool isRunning() const { return running_; }

    // Replaces the receiver of live frames (none: frames are not delivered).
    void setFrameHandler(FrameHandler handler);
    // One still at the camera's full size. Flash asked of a camera without
    // one is left off.
    void capturePhoto(PhotoSettings settings, PhotoHandler done);

protected:
    // Camera thread. An empty text means started.
    virtual QString startOnCameraThread() = 0;
    virtual void stopOnCameraThread() = 0;
    virtual void captureOnCameraThread(bool flash, PhotoHandler done) = 0;

    // Anything the camera thread owns (timers, players) is parented here.
    QObject* worker() const { return worker_; }
    void deliverFrame(const CameraFrame& frame);
    // For failures noticed after starting (a video that cannot be played).
    void setStopped() { running_ = false; }
    // Stops the camera and ends its thread; every subclass calls it first in
    // its destructor, while its own parts still exist.
    void shutDown();

private:
    void post(std::function<void()> work);

    CameraDescription description_;
    SessionPreset preset_;
    QThread thread_;
    QObject* worker_ = nullptr;
    std::atomic<bool> running_{false};
    std::atomic<bool> shutDown_{false};
    std::mutex handlerMutex_;
    FrameHandler frameHandler_;
};

} // namespace gurnbox
