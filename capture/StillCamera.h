#pragma once
#include <functional>
#include <optional>

#include "capture/VideoCamera.h"
#include "effects/gpu/GpuNode.h"

namespace gurnbox {

// The filter framework's still-camera source: a camera source that can also
// take one full-size still and run it through its own filter chain.
class StillCamera : public VideoCamera {
public:
    using StillHandler = std::function<void(std::optional<EffectImage> photo)>;

    static std::shared_ptr<StillCamera> make(CameraBackend& backend, CameraSourceOptions options = {});

    // Takes one still at the camera's full size, pushes it through the
    // targets connected to this camera and hands on `filter`'s output,
    // upright (mirrored for the front camera, as the live frames are), or
    // none when the camera is not running or gives no picture. `done` runs on
    // the calling thread, which must run an event loop. Live frames do not
    // reach the filters meanwhile.
    void capturePhotoProcessedUpToFilter(const gpu::GpuFilterPtr& filter, StillHandler done, bool flash = false);

private:
    using VideoCamera::VideoCamera;
};

} // namespace gurnbox
