/*
 * Fills a filter registry with the face distortions, one add call per class. Each key is spelled
 * exactly like its class name, which is the spelling a catalogue Distortion's className carries
 * when it names the effect class. The classes fall into two kinds. The RadialMagnifier members
 * choose only a lens centre, a radius and a strength. The DistortionEffect members bring their own
 * warp function and parameter list.
 */
#include "effects/distortions/DistortionEffects.h"

#include "effects/distortions/CloseUp.h"
#include "effects/distortions/Eyeball.h"
#include "effects/distortions/Grotesque.h"
#include "effects/distortions/Homer.h"
#include "effects/distortions/LFFAlienEffect.h"
#include "effects/distortions/LFFBigMouth.h"
#include "effects/distortions/LFFBigMouthEffect.h"
#include "effects/distortions/LFFBigNoseEffect.h"
#include "effects/distortions/LFFBigNoseEffect2.h"
#include "effects/distortions/LFFBlockHead.h"
#include "effects/distortions/LFFBoldTearDropEffect.h"
#include "effects/distortions/LFFBugEyedEffect.h"
#include "effects/distortions/LFFBuggyEffect.h"
#include "effects/distortions/LFFBuggySamurai.h"
#include "effects/distortions/LFFCensoredEffect.h"
#include "effects/distortions/LFFChipmunk.h"
#include "effects/distortions/LFFCosinusWaves.h"
#include "effects/distortions/LFFFatManEffect.h"
#include "effects/distortions/LFFFishEye.h"
#include "effects/distortions/LFFFisheyeEffect.h"
#include "effects/distortions/LFFHeadPinchEffect.h"
#include "effects/distortions/LFFHeadPressEffect.h"
#include "effects/distortions/LFFHeadWallEffect.h"
#include "effects/distortions/LFFHourGlassEffect.h"
#include "effects/distortions/LFFMasterYodaEffect.h"
#include "effects/distortions/LFFMirrorEffect.h"
#include "effects/distortions/LFFMultiplierEffect.h"
#include "effects/distortions/LFFNarrowEyesEffect.h"
#include "effects/distortions/LFFOnionFilter.h"
#include "effects/distortions/LFFPinchedEyesEffect.h"
#include "effects/distortions/LFFPlainWavesEffect.h"
#include "effects/distortions/LFFPolarDistortionEffect.h"
#include "effects/distortions/LFFPolarEffect.h"
#include "effects/distortions/LFFPolarPixellateEffect.h"
#include "effects/distortions/LFFPolarRadiusWarp.h"
#include "effects/distortions/LFFPolkaDotFilter.h"
#include "effects/distortions/LFFQuadEffect.h"
#include "effects/distortions/LFFReflectionEffect.h"
#include "effects/distortions/LFFSamuraiFilter.h"
#include "effects/distortions/LFFShearEffect.h"
#include "effects/distortions/LFFSomeSquishEffect.h"
#include "effects/distortions/LFFSpherizeEffect.h"
#include "effects/distortions/LFFSquishEffect.h"
#include "effects/distortions/LFFSwirlEffect.h"
#include "effects/distortions/LFFTearDropEffect.h"
#include "effects/distortions/LFFTunnelEffect.h"
#include "effects/distortions/LFFWarpEffect.h"
#include "effects/distortions/LFFWavesEffect.h"
#include "effects/distortions/Nemesis.h"
#include "effects/distortions/NormalEffect.h"
#include "effects/distortions/SquareJaw.h"
#include "effects/distortions/Teardrop.h"

