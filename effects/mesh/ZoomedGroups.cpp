/*
 * Wraps a mesh filter and a 1.03 scale transform in one group. The group's input enters the mesh,
 * the mesh feeds the zoom, and the zoom's output leaves the group. Each of the triangular drawing
 * effect's parameters is forwarded by name to the mesh.
 */
#include "effects/mesh/ZoomedGroups.h"

#include "effects/gpu/filters/TransformFilter.h"
#include "effects/mesh/LFFBulgeEffect.h"
#include "effects/mesh/MeshMembers.h"

namespace gurnbox {

const gpu::EffectParameters& ZoomedMeshGroup::parameters()
{
    return LFFTriangularDrawingEffect::parameters();
}

ZoomedMeshGroup::ZoomedMeshGroup(gpu::GpuFilterPtr mesh)
{
    for (const gpu::EffectParameter& parameter : parameters()) {
        const QString name = parameter.name;
        // The lambdas hold the shared mesh pointer. A getter yields an empty QVariant when the
        // mesh has no value under that name.
        declareProperty(
            name, [mesh, name](const QVariant& value) { mesh->setProperty(name, value); },
            [mesh, name] { return mesh->property(name).value_or(QVariant()); });
    }
    auto zoom = std::make_shared<gpu::TransformFilter>();
    zoom->setAffineTransform(QTransform::fromScale(1.03, 1.03));
    mesh->addTarget(zoom->asInput());
    addFilter(mesh);
    addFilter(zoom);
    setInitialFilters({mesh});
    setTerminalFilter(zoom);
}

// Each named group differs only in the mesh filter placed in front of the zoom.
PuppyZoomed::PuppyZoomed() : ZoomedMeshGroup(std::make_shared<Puppy>()) {}
ButternutZoomed::ButternutZoomed() : ZoomedMeshGroup(std::make_shared<LFFBrainTriangularEffect>()) {}
BulgeZoomed::BulgeZoomed() : ZoomedMeshGroup(std::make_shared<LFFBulgeEffect>()) {}
ConeheadZoomed::ConeheadZoomed() : ZoomedMeshGroup(std::make_shared<LFFEggTriangular>()) {}

} // namespace gurnbox
