#pragma once
#include <optional>

#include "effects/CatalogRecords.h"
#include "effects/engine/EffectDisplayLists.h"
#include "platform/EffectImage.h"

namespace gurnbox::cli {

// The command line reads the face model from a flat copy in the data
// folder's cache (made on first use): dlib's own file takes over a second.
void keepFaceModelCopy();

// A distortion as `apply --faces` draws it: fitted to every face found in the
// picture. When the face model cannot be read, one line on standard error
// says so and the distortion keeps its fixed positions.
std::optional<EffectImage> applyFollowingFaces(const EffectDisplayLists& lists, const Distortion& distortion,
                                               EffectImage picture);

} // namespace gurnbox::cli
