#pragma once
#include <optional>
#include <vector>

#include "effects/CatalogRecords.h"
#include "effects/engine/EffectDisplayLists.h"
#include "faces/FoundFace.h"
#include "platform/EffectImage.h"

namespace gurnbox::faces {

// A distortion drawn once for every face, each time by a fresh instance
// fitted to that face, each on the picture the one before drew. Without a
// face, or for an effect that cannot be fitted, it is drawn once as it is:
// the very picture makeDistortionEntry gives. None when drawing fails.
std::optional<EffectImage> applyToFaces(const EffectDisplayLists& lists, const Distortion& distortion,
                                        EffectImage picture, const std::vector<FoundFace>& faces);

} // namespace gurnbox::faces
