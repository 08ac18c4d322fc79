#include "capture/StillCamera.h"

#include <QObject>

#include "effects/gpu/GpuContext.h"

namespace gurnbox {

std::shared_ptr<StillCamera> StillCamera::make(CameraBackend& backend, CameraSourceOptions options)
{
    return std::shared_ptr<StillCamera>(new StillCamera(backend, options));
}

void StillCamera::capturePhotoProcessedUpToFilter(const gpu::GpuFilterPtr& filter, StillHandler done, bool flash)
{
    // Lives on the calling thread and brings the answer back there.
    auto* receiver = new QObject;
    auto answer = [receiver, done](std::optional<EffectImage> photo) {
        QMetaObject::invokeMethod(
            receiver,
            [receiver, done, photo = std::move(photo)] {
                receiver->deleteLater();
                if (done)
                    done(photo);
            },
            Qt::QueuedConnection);
    };
    if (!filter || !isRunning()) {
        answer(std::nullopt);
        return;
    }
    live_->capturing = true;
    std::weak_ptr<GpuOutput> weak = weak_from_this();
    device()->capturePhoto(PhotoSettings{flash},
                           [weak, filter, answer, live = live_](std::optional<EffectImage> photo, bool) {
                               std::optional<EffectImage> result;
                               auto self = std::static_pointer_cast<StillCamera>(weak.lock());
                               if (self && photo && !photo->isNull()) {
                                   // One job on the processing queue: no live frame can come
                                   // between the still and reading the filter's output.
                                   gpu::GpuContext::shared().runSync([&] {
                                       self->processFrame(photo->upright().bitmap(), 0);
                                       result = filter->imageFromCurrentFramebuffer();
                                   });
                               }
                               // Never the last owner here: ending the camera from its own thread
                               // would wait for itself.
                               if (self)
                                   gpu::GpuContext::shared().runAsync([last = std::move(self)] {});
                               live->capturing = false;
                               answer(std::move(result));
                           });
}

} // namespace gurnbox
