/*
 * Chains instances of one filter class inside a group. `links_` keeps every instance ever made,
 * and `inUse_` counts how many of them are wired in. `useInstances` rewires targets on the GPU
 * context's thread, so that the last instance in use is the group's terminal filter. Instances
 * made later for a mesh distortion get a `PortraitCameraFrame` in front of them.
 */
#include "capture/EffectPerFace.h"

#include "capture/PortraitCameraFrame.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/GpuContext.h"
#include "effects/mesh/LFFTriangularDrawingEffect.h"

namespace gurnbox {

std::shared_ptr<EffectPerFace> EffectPerFace::make(const QString& className)
{
    return around(gpu::FilterRegistry::shared().create(className), className);
}

std::shared_ptr<EffectPerFace> EffectPerFace::around(gpu::GpuFilterPtr first, const QString& className)
{
    // The registry gives null for an unknown class, so `make` then gives null too.
    if (!first)
        return nullptr;
    return std::shared_ptr<EffectPerFace>(new EffectPerFace(std::move(first), className));
}

EffectPerFace::EffectPerFace(gpu::GpuFilterPtr first, QString className) : className_(std::move(className))
{
    addFilter(first);
    setInitialFilters({first});
    setTerminalFilter(first);
    // The first instance is fed directly and is always the group's initial filter.
    links_.push_back({first, first});
}

bool EffectPerFace::addLink()
{
    auto instance = gpu::FilterRegistry::shared().create(className_);
    // A failed creation leaves `links_` as it was.
    if (!instance)
        return false;
    gpu::GpuFilterPtr input = instance;
    if (drawsThroughMesh(instance)) {
        input = std::make_shared<PortraitCameraFrame>();
        input->addTarget(instance->asInput());
    }
    addFilter(instance);
    // New instances take the forced size already set on the group.
    if (!forcedSize().isEmpty())
        instance->forceProcessingAtSize(forcedSize());
    links_.push_back({instance, input});
    return true;
}

void EffectPerFace::useInstances(size_t count)
{
    count = std::clamp<size_t>(count, 1, maximumInstances);
    gpu::GpuContext::shared().runSync([&] {
        if (count == inUse_)
            return;
        while (links_.size() < count)
            if (!addLink())
                count = links_.size();
        const QRect window = outputWindow();
        const gpu::GpuFilterPtr& last = links_[inUse_ - 1].instance;
        // The old last instance feeds the next one whole frames, or no one.
        last->setOutputWindow(QRect());
        for (size_t i = inUse_; i < count; ++i)
            links_[i - 1].instance->addTarget(links_[i].input->asInput(), 0);
        for (size_t i = count; i < inUse_; ++i)
            links_[i - 1].instance->removeTarget(links_[i].input->asInput());
        setTerminalFilter(links_[count - 1].instance);
        links_[count - 1].instance->setOutputWindow(window);
        inUse_ = count;
    });
}

gpu::GpuFilterPtr EffectPerFace::instance(size_t index) const
{
    // An index past those in use gives null, even when the instance still exists in `links_`.
    return index < inUse_ ? links_[index].instance : nullptr;
}

} // namespace gurnbox
