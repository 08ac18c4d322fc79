#include "effects/mesh/ZoomedGroups.h"

#include "effects/gpu/filters/TransformFilter.h"
#include "effects/mesh/LFFBulgeEffect.h"
#include "effects/mesh/MeshMembers.h"

namespace gurnbox {

ZoomedMeshGroup::ZoomedMeshGroup(gpu::GpuFilterPtr mesh)
{
    auto zoom = std::make_shared<gpu::TransformFilter>();
    zoom->setAffineTransform(QTransform::fromScale(1.03, 1.03));
    mesh->addTarget(zoom->asInput());
    addFilter(mesh);
    addFilter(zoom);
    setInitialFilters({mesh});
    setTerminalFilter(zoom);
}

PuppyZoomed::PuppyZoomed() : ZoomedMeshGroup(std::make_shared<Puppy>()) {}
ButternutZoomed::ButternutZoomed() : ZoomedMeshGroup(std::make_shared<LFFBrainTriangularEffect>()) {}
BulgeZoomed::BulgeZoomed() : ZoomedMeshGroup(std::make_shared<LFFBulgeEffect>()) {}
ConeheadZoomed::ConeheadZoomed() : ZoomedMeshGroup(std::make_shared<LFFEggTriangular>()) {}

} // namespace gurnbox
