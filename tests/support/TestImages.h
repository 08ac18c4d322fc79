#pragma once
#include <QImage>

#include "platform/EffectImage.h"

namespace gurnbox::test {

// A picture whose every pixel is different: red and green grow across and
// down, blue follows a hash of the position.
QImage gradientImage(int width, int height);
// Each pixel's colour encodes its own position: x's low byte in red, y's low
// byte in green, and their high bits in blue (x above, y below the nibble).
QImage coordinateImage(int width, int height);
// A flat colour.
QImage solidImage(int width, int height, QColor colour);
// Largest channel difference between two pictures of the same size (-1 when
// the sizes differ).
int maxChannelDifference(const QImage& a, const QImage& b);

} // namespace gurnbox::test
