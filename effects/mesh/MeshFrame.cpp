/*
 * Fits a mesh into a turned rectangle of the picture. It first reads the undisplaced grid's
 * texture mapping as an affine function. It then emits two full-picture triangles, followed by
 * every mesh vertex moved into the frame, each textured where its undisplaced node lands.
 */
#include "effects/mesh/MeshFrame.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gurnbox::mesh {
namespace {

// Texture coordinates as an affine function of clip position, read off three
// corners of the undisplaced grid: t = (a·x + b·y + c, d·x + e·y + f).
struct Affine {
    double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;
    std::array<float, 2> operator()(double x, double y) const
    {
        return {float(a * x + b * y + c), float(d * x + e * y + f)};
    }
};

Affine textureAffine(const VertexTable& grid, const VertexTable& textureCoordinates)
{
    // The corners (−1, −1), (1, −1) and (−1, 1).
    size_t origin = 0, right = 0, down = 0;
    auto at = [&](size_t k) { return std::pair<double, double>(grid[2 * k], grid[2 * k + 1]); };
    // Scans for three corners: smallest x+y finds (−1, −1), largest x−y finds (1, −1), and largest
    // y−x finds (−1, 1).
    for (size_t k = 0; k < grid.size() / 2; ++k) {
        const auto [x, y] = at(k);
        const auto [ox, oy] = at(origin);
        const auto [rx, ry] = at(right);
        const auto [dx, dy] = at(down);
        if (x + y < ox + oy)
            origin = k;
        if (x - y > rx - ry)
            right = k;
        if (y - x > dy - dx)
            down = k;
    }
    const auto [ox, oy] = at(origin);
    const double spanX = at(right).first - ox;
    // On the identity grid both spans are 2.
    const double spanY = at(down).second - oy;
    auto tex = [&](size_t k, int i) { return double(textureCoordinates[2 * k + size_t(i)]); };
    Affine m;
    // Example: if texture x goes from 0 to 1 between origin and right and does not change going
    // down, then a = 1/2, b = 0 and c = 1/2, so x = −1 maps to 0.
    m.a = (tex(right, 0) - tex(origin, 0)) / spanX;
    m.b = (tex(down, 0) - tex(origin, 0)) / spanY;
    m.c = tex(origin, 0) - m.a * ox - m.b * oy;
    m.d = (tex(right, 1) - tex(origin, 1)) / spanX;
    m.e = (tex(down, 1) - tex(origin, 1)) / spanY;
    m.f = tex(origin, 1) - m.d * ox - m.e * oy;
    return m;
}

} // namespace

FramedMesh framedMesh(const VertexTable& positions, const VertexTable& textureCoordinates, const MeshFrame& frame,
                      QSize picture)
{
    const VertexTable& grid = identityPositions();
    const Affine texture = textureAffine(grid, textureCoordinates);
    // At least 1 pixel, so an empty picture does not divide by zero below.
    const double width = std::max(1, picture.width());
    const double height = std::max(1, picture.height());
    const double cosine = std::cos(frame.turn);
    const double sine = std::sin(frame.turn);
    // Clip position → pixels → into the frame → clip position.
    auto place = [&](double x, double y) {
        // Example: for a 200×100 picture with size 0.5×0.5, center (0.5, 0.5) and no turn, x = 1
        // gives px = 50, fx = 150 and clip x 0.5.
        const double px = x * width / 2 * frame.size.width();
        const double py = y * height / 2 * frame.size.height();
        const double fx = frame.center.x() * width + cosine * px - sine * py;
        const double fy = frame.center.y() * height + sine * px + cosine * py;
        return std::pair<double, double>(2 * fx / width - 1, 2 * fy / height - 1);
    };

    FramedMesh mesh;
    mesh.positions.reserve(12 + positions.size());
    mesh.textureCoordinates.reserve(12 + positions.size());
    // Two triangles cover the picture, textured by the affine map, so the untouched input shows
    // outside the frame.
    for (const auto& [x, y] : {std::pair{-1.0, -1.0}, {1.0, -1.0}, {-1.0, 1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}}) {
        mesh.positions.insert(mesh.positions.end(), {float(x), float(y)});
        const auto t = texture(x, y);
        mesh.textureCoordinates.insert(mesh.textureCoordinates.end(), t.begin(), t.end());
    }
    for (size_t k = 0; k + 1 < positions.size(); k += 2) {
        const auto [x, y] = place(positions[k], positions[k + 1]);
        mesh.positions.insert(mesh.positions.end(), {float(x), float(y)});
        // The texture comes from the undisplaced node's placed position, so each vertex samples
        // what lay under its node before displacement.
        const auto [ux, uy] = place(grid[k], grid[k + 1]);
        const auto t = texture(ux, uy);
        mesh.textureCoordinates.insert(mesh.textureCoordinates.end(), t.begin(), t.end());
    }
    return mesh;
}

} // namespace gurnbox::mesh
