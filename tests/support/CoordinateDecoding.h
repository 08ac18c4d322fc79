#pragma once
#include <QPointF>
#include <QRgb>

namespace gurnbox::test {

// The pixel position a colour of coordinateImage stands for. A linear blend
// of neighbouring pixels decodes to the blended position as long as the
// neighbours lie in the same 256-pixel band (pictures under 256 pixels wide
// and high never cross one).
QPointF decodedCoordinate(QRgb colour);

} // namespace gurnbox::test
