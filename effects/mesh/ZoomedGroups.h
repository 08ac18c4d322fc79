#pragma once
#include "effects/gpu/EffectParameter.h"
#include "effects/gpu/FilterGroup.h"

namespace gurnbox {

// A mesh distortion followed by a slight (1.03) enlargement, which pushes the
// mesh's ragged borders out of the frame. Its mesh's frame is set on the
// group.
class ZoomedMeshGroup : public gpu::FilterGroup {
public:
    static const gpu::EffectParameters& parameters();

protected:
    explicit ZoomedMeshGroup(gpu::GpuFilterPtr mesh);
};

class PuppyZoomed : public ZoomedMeshGroup {
public:
    PuppyZoomed();
};

class ButternutZoomed : public ZoomedMeshGroup {
public:
    ButternutZoomed();
};

class BulgeZoomed : public ZoomedMeshGroup {
public:
    BulgeZoomed();
};

class ConeheadZoomed : public ZoomedMeshGroup {
public:
    ConeheadZoomed();
};

} // namespace gurnbox
