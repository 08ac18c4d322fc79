/*
 * Wires and unwires the camera → effect → preview graph. For an effect that draws through a mesh,
 * a PortraitCameraFrame is placed between camera and effect. stopFeedingCamera finds and removes
 * either the direct link or such a frame.
 */
#include "capture/LiveChain.h"

#include "capture/PortraitCameraFrame.h"
#include "effects/gpu/GpuContext.h"
#include "effects/mesh/LFFTriangularDrawingEffect.h"

namespace gurnbox {

void connectLiveChain(const std::shared_ptr<gpu::GpuOutput>& camera, const gpu::GpuFilterPtr& effect,
                      LivePreview& preview)
{
    // Sizing comes before any target is added, so the effect renders at the preview's size from
    // its first frame.
    preview.output().sizeChain(camera, effect);
    effect->addTarget(preview.target());
    feedCameraInto(camera, effect);
}

void disconnectLiveChain(const std::shared_ptr<gpu::GpuOutput>& camera, const gpu::GpuFilterPtr& effect,
                         LivePreview& preview)
{
    effect->removeTarget(preview.target());
    stopFeedingCamera(camera, effect);
}

void feedCameraInto(const std::shared_ptr<gpu::GpuOutput>& camera, const gpu::GpuFilterPtr& effect)
{
    if (!drawsThroughMesh(effect)) {
        camera->addTarget(effect->asInput());
        return;
    }
    // Each connection gets a fresh PortraitCameraFrame, held only through the camera's target
    // list.
    auto portrait = std::make_shared<PortraitCameraFrame>();
    portrait->addTarget(effect->asInput());
    camera->addTarget(portrait->asInput());
}

void stopFeedingCamera(const std::shared_ptr<gpu::GpuOutput>& camera, const gpu::GpuFilterPtr& effect)
{
    if (!camera || !effect)
        return;
    std::vector<std::shared_ptr<gpu::GpuInput>> feeding;
    // Targets are collected on the GPU context's queue and removed after runSync returns, so the
    // list is not changed while it is walked.
    gpu::GpuContext::shared().runSync([&] {
        for (const auto& t : camera->targets()) {
            auto portrait = std::dynamic_pointer_cast<PortraitCameraFrame>(t.node);
            // Matches both the direct link and a portrait frame feeding this effect, undoing
            // either form feedCameraInto makes.
            if (t.node == effect->asInput() || (portrait && portrait->isTarget(effect.get())))
                feeding.push_back(t.node);
        }
    });
    for (const auto& node : feeding)
        camera->removeTarget(node);
}

} // namespace gurnbox
