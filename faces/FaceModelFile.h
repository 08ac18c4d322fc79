#pragma once
#include <QString>

namespace gurnbox::faces {

// Where the 68-point landmark model is read from: GURNBOX_FACE_MODEL when
// set, else the file libdlib-data installs.
QString faceModelPath();

} // namespace gurnbox::faces
