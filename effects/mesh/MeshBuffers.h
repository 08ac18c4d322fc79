#pragma once
#include <GLES2/gl2.h>

#include "effects/mesh/MeshTopology.h"

namespace gurnbox::mesh {

// The mesh kept on the GPU, so a frame uploads no vertices and each node is
// shaded once rather than once for each of its up to six triangles: the
// values of every node, and one index list in drawing order. Made on first
// use and kept for the process. Processing thread only.

// `vertexCount` unsigned shorts: the node behind each vertex, in drawing
// order (node (i, j) is number j × (columns + 1) + i).
GLuint indexBuffer();

// The values of a vertex table per node, for a table that lives and stays
// unchanged for the whole process (every table of MeshWarps and
// MeshTopology); one buffer per table.
GLuint nodeBuffer(const VertexTable& table);

} // namespace gurnbox::mesh
