/*
 * Turns a rotation code into the geometry a full-frame pass needs: where an output point lies in
 * the incoming texture, the texture coordinates of the quad's corners, the clip-space corners, and
 * whether width and height swap. quadTextureCoordinates runs each strip corner through
 * textureCoordinate, so its array pairs corner by corner with quadVertices.
 */
#include "effects/gpu/Rotation.h"

namespace gurnbox::gpu {

QPointF rotatedPoint(QPointF p, Rotation rotation)
{
    const double x = p.x(), y = p.y();
    switch (rotation) {
    case Rotation::None:
        return {x, y};
    case Rotation::RotateLeft:
        return {1 - y, x};
    case Rotation::RotateRight:
        return {y, 1 - x};
    case Rotation::FlipVertical:
        return {x, 1 - y};
    case Rotation::FlipHorizontal:
        return {1 - x, y};
    case Rotation::RotateRightFlipVertical:
        return {y, x};
    case Rotation::RotateRightFlipHorizontal:
        return {1 - y, 1 - x};
    case Rotation::Rotate180:
        return {1 - x, 1 - y};
    }
    // Reached only for a value outside the eight enumerators, which then maps as None.
    return {x, y};
}

QPointF textureCoordinate(double u, double v, Rotation rotation)
{
    switch (rotation) {
    case Rotation::None:
        return {u, v};
    case Rotation::RotateLeft:
        return {1 - v, u};
    case Rotation::RotateRight:
        return {v, 1 - u};
    case Rotation::FlipVertical:
        return {u, 1 - v};
    case Rotation::FlipHorizontal:
        return {1 - u, v};
    case Rotation::RotateRightFlipVertical:
        return {v, u};
    case Rotation::RotateRightFlipHorizontal:
        return {1 - v, 1 - u};
    case Rotation::Rotate180:
        return {1 - u, 1 - v};
    }
    return {u, v};
}

std::array<float, 8> quadTextureCoordinates(Rotation rotation)
{
    std::array<float, 8> out{};
    // Corners in strip order; e.g. under RotateRight, corner (1, 0) maps to texture point (0, 0).
    const double corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        const QPointF t = textureCoordinate(corners[i][0], corners[i][1], rotation);
        out[2 * i] = float(t.x());
        out[2 * i + 1] = float(t.y());
    }
    return out;
}

const std::array<float, 8>& quadVertices()
{
    static const std::array<float, 8> vertices{-1, -1, 1, -1, -1, 1, 1, 1};
    return vertices;
}

bool swapsWidthAndHeight(Rotation rotation)
{
    // The four codes that turn by a quarter exchange the axes; flips and Rotate180 keep them.
    switch (rotation) {
    case Rotation::RotateLeft:
    case Rotation::RotateRight:
    case Rotation::RotateRightFlipVertical:
    case Rotation::RotateRightFlipHorizontal:
        return true;
    default:
        return false;
    }
}

QSize rotatedSize(QSize size, Rotation rotation)
{
    // E.g. a 1920x1080 input under RotateLeft yields 1080x1920.
    return swapsWidthAndHeight(rotation) ? size.transposed() : size;
}

} // namespace gurnbox::gpu
