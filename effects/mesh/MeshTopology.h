#pragma once
#include <array>
#include <vector>

#include "effects/gpu/Rotation.h"

namespace gurnbox::mesh {

// The triangle mesh every mesh distortion draws: 59 × 79 square cells
// (60 × 80 nodes) over the whole output, each cell split along the diagonal
// from node (i, j+1) to node (i+1, j). Node (i, j) sits undisplaced at clip
// position (−1 + 2i/59, −1 + 2j/79); row 0 is the top row of the output.
inline constexpr int columns = 59;
inline constexpr int rows = 79;
inline constexpr int triangleCount = 2 * columns * rows;
inline constexpr int vertexCount = 3 * triangleCount;

struct Node {
    int column = 0;
    int row = 0;
};

// The node behind every vertex, in drawing order: all A triangles
// ((i, j+1), (i+1, j+1), (i+1, j)), then all B triangles ((i, j), (i, j+1),
// (i+1, j)); each set runs from row 78 up to row 0, and within a row the
// columns are visited in steps of 18 modulo 59. Later triangles cover earlier
// ones where a warp makes them overlap, so the order is part of the look.
const std::vector<Node>& vertexNodes();

// The column visited at position k of a row.
int columnAt(int k);

// A per-vertex table of (x, y) pairs, 2 × vertexCount floats.
using VertexTable = std::vector<float>;

// The undisplaced grid in clip space (the identity warp).
const VertexTable& identityPositions();

// Texture coordinates for an input rotation code: for code 2 each vertex
// samples (v, 1 − u) of its undisplaced node (u, v), for every other code
// (v, u). These are the standard mappings of codes 2 and 5, the codes a camera
// held in portrait delivers.
const VertexTable& textureCoordinatesForRotation(gpu::Rotation rotation);

// Turns a displacement in cells (up is toward row 0) into a clip position.
std::array<float, 2> clipPosition(int column, int row, double dxCells, double dyCells);

} // namespace gurnbox::mesh
