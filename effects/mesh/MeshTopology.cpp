/*
 * Defines the grid's triangle list, the node behind each vertex in drawing order, built once. From
 * it come the identity clip positions and the two texture coordinate tables.
 */
#include "effects/mesh/MeshTopology.h"

namespace gurnbox::mesh {
namespace {

std::vector<Node> buildVertexNodes()
{
    std::vector<Node> nodes;
    nodes.reserve(vertexCount);
    // Rows run from top to bottom twice: the first pass emits each cell's triangle holding corner
    // (i+1, j+1), the second its triangle holding (i, j).
    for (int set = 0; set < 2; ++set) {
        for (int j = rows - 1; j >= 0; --j) {
            for (int k = 0; k < columns; ++k) {
                const int i = columnAt(k);
                if (set == 0)
                    nodes.insert(nodes.end(), {{i, j + 1}, {i + 1, j + 1}, {i + 1, j}});
                else
                    nodes.insert(nodes.end(), {{i, j}, {i, j + 1}, {i + 1, j}});
            }
        }
    }
    return nodes;
}

VertexTable buildTextureCoordinates(bool rotatedRight)
{
    VertexTable table;
    table.reserve(2 * vertexCount);
    for (const Node& n : vertexNodes()) {
        const float a = float(n.column) / columns;
        const float b = float(n.row) / rows;
        // Rows go to the first coordinate and columns to the second, exchanging the axes;
        // RotateRight also mirrors the columns.
        table.push_back(b);
        table.push_back(rotatedRight ? 1.0f - a : a);
    }
    return table;
}

} // namespace

int columnAt(int k)
{
    // Steps through columns by 18 modulo the column count; with 25 columns, k = 0, 1, 2 give 0, 18
    // and 11.
    return (18 * k) % columns;
}

const std::vector<Node>& vertexNodes()
{
    static const std::vector<Node> nodes = buildVertexNodes();
    return nodes;
}

std::array<float, 2> clipPosition(int column, int row, double dxCells, double dyCells)
{
    // Column 0 maps to −1 and column `columns` to 1; the cell offsets move a point within its
    // cell.
    return {float(-1.0 + 2.0 * (column + dxCells) / columns), float(-1.0 + 2.0 * (row + dyCells) / rows)};
}

const VertexTable& identityPositions()
{
    static const VertexTable table = [] {
        VertexTable t;
        t.reserve(2 * vertexCount);
        for (const Node& n : vertexNodes()) {
            const auto p = clipPosition(n.column, n.row, 0, 0);
            t.insert(t.end(), p.begin(), p.end());
        }
        return t;
    }();
    return table;
}

const VertexTable& textureCoordinatesForRotation(gpu::Rotation rotation)
{
    static const VertexTable rotatedRight = buildTextureCoordinates(true);
    static const VertexTable other = buildTextureCoordinates(false);
    return rotation == gpu::Rotation::RotateRight ? rotatedRight : other;
}

} // namespace gurnbox::mesh
