// The generated mesh data checked against the shapes the distortions must
// draw: topology and drawing order, texture coordinates, and every member's
// displacement figures read back from its vertex table.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include "effects/gpu/Rotation.h"
#include "effects/mesh/MeshMembers.h"
#include "effects/mesh/MeshTopology.h"

using namespace gurnbox;
using mesh::Node;

namespace {

// A node's place in grid cells rather than clip coordinates, so an undisplaced node sits at
// (column, row).
struct Cells {
    double x = 0, y = 0;
};

// Every node's displaced position in cells, read from a vertex table; fails
// the test when two vertices of one node disagree.
std::map<std::pair<int, int>, Cells> nodePositions(const mesh::VertexTable& table)
{
    std::map<std::pair<int, int>, Cells> out;
    const auto& nodes = mesh::vertexNodes();
    // Two floats, x then y, per vertex and one vertex per entry of vertexNodes(); a node shared by
    // several triangles appears several times.
    EXPECT_EQ(table.size(), 2 * nodes.size());
    for (size_t k = 0; k < nodes.size() && 2 * k + 1 < table.size(); ++k) {
        // Maps clip range [−1, 1] onto [0, columns] and [0, rows]: clip −1 becomes cell 0 and clip
        // 1 the last grid line, so an undisplaced node lands on its own column and row.
        const Cells c{(table[2 * k] + 1.0) * mesh::columns / 2, (table[2 * k + 1] + 1.0) * mesh::rows / 2};
        // The first vertex seen for a node sets its position; later copies are only compared with
        // it, to 1e-4 cells.
        auto [it, fresh] = out.emplace(std::pair{nodes[k].column, nodes[k].row}, c);
        if (!fresh) {
            EXPECT_NEAR(it->second.x, c.x, 1e-4);
            EXPECT_NEAR(it->second.y, c.y, 1e-4);
        }
    }
    return out;
}

// A node's displacement in cells: its displaced position minus its grid place.
struct Shift {
    double dx, dy;
};

// Wraps one vertex table with its per-node positions, computed once at construction, and answers
// the questions the member tests ask: one node's shift, whether everything outside a region stays
// put, the largest shift in a region and the clip-space reach of the whole mesh.
class ShapeData {
public:
    explicit ShapeData(const mesh::VertexTable& table) : table_(table), positions_(nodePositions(table)) {}
    Shift at(int i, int j) const
    {
        // map::at throws std::out_of_range for a node the table lacks, so asking for a node off
        // the grid fails the test instead of reading zeros.
        const Cells c = positions_.at({i, j});
        return {c.x - i, c.y - j};
    }
    // Nodes for which `moved` is false must sit at their grid place.
    void expectFixedOutside(const std::function<bool(int, int)>& inside) const
    {
        for (const auto& [node, c] : positions_) {
            if (inside(node.first, node.second))
                continue;
            // ASSERT inside a void helper returns at the first misplaced node, so at most one
            // failure is reported per call.
            ASSERT_NEAR(c.x, node.first, 1e-3) << node.first << "," << node.second;
            ASSERT_NEAR(c.y, node.second, 1e-3) << node.first << "," << node.second;
        }
    }
    double largest(const std::function<double(Shift)>& measure, const std::function<bool(int, int)>& where) const
    {
        // Starts at 0, so a region with no matching node, or one where nothing moves, reports 0.
        double best = 0;
        for (const auto& [node, c] : positions_)
            if (where(node.first, node.second))
                best = std::max(best, measure({c.x - node.first, c.y - node.second}));
        return best;
    }
    // Smallest and largest clip coordinates the mesh reaches.
    std::array<float, 4> extent() const
    {
        // Ordered min x, max x, min y, max y; the ±1e9 start values are replaced by the first
        // vertex.
        std::array<float, 4> e{1e9f, -1e9f, 1e9f, -1e9f};
        for (size_t k = 0; k < table_.size(); k += 2) {
            e[0] = std::min(e[0], table_[k]);
            e[1] = std::max(e[1], table_[k]);
            e[2] = std::min(e[2], table_[k + 1]);
            e[3] = std::max(e[3], table_[k + 1]);
        }
        return e;
    }
    const mesh::VertexTable& table() const { return table_; }

private:
    // Only a reference is kept; extent() and table() read the caller's table through it.
    const mesh::VertexTable& table_;
    std::map<std::pair<int, int>, Cells> positions_;
};

// A region that selects every node, for regions and largest() queries covering the whole grid.
const auto everywhere = [](int, int) { return true; };
double absDx(Shift s)
{
    return std::abs(s.dx);
}
double absDy(Shift s)
{
    return std::abs(s.dy);
}

} // namespace

