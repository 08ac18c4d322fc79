#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "capture/StillCamera.h"
#include "faces/FaceFit.h"

namespace gurnbox {

// The booth's shutter: a fresh instance of the distortion class takes the
// camera's only target, and one full-size still is taken through it (the
// live preview stops, as its chain is no longer the camera's target).
// `fitted` are the values the live instance drew with while following a
// face (LiveFaceFollowing::fittedNow), so the still is what the screen
// showed. Returns the instance, or none when the class resolves to nothing;
// then no still is taken and `done` is not called.
gpu::GpuFilterPtr captureThroughDistortion(StillCamera& camera, const QString& className,
                                           StillCamera::StillHandler done, bool flash = false,
                                           const faces::FittedValues& fitted = {});

} // namespace gurnbox
