#pragma once
#include <QPointF>
#include <QRectF>
#include <array>

namespace gurnbox::faces {

// The 68 landmarks of a face in the common numbering: jaw 0–16, brows
// 17–26, nose 27–35, the eye on the picture's left 36–41, the other 42–47,
// mouth 48–67.
inline constexpr int landmarkCount = 68;
using Landmarks = std::array<QPointF, landmarkCount>;

// One face found in a picture, in the upright picture's pixels.
struct FoundFace {
    QRectF box;
    Landmarks points;
    // The detector's confidence; higher is surer (about 0 to 3).
    double score = 0;

    // Middles of the eye on the picture's left and on its right, and the tip
    // of the nose.
    QPointF leftEye() const;
    QPointF rightEye() const;
    QPointF nose() const { return points[30]; }
};

} // namespace gurnbox::faces