TEST(MeshTopology, DrawsAThenBTrianglesFromTheBottomRowUpInStrideOrder)
{
    const auto& nodes = mesh::vertexNodes();
    // 27966 vertices are 9322 triangles of three, two per cell of a grid of 59 by 79 cells (4661
    // cells).
    ASSERT_EQ(nodes.size(), 27966u);
    ASSERT_EQ(mesh::triangleCount, 9322);

    std::set<int> columns;
    // The first 59 stride positions must visit 59 different columns, so each row's triangles cover
    // every column once.
    for (int k = 0; k < 59; ++k)
        columns.insert(mesh::columnAt(k));
    EXPECT_EQ(columns.size(), 59u);
    // Fits column = 18 · k mod 59: position 1 is column 18.
    EXPECT_EQ(mesh::columnAt(1), 18);
    EXPECT_EQ(mesh::columnAt(4), 13); // 72 mod 59

    auto triangle = [&](int t) {
        return std::array<std::pair<int, int>, 3>{std::pair{nodes[3 * t].column, nodes[3 * t].row},
                                                  std::pair{nodes[3 * t + 1].column, nodes[3 * t + 1].row},
                                                  std::pair{nodes[3 * t + 2].column, nodes[3 * t + 2].row}};
    };
    // The first half holds the A triangles and the second the B triangles, each half walking rows
    // from 78 down to 0 and, within a row, columns in stride order.
    const int half = 4661;
    for (int t = 0; t < 2 * half; ++t) {
        const int inSet = t % half;
        // The row changes every 59 triangles: t = 60 gives inSet 60, so j = 78 − 1 = 77 and i =
        // columnAt(1) = 18.
        const int j = 78 - inSet / 59;
        const int i = mesh::columnAt(inSet % 59);
        using T = std::array<std::pair<int, int>, 3>;
        // A takes the cell's corners (i, j+1), (i+1, j+1), (i+1, j) and B takes (i, j), (i, j+1),
        // (i+1, j), so the pair splits the cell along the diagonal from (i, j+1) to (i+1, j).
        const T expected = t < half ? T{{{i, j + 1}, {i + 1, j + 1}, {i + 1, j}}} : T{{{i, j}, {i, j + 1}, {i + 1, j}}};
        ASSERT_EQ(triangle(t), expected) << "triangle " << t;
    }
}

TEST(MeshTopology, TextureCoordinatesAreTheStandardCode2And5Mappings)
{
    const auto& nodes = mesh::vertexNodes();
    // Only two tables exist: the one for RotateRight and one other returned for every remaining
    // code, compared here by address.
    const auto& rotated = mesh::textureCoordinatesForRotation(gpu::Rotation::RotateRight);
    for (int code : {0, 1, 3, 4, 5, 6, 7})
        EXPECT_EQ(&mesh::textureCoordinatesForRotation(gpu::Rotation(code)),
                  &mesh::textureCoordinatesForRotation(gpu::Rotation::RotateRightFlipVertical));
    // Fetched through Rotation::None yet checked against the code-5 coordinates, because every
    // code but 2 shares that table.
    const auto& other = mesh::textureCoordinatesForRotation(gpu::Rotation::None);
    ASSERT_EQ(rotated.size(), 2 * nodes.size());
    for (size_t k = 0; k < nodes.size(); ++k) {
        // Normalised grid place: column over 59 and row over 79, so node (59, 79) is (1, 1).
        const double u = nodes[k].column / 59.0, v = nodes[k].row / 79.0;
        const QPointF code2 = gpu::textureCoordinate(u, v, gpu::Rotation::RotateRight);
        const QPointF code5 = gpu::textureCoordinate(u, v, gpu::Rotation::RotateRightFlipVertical);
        ASSERT_NEAR(rotated[2 * k], code2.x(), 1e-6);
        ASSERT_NEAR(rotated[2 * k + 1], code2.y(), 1e-6);
        ASSERT_NEAR(other[2 * k], code5.x(), 1e-6);
        ASSERT_NEAR(other[2 * k + 1], code5.y(), 1e-6);
    }
}

