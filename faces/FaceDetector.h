#pragma once
#include <QString>
#include <dlib/image_processing/frontal_face_detector.h>

namespace gurnbox::faces {

// dlib's frontal face detector, made once per process. dlib unpacks it from
// a compressed copy of its own, which takes a third of a second and more; a
// plain copy kept in `cacheFolder` (when given; made on first use) reads in a
// few milliseconds. Each searching thread works on a copy of its own, as
// the detector keeps working buffers (copying it takes about a millisecond).
const dlib::frontal_face_detector& frontalFaceDetector(const QString& cacheFolder);

} // namespace gurnbox::faces
