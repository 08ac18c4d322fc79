/*
 * Resolves the landmark model's path, letting GURNBOX_FACE_MODEL override the fixed default.
 */
#include "faces/FaceModelFile.h"

namespace gurnbox::faces {

QString faceModelPath()
{
    const QString chosen = qEnvironmentVariable("GURNBOX_FACE_MODEL");
    return chosen.isEmpty() ? QStringLiteral("/usr/share/dlib/shape_predictor_68_face_landmarks.dat") : chosen;
}

} // namespace gurnbox::faces
