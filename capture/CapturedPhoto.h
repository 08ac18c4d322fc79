#pragma once
#include "platform/EffectImage.h"

namespace gurnbox {

// A camera photo as the camera screens hand it on: turned upright, and
// mirrored left to right when it comes from the front camera, so that it
// looks like the preview. No crop, no scaling.
EffectImage processCapturedPhoto(const EffectImage& photo, bool fromFrontCamera);

} // namespace gurnbox
