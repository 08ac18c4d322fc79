#pragma once
#include <QColor>
#include <QImage>

namespace gurnbox {

// A Gaussian-like blur (three box passes each way) of an ARGB picture. The
// radius is in pixels of that picture; 0 returns it unchanged.
QImage blurImage(const QImage& image, double radius);

// Lays colour over the picture at alpha x strength (the blur views' tint).
QImage tintImage(const QImage& image, const QColor& colour, double alpha, double strength);

} // namespace gurnbox
