#pragma once
#include <optional>

#include "effects/CatalogRecords.h"
#include "effects/engine/EffectDisplayLists.h"
#include "platform/EffectImage.h"

namespace gurnbox {

// "Follow faces" in the app: the booth and its grid follow faces live
// (LiveFaceFollowing), the result carousel fits its stills here.

// Reads the face model on a pool thread (from the flat copy in the data
// folder's cache, made on first use), so the window's first frame never
// waits for it. Until it is read, and when it cannot be (one line in the
// log says why), distortions draw at their fixed positions.
void startLoadingFaceModel();

// A distortion on a still picture as the screens show it: fitted to every
// face found when `followFaces` is on and the face model is ready, else at
// its fixed positions, the very picture the distortion has always made.
std::optional<EffectImage> distortionPicture(const EffectDisplayLists& lists, const Distortion& distortion,
                                             EffectImage picture, bool followFaces);

} // namespace gurnbox
