#include "capture/CapturedPhoto.h"

namespace gurnbox {

EffectImage processCapturedPhoto(const EffectImage& photo, bool fromFrontCamera)
{
    EffectImage upright = photo.upright();
    if (!fromFrontCamera || upright.isNull())
        return upright;
    // The pixels are already upright after the flip, so the orientation is `Up` and the scale is
    // kept.
    return EffectImage(upright.bitmap().mirrored(true, false), upright.scale(), ImageOrientation::Up);
}

} // namespace gurnbox