TEST(MeshTopology, TheBaseClassDrawsTheUndisplacedGrid)
{
    ShapeData data(LFFTriangularDrawingEffect().vertexTable());
    // An always-false region makes every node count as outside, so each must sit at its grid
    // place.
    data.expectFixedOutside([](int, int) { return false; });
    // The undisplaced mesh must span the whole clip square.
    const auto e = data.extent();
    EXPECT_FLOAT_EQ(e[0], -1);
    EXPECT_FLOAT_EQ(e[1], 1);
    EXPECT_FLOAT_EQ(e[2], -1);
    EXPECT_FLOAT_EQ(e[3], 1);
}

// One displacement figure: the node, and its expected shift in cells
// (positive dy is down, away from row 0); `any` where the figure says nothing.
constexpr double any = std::numeric_limits<double>::quiet_NaN();
// A dx or dy set to any (NaN) leaves that axis unchecked.
struct Figure {
    int column, row;
    double dx, dy;
};

struct MemberCase {
    const char* name;
    std::function<mesh::VertexTable()> table;
    std::vector<Figure> figures;
    std::function<bool(int, int)> region; // nodes outside stay in place
};

class MeshMemberTable : public testing::TestWithParam<MemberCase> {};

template <class T>
std::function<mesh::VertexTable()> tableOf()
{
    // Each call builds a fresh member, so a case's table is made only when the test asks for it.
    return [] { return T().vertexTable(); };
}

// Figures are matched to a tenth of a cell.
TEST_P(MeshMemberTable, ReproducesItsDisplacementFigures)
{
    const auto& c = GetParam();
    // Kept in this local because ShapeData holds only a reference to the table.
    const auto table = c.table();
    ShapeData data(table);
    for (const Figure& f : c.figures) {
        const Shift s = data.at(f.column, f.row);
        // Positive dx moves a node toward higher columns, positive dy toward higher rows.
        if (!std::isnan(f.dx)) {
            EXPECT_NEAR(s.dx, f.dx, 0.1) << c.name << " node " << f.column << "," << f.row;
        }
        if (!std::isnan(f.dy)) {
            EXPECT_NEAR(s.dy, f.dy, 0.1) << c.name << " node " << f.column << "," << f.row;
        }
    }
    // After the figures, every node outside the member's region must be undisplaced.
    data.expectFixedOutside(c.region);
}

// No triangle turns over: the warps squeeze and stretch the picture but never
// fold it back over itself.
TEST_P(MeshMemberTable, KeepsEveryTriangleFacingTheSameWay)
{
    const auto& c = GetParam();
    const auto table = c.table();
    const auto& identity = mesh::identityPositions();
    // Twice the signed area of triangle tri, from its three vertices' x and y (six floats per
    // triangle): the cross product of its first two edges.
    auto signedArea = [](const mesh::VertexTable& t, size_t tri) {
        const float* p = &t[6 * tri];
        return (p[2] - p[0]) * (p[5] - p[1]) - (p[4] - p[0]) * (p[3] - p[1]);
    };
    for (size_t tri = 0; tri < size_t(mesh::triangleCount); ++tri)
        ASSERT_GT(signedArea(table, tri) * signedArea(identity, tri), 0) << c.name << " triangle " << tri;
}

