#pragma once
#include "faces/FoundFace.h"

namespace gurnbox::faces {

// The face the distortions' defaults are drawn for: the 68 points of the
// sample faces (resources/faces, 600 × 800), averaged, as shares of the
// picture's width and height.
const Landmarks& assumedFace();

} // namespace gurnbox::faces
