#include "effects/mesh/LFFTriangularDrawingEffect.h"

#include "effects/gpu/StandardShaders.h"

namespace gurnbox {

LFFTriangularDrawingEffect::LFFTriangularDrawingEffect() : ShaderFilter(gpu::shaders::passthroughFragment) {}

const mesh::VertexTable& LFFTriangularDrawingEffect::vertexTable() const
{
    return mesh::identityPositions();
}

void LFFTriangularDrawingEffect::newFrame(gpu::FrameTime time)
{
    renderToTexture(vertexTable().data(), textureCoordinatesForRotation(inputRotation_).data());
    informTargetsAboutNewFrame(time);
}

void LFFTriangularDrawingEffect::renderToTexture(const float* vertices, const float* textureCoordinates)
{
    if (preventRendering_ || !isValid() || !firstInput_)
        return;
    const QSize size = outputFrameSize();
    if (size.isEmpty())
        return;
    auto target = prepareOutput(size);
    Pass pass{program_.get(), &uniforms_, firstInput_->texture(), vertices, textureCoordinates};
    pass.mode = GL_TRIANGLES;
    pass.vertexCount = mesh::vertexCount;
    renderPass(pass, *target);
    setOutputFramebuffer(std::move(target));
}

} // namespace gurnbox
