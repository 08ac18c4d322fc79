#include "effects/mesh/LFFTriangularDrawingEffect.h"

#include "effects/gpu/FilterGroup.h"
#include "effects/gpu/StandardShaders.h"
#include "effects/mesh/MeshBuffers.h"

namespace gurnbox {

LFFTriangularDrawingEffect::LFFTriangularDrawingEffect() : ShaderFilter(gpu::shaders::passthroughFragment) {}

const mesh::VertexTable& LFFTriangularDrawingEffect::vertexTable() const
{
    return mesh::identityPositions();
}

void LFFTriangularDrawingEffect::newFrame(gpu::FrameTime time)
{
    // Both tables live for the process: drawn from buffers made once.
    Pass pass;
    pass.vertexBuffer = mesh::nodeBuffer(vertexTable());
    pass.textureCoordinateBuffer = mesh::nodeBuffer(textureCoordinatesForRotation(inputRotation_));
    pass.indexBuffer = mesh::indexBuffer();
    drawMesh(pass);
    informTargetsAboutNewFrame(time);
}

void LFFTriangularDrawingEffect::renderToTexture(const float* vertices, const float* textureCoordinates)
{
    Pass pass;
    pass.vertices = vertices;
    pass.textureCoordinates = textureCoordinates;
    drawMesh(pass);
}

void LFFTriangularDrawingEffect::drawMesh(Pass pass)
{
    const QSize size = frameToDraw();
    if (size.isEmpty())
        return;
    auto target = prepareOutput(size);
    pass.program = program_.get();
    pass.uniforms = &uniforms_;
    pass.texture = firstInput_->texture();
    pass.mode = GL_TRIANGLES;
    pass.vertexCount = mesh::vertexCount;
    renderPass(pass, *target);
    setOutputFramebuffer(std::move(target));
}

bool drawsThroughMesh(const gpu::GpuFilterPtr& instance)
{
    if (std::dynamic_pointer_cast<LFFTriangularDrawingEffect>(instance))
        return true;
    if (auto group = std::dynamic_pointer_cast<gpu::FilterGroup>(instance))
        for (const auto& first : group->initialFilters())
            if (std::dynamic_pointer_cast<LFFTriangularDrawingEffect>(first))
                return true;
    return false;
}

} // namespace gurnbox
