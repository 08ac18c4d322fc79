#pragma once
#include <QPointF>
#include <QSize>
#include <array>

namespace gurnbox::gpu {

// How a source's frames are turned on their way into a filter, as a code
// 0..7: none, rotate left, rotate right, flip vertically, flip horizontally,
// rotate right and flip vertically, rotate right and flip horizontally,
// rotate 180 degrees.
enum class Rotation : int {
    None = 0,
    RotateLeft = 1,
    RotateRight = 2,
    FlipVertical = 3,
    FlipHorizontal = 4,
    RotateRightFlipVertical = 5,
    RotateRightFlipHorizontal = 6,
    Rotate180 = 7,
};

inline bool isValidRotationCode(int code)
{
    return code >= 0 && code <= 7;
}

// Maps an upright normalized point into the coordinates of the incoming
// texture for a rotation code.
QPointF rotatedPoint(QPointF point, Rotation rotation);

// The standard texture coordinate for a vertex at normalized output position
// (u, v) under a rotation code.
QPointF textureCoordinate(double u, double v, Rotation rotation);

// Texture coordinates of the full-frame quad (corners (0,0), (1,0), (0,1),
// (1,1), drawn as a strip) for a rotation code.
std::array<float, 8> quadTextureCoordinates(Rotation rotation);

// Clip-space corners of the full-frame quad, in the same order.
const std::array<float, 8>& quadVertices();

// True for the codes that exchange width and height.
bool swapsWidthAndHeight(Rotation rotation);
QSize rotatedSize(QSize size, Rotation rotation);

} // namespace gurnbox::gpu
