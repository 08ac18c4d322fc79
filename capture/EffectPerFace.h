#pragma once
#include <QString>
#include <atomic>
#include <memory>
#include <vector>

#include "effects/gpu/FilterGroup.h"

namespace gurnbox {

// One live distortion drawn on each of several faces: an instance per face,
// each drawing on the picture the one before drew, as a still's faces are
// drawn (faces::applyToFaces). The first instance is always drawn; the
// others only while they are in use, so one face costs what a plain instance
// does. Targets, the forced size and the output window go with the last
// instance in use. A mesh distortion's later instances take the picture
// turned as the camera's frames reach the first (PortraitCameraFrame).
class EffectPerFace : public gpu::FilterGroup {
public:
    // None when the class has no instance.
    static std::shared_ptr<EffectPerFace> make(const QString& className);
    // Around an instance made elsewhere (a display list's), which draws
    // the first face.
    static std::shared_ptr<EffectPerFace> around(gpu::GpuFilterPtr first, const QString& className);

    const QString& className() const { return className_; }

    // Draws with `count` instances from the next frame on: at least one,
    // at most `maximumInstances`; instances are made when first needed and
    // kept for later. Any thread (the graph changes on the processing
    // queue).
    void useInstances(size_t count);
    size_t instancesInUse() const { return inUse_; }
    // The instance drawing the index'th face; none past those in use. On
    // the processing queue, or while no frame is on its way.
    gpu::GpuFilterPtr instance(size_t index) const;

    static constexpr size_t maximumInstances = 8;

private:
    EffectPerFace(gpu::GpuFilterPtr first, QString className);

    // An instance and what it is fed through: itself, or the node that turns
    // the picture for a mesh.
    struct Link {
        gpu::GpuFilterPtr instance;
        gpu::GpuFilterPtr input;
    };
    bool addLink();

    QString className_;
    std::vector<Link> links_;
    std::atomic<size_t> inUse_ = 1;
};

} // namespace gurnbox