// Each member gives single-node figures and a region beyond which nothing may move; the test names
// are the member names.
INSTANTIATE_TEST_SUITE_P(
    Members, MeshMemberTable,
    testing::Values(
        MemberCase{"LFFFishEyeTriangular",
                   tableOf<LFFFishEyeTriangular>(),
                   {{30, 30, 0, 0},
                    {35, 30, 4.9, 0},
                    {40, 30, 7.7, 0},
                    {20, 30, -7.7, 0},
                    {30, 45, 0, 7.9},
                    {30, 10, 0, -5.8},
                    {55, 30, 2.4, 0},
                    {33, 34, 4.9 * 3 / 5, 4.9 * 4 / 5}},
                   [](int i, int j) { return std::hypot(i - 30, j - 30) < 30; }},
        MemberCase{"LFFBigMouth2",
                   tableOf<LFFBigMouth2>(),
                   {{40, 30, 7.7, 0}},
                   [](int i, int j) { return std::hypot(i - 30, j - 30) < 30; }},
        MemberCase{"LFFBigNoseTriangular",
                   tableOf<LFFBigNoseTriangular>(),
                   {{36, 39, 4.2, 0}, {24, 39, -4.2, 0}, {30, 39, 0, 0}, {30, 28, 0, -2}, {30, 50, 0, 2}},
                   [](int i, int j) { return i >= 4 && i <= 56 && j <= 64; }},
        MemberCase{"Puppy",
                   tableOf<Puppy>(),
                   {{30, 0, 0, -1.4},
                    {30, 18, 0, -12.4},
                    {30, 32, 0, -5.3},
                    {30, 52, 0, 2.8},
                    {30, 56, 0, 2.8},
                    {30, 64, 0, 0}},
                   [](int i, int j) { return i >= 2 && j <= 64; }},
        MemberCase{"Bobble",
                   tableOf<Bobble>(),
                   {{29, 0, any, -4.3}, {29, 18, any, -14.7}, {29, 40, any, 0}, {29, 48, any, 3.3}},
                   everywhere},
        MemberCase{"Hammerhead",
                   tableOf<Hammerhead>(),
                   {{20, 31, -7.7, any}, {40, 31, 7.7, any}, {30, 31, 0, any}},
                   [](int i, int j) { return i >= 5 && i <= 54 && j >= 3 && j <= 75; }},
        MemberCase{"LFFEggTriangular",
                   tableOf<LFFEggTriangular>(),
                   {{44, 12, any, 16.8}, {44, 64, any, -16.0}, {43, 38, 4.3, 0}, {44, 0, 0, 0}, {44, 79, 0, 0}},
                   [](int i, int) { return i >= 2 && i <= 57; }},
        MemberCase{"LFFFishHeadTriangularEffect",
                   tableOf<LFFFishHeadTriangularEffect>(),
                   {{30, 16, 0, -6.2}, {30, 28, 0, 6.1}, {30, 52, 0, -12.8}, {30, 56, 0, -12.8}, {30, 70, 0, 0}},
                   [](int, int j) { return j <= 75; }},
        MemberCase{
            "LFFBrainTriangularEffect",
            tableOf<LFFBrainTriangularEffect>(),
            {{28, 16, any, -6.6}, {28, 32, any, 8.7}, {28, 60, any, -4.9}, {14, 33, 4.5, any}, {45, 33, -4.5, any}},
            [](int, int j) { return j <= 76; }}),
    [](const testing::TestParamInfo<MemberCase>& info) { return std::string(info.param.name); });

// Figures about a member's whole table rather than single nodes.
TEST(MeshMemberShapes, FishEyeDoublesNearTheCentreAndShiftsMostAroundThirteenCells)
{
    ShapeData data(LFFFishEyeTriangular().vertexTable());
    // r' = 9.9 at 5, 17.7 at 10, 22.9 at 15, 25.8 at 20, 27.4 at 25, in all four directions.
    const std::map<int, double> outward{{5, 9.9}, {10, 17.7}, {15, 22.9}, {20, 25.8}, {25, 27.4}};
    // Each node r cells right of, left of, below or above the centre (30, 30) must end r' from it;
    // at r = 5 that is a shift of 4.9, matching the figure for node (35, 30).
    for (const auto& [r, moved] : outward)
        for (auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const Shift s = data.at(30 + di * r, 30 + dj * r);
            EXPECT_NEAR(std::hypot(di * r + s.dx, dj * r + s.dy), moved, 0.05) << r;
        }
    // Node (31, 30) is one cell from the centre and should land about two cells out, a
    // magnification of about 2.
    const Shift nearCentre = data.at(31, 30);
    EXPECT_NEAR(1 + nearCentre.dx, 2.0, 0.2);

    double largest = 0, where = 0;
    // Scans all 60 by 80 nodes; at() would throw for any node missing from the table.
    for (int i = 0; i < 60; ++i)
        for (int j = 0; j < 80; ++j) {
            const Shift s = data.at(i, j);
            if (std::hypot(s.dx, s.dy) > largest) {
                largest = std::hypot(s.dx, s.dy);
                where = std::hypot(i - 30, j - 30);
            }
        }
    // The largest shift is about 8.1 cells, reached about 13 cells from the centre.
    EXPECT_NEAR(largest, 8.1, 0.1);
    EXPECT_NEAR(where, 13, 1.0);
}

TEST(MeshMemberShapes, BigMouthDrawsTheFishEyeTableValueForValue)
{
    // Vector equality: every float of both tables must match.
    EXPECT_EQ(LFFBigMouth2().vertexTable(), LFFFishEyeTriangular().vertexTable());
}