namespace gurnbox {

void registerDistortionEffects(gpu::FilterRegistry& registry)
{
    // CloseUp, LFFBigMouthEffect, LFFAlienEffect, LFFBigNoseEffect and Eyeball are the same
    // RadialMagnifier lens with strength 0.6 and differ only in centre and radius. CloseUp, for
    // example, sits at (0.5, 0.5) with radius 1.0.
    registry.add<CloseUp>("CloseUp");
    // The plain lens at (0.5, 0.7) with radius 0.25; it is a different class from LFFBigMouth
    // further down.
    registry.add<LFFBigMouthEffect>("LFFBigMouthEffect");
    registry.add<LFFAlienEffect>("LFFAlienEffect");
    // A lens at (0.5, 0.5) with radius 0.35; LFFBigNoseEffect2 below is a separate effect that
    // stretches rows and adds a side lens.
    registry.add<LFFBigNoseEffect>("LFFBigNoseEffect");
    // The smallest lens here: radius 0.15 at (0.3, 0.4).
    registry.add<Eyeball>("Eyeball");
    // LFFFisheyeEffect and LFFFishEye further down are two classes whose keys differ only in case
    // and wording, so each key must be written exactly.
    registry.add<LFFFisheyeEffect>("LFFFisheyeEffect");
    registry.add<LFFBuggyEffect>("LFFBuggyEffect");
    registry.add<LFFBugEyedEffect>("LFFBugEyedEffect");
    registry.add<LFFPinchedEyesEffect>("LFFPinchedEyesEffect");
    registry.add<LFFBuggySamurai>("LFFBuggySamurai");
    // The eased magnifier, with default centre (0.5, 0.7315), radius 0.45 and scale 2.3, each
    // settable as a property.
    registry.add<LFFBigMouth>("LFFBigMouth");
    registry.add<LFFChipmunk>("LFFChipmunk");
    registry.add<LFFFishEye>("LFFFishEye");
    // Exposes centre, radius and scale; its default radius 0.2 gives the side lens a reach of
    // 0.24.
    registry.add<LFFBigNoseEffect2>("LFFBigNoseEffect2");
    registry.add<LFFHeadPinchEffect>("LFFHeadPinchEffect");
    registry.add<LFFHeadWallEffect>("LFFHeadWallEffect");
    registry.add<Nemesis>("Nemesis");
    registry.add<LFFSomeSquishEffect>("LFFSomeSquishEffect");
    registry.add<LFFNarrowEyesEffect>("LFFNarrowEyesEffect");
    registry.add<LFFFatManEffect>("LFFFatManEffect");
    registry.add<LFFSpherizeEffect>("LFFSpherizeEffect");
    // Exposes only a centre and a radius, the half side of its box, so setting a scale has no
    // effect.
    registry.add<LFFBlockHead>("LFFBlockHead");
    registry.add<LFFMasterYodaEffect>("LFFMasterYodaEffect");
    registry.add<LFFTunnelEffect>("LFFTunnelEffect");
    registry.add<LFFPolarDistortionEffect>("LFFPolarDistortionEffect");
    registry.add<LFFSwirlEffect>("LFFSwirlEffect");
    // LFFTearDropEffect, LFFBoldTearDropEffect and Teardrop are three separate keys and classes.
    registry.add<LFFTearDropEffect>("LFFTearDropEffect");
    registry.add<LFFBoldTearDropEffect>("LFFBoldTearDropEffect");
    registry.add<LFFHourGlassEffect>("LFFHourGlassEffect");
    registry.add<Teardrop>("Teardrop");
    registry.add<LFFOnionFilter>("LFFOnionFilter");
    registry.add<LFFSamuraiFilter>("LFFSamuraiFilter");
    registry.add<LFFPlainWavesEffect>("LFFPlainWavesEffect");
    registry.add<LFFShearEffect>("LFFShearEffect");
    registry.add<LFFCosinusWaves>("LFFCosinusWaves");
    registry.add<LFFWavesEffect>("LFFWavesEffect");
    // Declares just one point, the face centre, with default (0.5, 0.3).
    registry.add<Homer>("Homer");
    registry.add<LFFWarpEffect>("LFFWarpEffect");
    registry.add<SquareJaw>("SquareJaw");
    // Declares no parameters at all, so it exposes no properties and the base keeps no values for
    // it.
    registry.add<Grotesque>("Grotesque");
    registry.add<LFFSquishEffect>("LFFSquishEffect");
    registry.add<LFFPolarRadiusWarp>("LFFPolarRadiusWarp");
    registry.add<LFFPolarEffect>("LFFPolarEffect");
    registry.add<LFFPolarPixellateEffect>("LFFPolarPixellateEffect");
    registry.add<LFFQuadEffect>("LFFQuadEffect");
    registry.add<LFFHeadPressEffect>("LFFHeadPressEffect");
    registry.add<LFFReflectionEffect>("LFFReflectionEffect");
    registry.add<LFFMirrorEffect>("LFFMirrorEffect");
    registry.add<LFFMultiplierEffect>("LFFMultiplierEffect");
    registry.add<LFFCensoredEffect>("LFFCensoredEffect");
    registry.add<LFFPolkaDotFilter>("LFFPolkaDotFilter");
    // A new distortion needs both its header included above and a line here; without the line its
    // class exists but the registry has no key for it.
    registry.add<NormalEffect>("NormalEffect");
}

} // namespace gurnbox
