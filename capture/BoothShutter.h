#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "capture/StillCamera.h"
#include "faces/FaceFit.h"

namespace gurnbox {

// The booth's shutter: fresh instances of the distortion class take the
// camera's only target, and one full-size still is taken through them (the
// live preview stops, as its chain is no longer the camera's target).
// `fitted` are the values the live instances drew with while following
// faces (LiveFaceFollowing::fittedNow), an instance for each, so the still
// is what the screen showed. Returns the instances, or none when the class
// resolves to nothing; then no still is taken and `done` is not called.
gpu::GpuFilterPtr captureThroughDistortion(StillCamera& camera, const QString& className,
                                           StillCamera::StillHandler done, bool flash = false,
                                           const std::vector<faces::FittedValues>& fitted = {});

} // namespace gurnbox
