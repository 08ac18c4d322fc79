/*
 * Keeps one process-wide pair of bulge tables behind a mutex, built lazily from the brain shape
 * for the input rotation. Each frame is drawn with those tables, inside the mesh frame or over the
 * whole picture, and is then passed on to targets.
 */
#include "effects/mesh/LFFBulgeEffect.h"

#include <mutex>
#include <optional>

#include "effects/mesh/MeshWarps.h"

namespace gurnbox {
namespace {

struct BulgeTables {
    std::mutex mutex;
    std::optional<gpu::Rotation> builtFor;
    mesh::VertexTable positions;
    mesh::VertexTable textureCoordinates;
    quint64 builds = 0;

    void buildFor(gpu::Rotation rotation)
    {
        positions = mesh::positions(mesh::MeshShape::Brain);
        // Odd entries are y values, since tables hold x, y pairs; negating them turns the shape
        // upside down.
        for (size_t k = 1; k < positions.size(); k += 2)
            positions[k] = -positions[k];
        textureCoordinates = mesh::textureCoordinatesForRotation(rotation);
        // Even entries are the first texture coordinate, so 0.2 becomes 0.8.
        for (size_t k = 0; k < textureCoordinates.size(); k += 2)
            textureCoordinates[k] = 1.0f - textureCoordinates[k];
        builtFor = rotation;
        ++builds;
    }
};

BulgeTables& shared()
{
    static BulgeTables tables;
    return tables;
}

} // namespace

quint64 LFFBulgeEffect::tableBuilds()
{
    auto& tables = shared();
    std::lock_guard lock(tables.mutex);
    return tables.builds;
}

void LFFBulgeEffect::newFrame(gpu::FrameTime time)
{
    auto& tables = shared();
    {
        // Frames render on the one processing thread; the lock only keeps
        // tableBuilds() readers honest.
        std::lock_guard lock(tables.mutex);
        // An empty optional never equals a rotation, so the first frame always builds the tables.
        if (tables.builtFor != inputRotation_)
            tables.buildFor(inputRotation_);
        if (!drawInFrame(tables.positions, tables.textureCoordinates))
            renderToTexture(tables.positions.data(), tables.textureCoordinates.data());
    }
    informTargetsAboutNewFrame(time);
}

} // namespace gurnbox
