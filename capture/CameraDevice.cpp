/*
 * Runs each device's work on a thread of its own through a worker object. `start`, `stop` and
 * capture are queued there by `post`, and dropped once `shutDown` has run. `running_` gates frame
 * delivery, and the handler mutex keeps the frame handler from being swapped while it is called.
 */
#include "capture/CameraDevice.h"

namespace gurnbox {

CameraDevice::CameraDevice(CameraDescription description, SessionPreset preset)
    : description_(std::move(description)), preset_(preset)
{
    thread_.setObjectName(QStringLiteral("camera ") + description_.id);
    worker_ = new QObject;
    // The worker has no parent and lives on the camera thread, so the lambdas queued to it run
    // there.
    worker_->moveToThread(&thread_);
    thread_.start();
}

CameraDevice::~CameraDevice()
{
    // A subclass that forgot shutDown() would leave its thread running over
    // parts that are gone; end the thread at least.
    if (!shutDown_) {
        // This is reached only when `shutDown` never ran; the worker is deleted here after its
        // thread has ended.
        thread_.quit();
        thread_.wait();
        delete worker_;
    }
}

void CameraDevice::shutDown()
{
    // `exchange` makes a second call return at once.
    if (shutDown_.exchange(true))
        return;
    // Clearing the handler first means no frame reaches the receiver while the camera stops.
    setFrameHandler({});
    // The call blocks until the lambda has run on the camera thread, so `shutDown` must not be
    // called from that thread.
    QMetaObject::invokeMethod(
        worker_,
        [this] {
            if (running_)
                stopOnCameraThread();
            running_ = false;
            delete worker_;
            worker_ = nullptr;
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void CameraDevice::post(std::function<void()> work)
{
    // After shutdown, queued work is discarded and any handler it carries is never called.
    if (!shutDown_)
        QMetaObject::invokeMethod(worker_, std::move(work), Qt::QueuedConnection);
}

void CameraDevice::start(StartHandler done)
{
    post([this, done = std::move(done)] {
        QString error;
        // A device that is already running reports success without being started again.
        if (!running_) {
            error = startOnCameraThread();
            running_ = error.isEmpty();
        }
        if (done)
            done(error);
    });
}

void CameraDevice::stop()
{
    post([this] {
        if (running_)
            stopOnCameraThread();
        running_ = false;
    });
}

void CameraDevice::setFrameHandler(FrameHandler handler)
{
    std::lock_guard lock(handlerMutex_);
    frameHandler_ = std::move(handler);
}

void CameraDevice::deliverFrame(const CameraFrame& frame)
{
    std::lock_guard lock(handlerMutex_);
    // Frames that arrive while the device is not running are dropped, even when a handler is set.
    if (frameHandler_ && running_)
        frameHandler_(frame);
}

void CameraDevice::capturePhoto(PhotoSettings settings, PhotoHandler done)
{
    const bool flash = settings.flash && description_.hasFlash;
    post([this, flash, done = std::move(done)] {
        if (!running_) {
            // Not running: the handler gets no photo and no flash.
            done(std::nullopt, false);
            return;
        }
        captureOnCameraThread(flash, done);
    });
}

} // namespace gurnbox
