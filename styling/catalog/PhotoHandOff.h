#pragma once
#include "styling/catalog/StyleRoute.h"

namespace gurnbox {

// Where the photo source's photo came from.
enum class PhotoSource {
    library, // the grid of the photo library
    album,   // the image file dialog (the system picker on a phone)
    camera,  // the camera screen
};

// How long the hand-off waits before a photo from `source` goes the way of
// `route`: 1 second where a closing dialog or camera screen must be gone
// first (camera: distortions and AI styles; picker: colour filters), else 0.
double handOffDelay(StyleRoute route, PhotoSource source);

} // namespace gurnbox
