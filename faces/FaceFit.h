#pragma once
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVariant>
#include <vector>

#include "effects/gpu/EffectParameter.h"
#include "faces/FoundFace.h"

namespace gurnbox::faces {

// The similarity (scale, turn, shift) that takes the assumed face, laid over
// a picture, onto a face found in it; in the picture's pixels. The least-
// squares fit over all 68 points.
struct FaceFrame {
    QTransform toFace;
    double scale = 1;
    // Radians, clockwise on screen.
    double turn = 0;
};
FaceFrame faceFrame(const FoundFace& face, QSize picture);

// A property value that fits an effect to one face.
struct FittedValue {
    QString name;
    QVariant value;
};
using FittedValues = std::vector<FittedValue>;

// Whether an effect can be fitted to faces: it has a point to move. Colour
// filters and the stylised effects have none and are drawn as they are.
bool canBeFitted(const gpu::EffectParameters& described);

// The values that carry an effect's described defaults from the assumed
// face onto a found one:
// - a point moves with the face frame, except that an eye or nose point
//   drawn for the assumed face's eye or nose takes the found one itself;
// - a `radius` and every size grow with the frame's scale;
// - a `turn` takes the frame's turn.
// Anything else (strengths, counts, colours) stays as described.
FittedValues fittedValues(const gpu::EffectParameters& described, const FoundFace& face, QSize picture);

} // namespace gurnbox::faces
