#pragma once
#include "effects/mesh/MeshTopology.h"

namespace gurnbox::mesh {

// The shapes the mesh distortions draw. Each is a displacement of the mesh
// nodes; the picture content a node samples moves with it.
enum class MeshShape {
    Identity,
    FishEye,
    BigNose,
    Puppy,
    Bobble,
    Hammerhead,
    Egg,
    FishHead,
    Brain
};

// How far node (column, row) moves, in cells (one cell is 1/59 of the width
// or 1/79 of the height); positive dy moves down, away from row 0.
struct Displacement {
    double dx = 0;
    double dy = 0;
};
Displacement displacement(MeshShape shape, int column, int row);

// The shape's clip-space vertex table in drawing order. Computed once per
// process on first use and shared by every instance and frame.
const VertexTable& positions(MeshShape shape);

} // namespace gurnbox::mesh
