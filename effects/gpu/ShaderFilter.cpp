/*
 * Implements the single-input filter. Its program is fetched on the GPU context at construction,
 * and uniform values wait in a UniformSet until the next draw. Each frame arriving at location 0
 * is drawn over the full-frame quad, with texture coordinates for the input's rotation, and is
 * then announced to the targets. prepareOutput reuses the last output framebuffer when it still
 * fits and can cut the frame down to an output window. renderPass issues the GL calls, and
 * subclasses build their own render steps from it.
 */
#include "effects/gpu/ShaderFilter.h"

#include "effects/gpu/GpuContext.h"
#include "effects/gpu/StandardShaders.h"

namespace gurnbox::gpu {

ShaderFilter::ShaderFilter(const std::string& fragmentShader) : ShaderFilter(shaders::vertex, fragmentShader) {}

ShaderFilter::ShaderFilter(const std::string& vertexShader, const std::string& fragmentShader)
{
    auto& context = GpuContext::shared();
    // The program is built synchronously on the context; with no GPU available program_ stays null
    // and isValid is false.
    context.runSync([&] {
        if (context.isAvailable())
            program_ = context.programs().program(vertexShader, fragmentShader);
    });
    // renderPass binds the first input to texture unit 2, so the sampler uniform is pointed there.
    setInt(uniformLocation("inputImageTexture"), 2);
}

ShaderFilter::~ShaderFilter() = default;

GLint ShaderFilter::uniformLocation(const char* name) const
{
    GLint location = -1;
    // The lookup runs on the context; without a valid program the result stays -1.
    if (isValid())
        GpuContext::shared().runSync([&] { location = program_->uniform(name); });
    return location;
}

void ShaderFilter::setFloat(GLint location, double value)
{
    // Stored as a float, the type of a GLSL float uniform; it is loaded when the next pass runs.
    uniforms_.set(location, float(value));
}
void ShaderFilter::setInt(GLint location, int value)
{
    uniforms_.set(location, value);
}
void ShaderFilter::setPoint(GLint location, QPointF v)
{
    uniforms_.set(location, std::array<float, 2>{float(v.x()), float(v.y())});
}
void ShaderFilter::setSize(GLint location, QSizeF v)
{
    uniforms_.set(location, std::array<float, 2>{float(v.width()), float(v.height())});
}
void ShaderFilter::setVec3(GLint location, std::array<float, 3> v)
{
    uniforms_.set(location, v);
}
void ShaderFilter::setVec4(GLint location, std::array<float, 4> v)
{
    uniforms_.set(location, v);
}
void ShaderFilter::setMatrix3(GLint location, const std::array<float, 9>& v)
{
    uniforms_.set(location, v);
}
void ShaderFilter::setMatrix4(GLint location, const std::array<float, 16>& v)
{
    uniforms_.set(location, v);
}
void ShaderFilter::setFloatArray(GLint location, std::vector<float> v)
{
    uniforms_.set(location, std::move(v));
}

void ShaderFilter::setBackgroundColor(float red, float green, float blue, float alpha)
{
    background_ = {red, green, blue, alpha};
}

QSize ShaderFilter::inputSize() const
{
    return firstInput_ ? firstInput_->size() : QSize();
}

QSize ShaderFilter::outputFrameSize() const
{
    // A forced size wins over the input size, whatever the rotation.
    if (forcedSize_.isValid())
        return forcedSize_;
    // With no input this is an empty QSize, transposed or not.
    return rotatedSize(inputSize(), inputRotation_);
}

QSize ShaderFilter::frameToDraw() const
{
    // An empty size makes the render steps skip drawing, so the output framebuffer is not
    // replaced.
    if (preventRendering_ || !isValid() || !firstInput_)
        return {};
    return outputFrameSize();
}

void ShaderFilter::setInputFramebuffer(FramebufferPtr framebuffer, int index)
{
    // Other locations are ignored here; TwoInputFilter takes location 1 itself.
    if (index == 0)
        firstInput_ = std::move(framebuffer);
}

void ShaderFilter::setInputRotation(Rotation rotation, int index)
{
    if (index != 0)
        return;
    inputRotation_ = rotation;
    onInputRotationChanged(rotation);
}

void ShaderFilter::newFrameReady(FrameTime time, int index)
{
    // Only location 0 triggers a render.
    if (index == 0)
        newFrame(time);
}

void ShaderFilter::newFrame(FrameTime time)
{
    // Computed per frame, so a rotation change takes effect on the next frame.
    const auto coordinates = quadTextureCoordinates(inputRotation_);
    renderToTexture(quadVertices().data(), coordinates.data());
    informTargetsAboutNewFrame(time);
}

FramebufferPtr ShaderFilter::prepareOutput(QSize size, bool mayWindow)
{
    // The window is clipped to the frame; with mayWindow false, or a window outside the frame,
    // part is empty and the whole frame is drawn.
    const QRect part = mayWindow ? outputWindow_ & QRect(QPoint(0, 0), size) : QRect();
    // A window covering the whole frame counts as no window. E.g. a 1000x800 frame with window
    // (200, 100, 400, 300) gives a 400x300 target.
    const bool windowed = !part.isEmpty() && part.size() != size;
    const QSize targetSize = windowed ? part.size() : size;
    FramebufferPtr target = output_;
    // A pooled framebuffer is fetched when the kept one is missing, has the wrong size, or is not
    // a render target.
    if (!target || target->size() != targetSize || !target->isRenderTarget())
        target = GpuContext::shared().framebuffers().fetch(targetSize);
    // Rows of a framebuffer run from the top of the frame, so the part's
    // offset moves the viewport as it is.
    windowTarget_ = windowed ? target.get() : nullptr;
    // With that example the viewport is (-200, -100, 1000, 800): the whole frame is drawn,
    // shifted, so that only the window's pixels land in the target.
    windowViewport_ = QRect(-part.topLeft(), size);
    return target;
}

void ShaderFilter::renderToTexture(const float* vertices, const float* textureCoordinates)
{
    const QSize size = frameToDraw();
    if (size.isEmpty())
        return;
    auto target = prepareOutput(size);
    // texture2 stays 0 here, so unit 3 is left without a texture.
    renderPass({program_.get(), &uniforms_, firstInput_->texture(), vertices, textureCoordinates}, *target);
    setOutputFramebuffer(std::move(target));
}

void ShaderFilter::renderPass(const Pass& pass, const Framebuffer& target) const
{
    target.activate();
    // Only the framebuffer prepareOutput gave out for a window gets the shifted viewport; any
    // other target is drawn with the viewport activate leaves.
    if (&target == windowTarget_)
        glViewport(windowViewport_.x(), windowViewport_.y(), windowViewport_.width(), windowViewport_.height());
    glClearColor(background_[0], background_[1], background_[2], background_[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    pass.program->use();
    pass.uniforms->load();

    // Units 2 and 3 match the sampler values the constructors set; a texture2 of 0 leaves unit 3
    // unbound.
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, pass.texture);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, pass.texture2);

    // With a buffer bound, the pointer is an offset into it, which is 0; with buffer 0 the client
    // array is read directly.
    auto attribute = [](GLuint index, GLuint buffer, const float* values) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, 2, GL_FLOAT, GL_FALSE, 0, buffer ? nullptr : values);
    };
    attribute(0, pass.vertexBuffer, pass.vertices);
    attribute(1, pass.textureCoordinateBuffer, pass.textureCoordinates);
    if (pass.textureCoordinates2)
        attribute(2, 0, pass.textureCoordinates2);
    // Unbound so that a later draw from client arrays is not read as offsets into this buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (pass.indexBuffer) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass.indexBuffer);
        // vertexCount unsigned-short indices are read from the bound index buffer.
        glDrawElements(pass.mode, pass.vertexCount, GL_UNSIGNED_SHORT, nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    } else {
        glDrawArrays(pass.mode, 0, pass.vertexCount);
    }
    // Attribute 2 is disabled again so that a later program without it does not keep an enabled
    // array that points at this call's memory.
    if (pass.textureCoordinates2)
        glDisableVertexAttribArray(2);
    // Both units are left unbound after the draw.
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace gurnbox::gpu
