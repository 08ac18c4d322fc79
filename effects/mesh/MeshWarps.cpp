#include "effects/mesh/MeshWarps.h"

#include <cmath>

#include "effects/mesh/MonotoneProfile.h"

namespace gurnbox::mesh {
namespace {

using Profile = MonotoneProfile;

// Radial magnification about node (30, 30): a node at r cells moves outward
// by shift(r), about doubling distances near the centre and leaving
// everything from 30 cells on in place.
Displacement fishEye(int i, int j)
{
    static const Profile shift({{0, 0}, {5, 4.9}, {10, 7.7}, {13, 8.1}, {15, 7.9}, {20, 5.8}, {25, 2.4}, {30, 0}},
                               Profile::Start::Sloped);
    const double x = i - 30, y = j - 30;
    const double r = std::hypot(x, y);
    if (r == 0)
        return {};
    const double s = shift(r) / r;
    return {x * s, y * s};
}

// The middle of the face pushed apart around column 30, strongest on row 39,
// with a gentle lengthening above and below.
Displacement bigNose(int i, int j)
{
    static const Profile across({{4, 0}, {24, -4.2}, {30, 0}, {36, 4.2}, {56, 0}});
    static const Profile down({{0, 0}, {39, 1}, {64, 0}});
    static const Profile ripple({{0, 0}, {28, -2}, {39, 0}, {50, 2}, {64, 0}});
    static const Profile middle({{4, 0}, {30, 1}, {56, 0}});
    return {across(i) * down(j), ripple(j) * middle(i)};
}

// The forehead and eyes lifted and narrowed, the chin let down a little.
Displacement puppy(int i, int j)
{
    static const Profile lift({{0, -1.4}, {18, -12.4}, {32, -5.3}, {52, 2.8}, {56, 2.8}, {64, 0}});
    static const Profile liftAcross({{2, 0}, {30, 1}, {59, 0}});
    static const Profile inward({{2, 0}, {18, 2.2}, {30, 0}, {42, -2.2}, {59, 0}});
    static const Profile upper({{0, 1}, {18, 1}, {40, 0}});
    return {inward(i) * upper(j), lift(j) * liftAcross(i)};
}

// A swollen head: the top half lifted and spread past the frame's edges.
Displacement bobble(int i, int j)
{
    static const Profile lift({{0, -4.3}, {18, -14.7}, {40, 0}, {48, 3.3}, {60, 0}});
    static const Profile liftAcross({{0, 0.55}, {29, 1}, {59, 0.55}});
    static const Profile spread({{0, -3.5}, {10, -5.5}, {29.5, 0}, {49, 5.5}, {59, 3.5}});
    static const Profile upper({{0, 1}, {24, 1}, {45, 0}});
    return {spread(i) * upper(j), lift(j) * liftAcross(i)};
}

// The head pulled out sideways around row 31, the middle band reshaped.
Displacement hammerhead(int i, int j)
{
    static const Profile out({{5, 0}, {20, -7.7}, {30, 0}, {40, 7.7}, {54, 0}});
    static const Profile outDown({{3, 0}, {31, 1}, {75, 0}});
    static const Profile shift({{24, 0}, {34, -5}, {46, 0}, {53, 3}, {60, 0}});
    static const Profile shiftAcross({{5, 0}, {30, 1}, {54, 0}});
    if (i < 5 || i > 54 || j < 3 || j > 75)
        return {};
    return {out(i) * outDown(j), shift(j) * shiftAcross(i)};
}

// Everything drawn toward row 38: the band from row 12 to row 64 squeezed
// into rows 29 to 48, the top and bottom stretched, the middle widened.
Displacement egg(int i, int j)
{
    static const Profile squeeze({{0, 0}, {12, 16.8}, {38, 0}, {64, -16.0}, {79, 0}});
    static const Profile squeezeAcross({{2, 0}, {16, 1}, {44, 1}, {57, 0}});
    static const Profile widen({{2, 0}, {16, -4.3}, {29.5, 0}, {43, 4.3}, {57, 0}});
    static const Profile widenDown({{0, 0}, {38, 1}, {79, 0}});
    return {widen(i) * widenDown(j), squeeze(j) * squeezeAcross(i)};
}

// The lower face lifted hard into the middle of the face. Between rows 28 and
// 52 the rows are packed as tightly as they go without turning over.
Displacement fishHead(int i, int j)
{
    static const Profile lift({{0, 0},
                               {16, -6.2},
                               {28, 6.1},
                               {30, 5.3},
                               {34, 1.84},
                               {38, -1.62},
                               {42, -5.08},
                               {46, -8.54},
                               {50, -12.0},
                               {52, -12.8},
                               {56, -12.8},
                               {70, 0}});
    static const Profile liftAcross({{0, 0.2}, {30, 1}, {59, 0.2}});
    if (j > 75)
        return {};
    return {0, lift(j) * liftAcross(i)};
}

// Alternating bands of lift and drop, and the sides drawn in around row 33.
Displacement brain(int i, int j)
{
    static const Profile bands({{0, 0}, {16, -6.6}, {32, 8.7}, {60, -4.9}, {76, 0}});
    static const Profile bandsAcross({{0, 0.3}, {28, 1}, {59, 0.3}});
    static const Profile inward({{0, 0}, {14, 4.5}, {29.5, 0}, {45, -4.5}, {59, 0}});
    static const Profile inwardDown({{0, 0}, {33, 1}, {76, 0}});
    return {inward(i) * inwardDown(j), bands(j) * bandsAcross(i)};
}

VertexTable buildPositions(MeshShape shape)
{
    VertexTable table;
    table.reserve(2 * vertexCount);
    for (const Node& n : vertexNodes()) {
        const Displacement d = displacement(shape, n.column, n.row);
        const auto p = clipPosition(n.column, n.row, d.dx, d.dy);
        table.insert(table.end(), p.begin(), p.end());
    }
    return table;
}

} // namespace

Displacement displacement(MeshShape shape, int column, int row)
{
    switch (shape) {
    case MeshShape::Identity:
        return {};
    case MeshShape::FishEye:
        return fishEye(column, row);
    case MeshShape::BigNose:
        return bigNose(column, row);
    case MeshShape::Puppy:
        return puppy(column, row);
    case MeshShape::Bobble:
        return bobble(column, row);
    case MeshShape::Hammerhead:
        return hammerhead(column, row);
    case MeshShape::Egg:
        return egg(column, row);
    case MeshShape::FishHead:
        return fishHead(column, row);
    case MeshShape::Brain:
        return brain(column, row);
    }
    return {};
}

const VertexTable& positions(MeshShape shape)
{
    // One lazily built table per shape; static locals make the first build
    // safe under concurrent first use.
    switch (shape) {
    case MeshShape::Identity:
        return identityPositions();
    case MeshShape::FishEye: {
        static const VertexTable t = buildPositions(shape);
        return t;
    }
    case MeshShape::BigNose: {
        static const VertexTable t = buildPositions(shape);
        return t;
    }
    case MeshShape::Puppy: {
        static const VertexTable t = buildPositions(shape);
        return t;
    }
    case MeshShape::Bobble: {
        static const VertexTable t = buildPositions(shape);
        return t;
    }
    case MeshShape::Hammerhead: {
        static const VertexTable t = buildPositions(shape);
        return t;
    }
    case MeshShape::Egg: {
        static const VertexTable t = buildPositions(shape);
        return t;
    }
    case MeshShape::FishHead: {
        static const VertexTable t = buildPositions(shape);
        return t;
    }
    case MeshShape::Brain: {
        static const VertexTable t = buildPositions(shape);
        return t;
    }
    }
    return identityPositions();
}

} // namespace gurnbox::mesh
