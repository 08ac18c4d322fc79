#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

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
// Four flat quarters, red top left, green top right, blue bottom left and
// yellow bottom right: any turn or mirror shows.
QImage quadrantImage(int width, int height);
// Which quarter colour a pixel is closest to ("red", "green", "blue",
// "yellow"), so that compressed pictures compare too.
QString quadrantColour(const QImage& image, int x, int y);
// The quarter colours at the four corners, clockwise from the top left, and
// what they read for the quadrant picture shown upright and mirrored.
QStringList quadrantCorners(const QImage& image);
const QStringList uprightQuadrants{"red", "green", "yellow", "blue"};
const QStringList mirroredQuadrants{"green", "red", "blue", "yellow"};
// Largest channel difference between two pictures of the same size (-1 when
// the sizes differ).
int maxChannelDifference(const QImage& a, const QImage& b);
// A portrait whose face is not where the distortions assume one: the sample
// face Face1 at 270 × 360, high on the left of a flat 480 × 640 picture.
QImage faceOffTheMiddle();
// Two faces side by side on a flat 640 × 480 picture: the sample face Face1
// at 240 × 320 on the left, Face3 at 210 × 280 lower on the right.
QImage twoFaces();

} // namespace gurnbox::test
