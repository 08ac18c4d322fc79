#pragma once
#include <QImage>

namespace gurnbox {

// The picture turned a quarter to the left (counter-clockwise), pixel for
// pixel what QImage::transformed(QTransform().rotate(-90)) gives. A picture
// of four bytes a pixel is turned into a recycled buffer (RecycledPictures)
// by two threads, tile by tile: at full size a fresh buffer's page faults
// and a one-thread turn cost several times the copying itself. Other
// layouts go through Qt.
QImage quarterTurnLeft(const QImage& picture);

} // namespace gurnbox
