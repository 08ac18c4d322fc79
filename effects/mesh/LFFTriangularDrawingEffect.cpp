/*
 * Draws the input texture on a triangle mesh, with the frame's center, size and turn exposed as
 * properties over one lock-guarded MeshFrame. When the frame is not the whole picture, drawInFrame
 * builds vertices on the CPU. Otherwise the mesh is drawn from GPU buffers indexed per node and
 * cached per table. Either way drawMesh sizes the output, binds the first input's texture and
 * renders triangles; targets are then told of the new frame.
 */
#include "effects/mesh/LFFTriangularDrawingEffect.h"

#include "effects/gpu/FilterGroup.h"
#include "effects/gpu/StandardShaders.h"
#include "effects/mesh/MeshBuffers.h"

namespace gurnbox {

const gpu::EffectParameters& LFFTriangularDrawingEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the frame the mesh is drawn in"),
        P::size("size", {1.0, 1.0}, {0.1, 0.1}, {2.0, 2.0},
                "width and height of that frame as shares of the picture's; outside it nothing moves"),
        P::number("turn", 0.0, -3.14159, 3.14159, "turn of that frame about its middle, in radians, clockwise"),
    };
    return list;
}

LFFTriangularDrawingEffect::LFFTriangularDrawingEffect() : ShaderFilter(gpu::shaders::passthroughFragment)
{
    // Each property is one member of the frame.
    auto declareFrameMember = [this](const char* name, auto member) {
        declareProperty(
            name,
            [this, member](const QVariant& value) {
                mesh::MeshFrame changed = frame();
                changed.*member = value.value<std::remove_reference_t<decltype(changed.*member)>>();
                setFrame(changed);
            },
            [this, member] { return QVariant::fromValue(frame().*member); });
    };
    declareFrameMember("center", &mesh::MeshFrame::center);
    declareFrameMember("size", &mesh::MeshFrame::size);
    declareFrameMember("turn", &mesh::MeshFrame::turn);
    applyDefaults(parameters());
}

mesh::MeshFrame LFFTriangularDrawingEffect::frame() const
{
    std::lock_guard lock(frameMutex_);
    return frame_;
}

void LFFTriangularDrawingEffect::setFrame(const mesh::MeshFrame& frame)
{
    std::lock_guard lock(frameMutex_);
    frame_ = frame;
}

const mesh::VertexTable& LFFTriangularDrawingEffect::vertexTable() const
{
    return mesh::identityPositions();
}

void LFFTriangularDrawingEffect::newFrame(gpu::FrameTime time)
{
    // A true result means the frame was already drawn, so only the whole-picture case falls
    // through to the buffered draw.
    if (drawInFrame(vertexTable(), textureCoordinatesForRotation(inputRotation_))) {
        informTargetsAboutNewFrame(time);
        return;
    }
    // Both tables live for the process: drawn from buffers made once.
    Pass pass;
    // nodeBuffer caches by table address, so each table is uploaded only on its first frame.
    pass.vertexBuffer = mesh::nodeBuffer(vertexTable());
    pass.textureCoordinateBuffer = mesh::nodeBuffer(textureCoordinatesForRotation(inputRotation_));
    pass.indexBuffer = mesh::indexBuffer();
    pass.vertexCount = mesh::vertexCount;
    drawMesh(pass);
    informTargetsAboutNewFrame(time);
}

void LFFTriangularDrawingEffect::renderToTexture(const float* vertices, const float* textureCoordinates)
{
    Pass pass;
    pass.vertices = vertices;
    pass.textureCoordinates = textureCoordinates;
    pass.vertexCount = mesh::vertexCount;
    drawMesh(pass);
}

bool LFFTriangularDrawingEffect::drawInFrame(const mesh::VertexTable& positions,
                                             const mesh::VertexTable& textureCoordinates)
{
    const mesh::MeshFrame inFrame = frame();
    if (inFrame.isWholePicture())
        return false;
    const mesh::FramedMesh framed = mesh::framedMesh(positions, textureCoordinates, inFrame, frameToDraw());
    Pass pass;
    pass.vertices = framed.positions.data();
    pass.textureCoordinates = framed.textureCoordinates.data();
    pass.vertexCount = framed.vertexCount();
    drawMesh(pass);
    return true;
}

void LFFTriangularDrawingEffect::drawMesh(Pass pass)
{
    const QSize size = frameToDraw();
    // An empty drawing size draws nothing and leaves the output framebuffer unchanged.
    if (size.isEmpty())
        return;
    auto target = prepareOutput(size);
    pass.program = program_.get();
    pass.uniforms = &uniforms_;
    pass.texture = firstInput_->texture();
    pass.mode = GL_TRIANGLES;
    renderPass(pass, *target);
    setOutputFramebuffer(std::move(target));
}

bool drawsThroughMesh(const gpu::GpuFilterPtr& instance)
{
    // A group counts when any of its initial filters draws through a mesh; the check recurses, so
    // nested groups count too.
    if (std::dynamic_pointer_cast<LFFTriangularDrawingEffect>(instance))
        return true;
    if (auto group = std::dynamic_pointer_cast<gpu::FilterGroup>(instance))
        for (const auto& first : group->initialFilters())
            if (drawsThroughMesh(first))
                return true;
    return false;
}

} // namespace gurnbox
