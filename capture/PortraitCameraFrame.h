#pragma once
#include "effects/gpu/ShaderFilter.h"

namespace gurnbox {

// Camera frames as a phone's camera delivers them in portrait: the picture
// turned a quarter to the left, with the rotation code that turns it upright
// again (2 for the back camera, 5 for the mirrored front camera). Our
// cameras deliver frames upright (code 0, or 4 mirrored), which suits every
// effect but the mesh distortions: their tables are laid out for portrait
// frames only and would draw an upright frame transposed. This node stands
// between a camera and such an effect, so the effect shows what the camera
// shows, as applying it to a still picture does.
class PortraitCameraFrame : public gpu::ShaderFilter {
public:
    PortraitCameraFrame();

    QSize outputFrameSize() const override;

protected:
    void newFrame(gpu::FrameTime time) override;
    void onInputRotationChanged(gpu::Rotation rotation) override;
    gpu::Rotation rotationForTargets() const override;
};

} // namespace gurnbox
