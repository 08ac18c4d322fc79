/*
 * Locates each eye's centre as the average of that eye's six landmarks.
 */
#include "faces/FoundFace.h"

namespace gurnbox::faces {
namespace {

// Inclusive mean: 42 to 47 averages six points.
QPointF middle(const Landmarks& points, int first, int last)
{
    QPointF sum;
    for (int i = first; i <= last; ++i)
        sum += points[size_t(i)];
    return sum / double(last - first + 1);
}

} // namespace

QPointF FoundFace::leftEye() const
{
    return middle(points, 36, 41);
}

QPointF FoundFace::rightEye() const
{
    return middle(points, 42, 47);
}

} // namespace gurnbox::faces
