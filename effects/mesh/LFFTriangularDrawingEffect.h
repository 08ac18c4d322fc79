#pragma once
#include <mutex>

#include "effects/gpu/EffectParameter.h"
#include "effects/gpu/ShaderFilter.h"
#include "effects/mesh/MeshFrame.h"
#include "effects/mesh/MeshTopology.h"

namespace gurnbox {

// A face distortion drawn as the input texture on a fixed triangle mesh
// whose nodes were displaced ahead of time. Members differ only in their
// vertex table; this class itself draws the undisplaced grid, which gives
// exactly the framework's standard picture for rotation code 2.
//
// Only codes 2 (back camera in portrait) have their own texture coordinates;
// every other code, a still picture's 0 included, samples the input with
// rows and columns exchanged.
//
// The mesh fills the whole picture unless its frame (`center`, `size`,
// `turn`) says otherwise; then it is drawn in that turned rectangle and the
// rest of the picture stays as it is.
class LFFTriangularDrawingEffect : public gpu::ShaderFilter {
public:
    LFFTriangularDrawingEffect();

    static const gpu::EffectParameters& parameters();
    mesh::MeshFrame frame() const;
    void setFrame(const mesh::MeshFrame& frame);

    static const mesh::VertexTable& textureCoordinatesForRotation(gpu::Rotation rotation)
    {
        return mesh::textureCoordinatesForRotation(rotation);
    }
    // The member's clip-space positions, one pair per mesh vertex; the
    // table must live and stay unchanged for the whole process.
    virtual const mesh::VertexTable& vertexTable() const;

protected:
    void newFrame(gpu::FrameTime time) override;
    // One triangle-list draw of the whole mesh, cleared to the background
    // first, from per-vertex tables.
    void renderToTexture(const float* vertices, const float* textureCoordinates) override;
    // Draws the mesh of these tables in the frame; false (nothing drawn) when
    // the frame is the whole picture.
    bool drawInFrame(const mesh::VertexTable& positions, const mesh::VertexTable& textureCoordinates);

private:
    // The draw itself, from the vertices `pass` names.
    void drawMesh(Pass pass);

    // Set on the caller's thread, read on the processing thread.
    mutable std::mutex frameMutex_;
    mesh::MeshFrame frame_;
};

// Whether an effect instance draws through a mesh: a mesh effect, or a group
// that starts with one (the zoomed groups, a chain of instances). Such an
// effect wants its pictures as a portrait camera delivers them (rotation
// code 2 or 5).
bool drawsThroughMesh(const gpu::GpuFilterPtr& instance);

} // namespace gurnbox
