/*
 * Registers each mesh distortion, the bulge and the zoomed groups under their class names.
 * LFFBigMouth2 is a separate name that draws with the fish-eye's shape.
 */
#include "effects/mesh/MeshEffects.h"

#include "effects/mesh/LFFBulgeEffect.h"
#include "effects/mesh/MeshMembers.h"
#include "effects/mesh/ZoomedGroups.h"

namespace gurnbox {

void registerMeshEffects(gpu::FilterRegistry& registry)
{
    // These strings are what a pass's className must give for FilterRegistry::create to build the
    // class.
    registry.add<LFFTriangularDrawingEffect>("LFFTriangularDrawingEffect");
    registry.add<Puppy>("Puppy");
    registry.add<Bobble>("Bobble");
    registry.add<Hammerhead>("Hammerhead");
    registry.add<LFFBulgeEffect>("LFFBulgeEffect");
    registry.add<LFFBigNoseTriangular>("LFFBigNoseTriangular");
    registry.add<LFFEggTriangular>("LFFEggTriangular");
    registry.add<LFFFishEyeTriangular>("LFFFishEyeTriangular");
    registry.add<LFFFishHeadTriangularEffect>("LFFFishHeadTriangularEffect");
    registry.add<LFFBrainTriangularEffect>("LFFBrainTriangularEffect");
    registry.add<LFFBigMouth2>("LFFBigMouth2");
    registry.add<PuppyZoomed>("PuppyZoomed");
    registry.add<ButternutZoomed>("ButternutZoomed");
    registry.add<BulgeZoomed>("BulgeZoomed");
    registry.add<ConeheadZoomed>("ConeheadZoomed");
}

} // namespace gurnbox
