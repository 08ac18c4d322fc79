#pragma once
#include <QImage>
#include <vector>

#include "faces/FoundFace.h"
#include "platform/Outcome.h"

namespace gurnbox::faces {

// At most this many faces are fitted in one picture.
inline constexpr int maximumFaces = 8;

// The faces of an upright picture, largest first, at most maximumFaces.
// Boxes under 40 pixels across (faces of about 60 pixels from ear to ear)
// are left out. The detector searches a copy whose long side is 800 pixels;
// a picture up to 1200 pixels long is searched enlarged to 1200 (at most
// twice its size), so its small faces are found too; when no face is found
// upright, copies turned 22° either way are searched for a tilted head. The
// 68 points are then placed on the picture at full size.
// Fails, with one line that says why, when the landmark model cannot be read.
Outcome<std::vector<FoundFace>> findFaces(const QImage& picture);

// The faces of a live frame, found as findFaces finds them but quicker: on
// a copy 640 pixels long (never enlarged) and upright only, so faces under
// about an eighth of the frame's long side, and heads tilted beyond the
// detector's reach, are not found. The points are placed at full size.
Outcome<std::vector<FoundFace>> findFacesInLiveFrame(const QImage& frame);

// The faces of a picture where they were a moment before (the faces of the
// frame before, in a live picture): the 68 points placed anew in each face's
// box (a few milliseconds a face, no search), the box moved with them.
Outcome<std::vector<FoundFace>> facesMovedFrom(const QImage& picture, const std::vector<FoundFace>& before);

// Keeps a flat copy of the landmark model in `folder` (made on first use,
// remade when the model file changes) and reads that copy from then on,
// mapped, in milliseconds, instead of parsing dlib's own file (most of a
// second); the face detector is kept there too. Takes effect when called
// before the model is first read.
void keepFlatModelCopyIn(const QString& folder);

// Reads the landmark model and the detector now, so the first search does
// not wait for them (most of a second without the flat copies). Any thread; they are read
// once per process, and a search on another thread meanwhile waits for them.
Outcome<void> loadFaceModel();

// Whether the landmark model has been read, without a fault. Never waits:
// while another thread is still reading it, false.
bool isFaceModelReady();

} // namespace gurnbox::faces