TEST(MeshMemberShapes, LargestSideAndVerticalShiftsMatchTheirFigures)
{
    // Returns a region predicate that selects only row r.
    auto row = [](int r) { return [r](int, int j) { return j == r; }; };
    // The largest sideways shift on row 39 matches the ±4.2 figures at columns 36 and 24.
    EXPECT_NEAR(ShapeData(LFFBigNoseTriangular().vertexTable()).largest(absDx, row(39)), 4.2, 0.05);
    EXPECT_NEAR(ShapeData(LFFBigNoseTriangular().vertexTable()).largest(absDy, everywhere), 2.0, 0.3);
    EXPECT_NEAR(ShapeData(Puppy().vertexTable()).largest(absDx, everywhere), 2.2, 0.05);
    EXPECT_NEAR(ShapeData(Bobble().vertexTable()).largest(absDx, everywhere), 5.5, 0.05);
    EXPECT_NEAR(ShapeData(Hammerhead().vertexTable()).largest(absDx, row(31)), 7.7, 0.05);
    EXPECT_NEAR(ShapeData(Hammerhead().vertexTable()).largest(absDy, everywhere), 5.0, 0.05);
    // Hammerhead moves nodes vertically only within rows 24 to 60.
    EXPECT_LT(ShapeData(Hammerhead().vertexTable()).largest(absDy, [](int, int j) { return j < 24 || j > 60; }), 1e-4);
    EXPECT_NEAR(ShapeData(LFFEggTriangular().vertexTable()).largest(absDx, everywhere), 4.3, 0.05);
    EXPECT_NEAR(ShapeData(LFFBrainTriangularEffect().vertexTable()).largest(absDx, row(33)), 4.5, 0.05);
    // The largest vertical shift down column 28 is 8.7, the figure at (28, 32).
    EXPECT_NEAR(ShapeData(LFFBrainTriangularEffect().vertexTable()).largest(absDy, [](int i, int) { return i == 28; }),
                8.7, 0.05);
}

TEST(MeshMemberShapes, PuppyAndBrainDrawTheSidesTowardTheMiddle)
{
    ShapeData puppy(Puppy().vertexTable());
    ShapeData brain(LFFBrainTriangularEffect().vertexTable());
    // At rows 5 and 18, column 15 moves right and column 45 left by more than a cell, while column
    // 30 stays within 1e-4 cells.
    for (int j : {5, 18}) {
        EXPECT_GT(puppy.at(15, j).dx, 1.0);
        EXPECT_LT(puppy.at(45, j).dx, -1.0);
        EXPECT_NEAR(puppy.at(30, j).dx, 0, 1e-4);
    }
    EXPECT_GT(brain.at(10, 33).dx, 1.0);
    EXPECT_LT(brain.at(50, 33).dx, -1.0);
}

TEST(MeshMemberShapes, EggSqueezesTheMiddleBandIntoRows29To48)
{
    ShapeData egg(LFFEggTriangular().vertexTable());
    // Row 12 moves about 16.8 cells down to row 29 and row 64 moves 16 cells up to row 48, so rows
    // 12 to 64 fit between 29 and 48.
    EXPECT_NEAR(12 + egg.at(44, 12).dy, 29, 0.3);
    EXPECT_NEAR(64 + egg.at(44, 64).dy, 48, 0.1);
    // Content above row 38 moves down, below it up.
    for (int j = 1; j < 38; ++j)
        EXPECT_GT(egg.at(30, j).dy, 0) << j;
    // Rows 38, 0 and 79 are left out of both loops, since the strict sign checks allow no row with
    // zero shift.
    for (int j = 39; j < 79; ++j)
        EXPECT_LT(egg.at(30, j).dy, 0) << j;
}

TEST(MeshMemberShapes, BobbleReachesAboutATenthPastTheLeftRightAndTopEdges)
{
    const auto e = ShapeData(Bobble().vertexTable()).extent();
    EXPECT_NEAR(e[0], -1.12, 0.01);
    EXPECT_NEAR(e[1], 1.12, 0.01);
    // Node (29, 0) alone, moved up 4.3 cells, reaches about clip −1 − 2 · 4.3/79 ≈ −1.11, hence
    // the wider tolerance here.
    EXPECT_NEAR(e[2], -1.12, 0.015);
    EXPECT_NEAR(e[3], 1.0, 0.01) << "the bottom edge stays put";
}
