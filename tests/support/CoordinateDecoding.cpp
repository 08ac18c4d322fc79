/*
 * Inverts coordinateImage: blue's upper nibble adds multiples of 256 to x, its lower nibble to y.
 */
#include "tests/support/CoordinateDecoding.h"

namespace gurnbox::test {

QPointF decodedCoordinate(QRgb colour)
{
    const int high = qBlue(colour);
    return {double(qRed(colour) + 256 * (high >> 4)), double(qGreen(colour) + 256 * (high & 15))};
}

} // namespace gurnbox::test
