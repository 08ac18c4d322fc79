#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "capture/StillCamera.h"

namespace gurnbox {

// The booth's shutter: a fresh instance of the distortion class takes the
// camera's only target, and one full-size still is taken through it (the
// live preview stops, as its chain is no longer the camera's target).
// Returns the instance, or none when the class resolves to nothing; then no
// still is taken and `done` is not called.
gpu::GpuFilterPtr captureThroughDistortion(StillCamera& camera, const QString& className,
                                           StillCamera::StillHandler done, bool flash = false);

} // namespace gurnbox
