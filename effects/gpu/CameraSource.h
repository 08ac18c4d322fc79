#pragma once
#include <QImage>
#include <atomic>

#include "effects/gpu/GpuNode.h"

namespace gurnbox::gpu {

// Frames from a camera, pushed by the capture layer with the rotation code
// that turns them upright (2 for a back camera held in portrait, 5 for the
// mirrored front camera). The texture is reused from frame to frame.
class CameraSource : public GpuOutput {
public:
    void setRotation(Rotation rotation);
    Rotation rotation() const { return rotation_; }

    // Uploads one frame and pushes it through the graph, waiting until done.
    // A frame moved in is freed once uploaded, before the graph draws.
    void processFrame(QImage frame, double seconds);
    // The same, queued: returns at once. Frames arriving while the queue is
    // still busy with an earlier one are dropped, as a live camera does.
    void pushFrame(const QImage& frame, double seconds);

protected:
    Rotation rotationForTargets() const override { return rotation_; }

private:
    void deliver(QImage frame, double seconds);

    Rotation rotation_ = Rotation::None;
    std::atomic<bool> busy_{false};
};

} // namespace gurnbox::gpu
