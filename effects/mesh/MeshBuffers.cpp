/*
 * Uploads the mesh to GPU buffers once: an index list that maps each drawing-order vertex to its
 * node number, and per-table arrays of node values cached by table address.
 */
#include "effects/mesh/MeshBuffers.h"

#include <map>

namespace gurnbox::mesh {
namespace {

constexpr int nodesPerRow = columns + 1;
constexpr int nodeCount = nodesPerRow * (rows + 1);
// Indices are stored as GLushort, which holds only 0 to 65535.
static_assert(nodeCount <= 65536, "node numbers must fit unsigned shorts");

int nodeNumber(const Node& n)
{
    // Row-major numbering: with 3 columns, nodesPerRow is 4 and the node at row 2, column 1 is 9.
    return n.row * nodesPerRow + n.column;
}

GLuint upload(GLenum kind, const void* data, size_t bytes)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(kind, buffer);
    glBufferData(kind, GLsizeiptr(bytes), data, GL_STATIC_DRAW);
    glBindBuffer(kind, 0);
    return buffer;
}

} // namespace

GLuint indexBuffer()
{
    static const GLuint buffer = [] {
        std::vector<GLushort> indices;
        indices.reserve(vertexCount);
        for (const Node& n : vertexNodes())
            indices.push_back(GLushort(nodeNumber(n)));
        return upload(GL_ELEMENT_ARRAY_BUFFER, indices.data(), indices.size() * sizeof(GLushort));
    }();
    return buffer;
}

GLuint nodeBuffer(const VertexTable& table)
{
    static std::map<const VertexTable*, GLuint> buffers;
    auto found = buffers.find(&table);
    if (found != buffers.end())
        return found->second;
    // Every vertex of a node carries the node's values, so any one will do.
    std::vector<float> values(2 * size_t(nodeCount), 0.0f);
    const auto& nodes = vertexNodes();
    for (size_t k = 0; k < nodes.size(); ++k) {
        const int n = nodeNumber(nodes[k]);
        // Vertex k's pair lands in node n's slot; a node shared by several vertices is written
        // several times with the same values.
        values[2 * size_t(n)] = table[2 * k];
        values[2 * size_t(n) + 1] = table[2 * k + 1];
    }
    const GLuint buffer = upload(GL_ARRAY_BUFFER, values.data(), values.size() * sizeof(float));
    buffers.emplace(&table, buffer);
    return buffer;
}

} // namespace gurnbox::mesh
