#pragma once
#include <QPointF>
#include <QSizeF>
#include <array>
#include <string>

#include "effects/gpu/GlProgram.h"
#include "effects/gpu/GpuNode.h"
#include "effects/gpu/PixelScale.h"
#include "effects/gpu/Uniforms.h"

namespace gurnbox::gpu {

// The single-input shader filter: a fragment shader that reads the input
// texture ("inputImageTexture") at the interpolated "textureCoordinate",
// drawn over a full-frame quad.
//
// Subclasses may replace the new-frame step (newFrame) and the render step
// (renderToTexture); renderPass and the input accessors are the pieces to
// build them from.
class ShaderFilter : public GpuFilter {
public:
    explicit ShaderFilter(const std::string& fragmentShader);
    ShaderFilter(const std::string& vertexShader, const std::string& fragmentShader);
    ~ShaderFilter() override;

    bool isValid() const { return program_ && program_->isValid(); }

    // Uniform lookup by name (-1 when the shader has no such uniform).
    GLint uniformLocation(const char* name) const;
    // Values take effect at the next frame.
    void setFloat(GLint location, double value);
    void setInt(GLint location, int value);
    void setPoint(GLint location, QPointF value);
    void setSize(GLint location, QSizeF value);
    void setVec3(GLint location, std::array<float, 3> value);
    void setVec4(GLint location, std::array<float, 4> value);
    void setMatrix3(GLint location, const std::array<float, 9>& value);
    void setMatrix4(GLint location, const std::array<float, 16>& value);
    void setFloatArray(GLint location, std::vector<float> values);
    void setFloat(const char* name, double value) { setFloat(uniformLocation(name), value); }

    Rotation inputRotation() const { return inputRotation_; }
    QSize inputSize() const;
    // The size the next frame renders at: forced, else the rotated input size.
    virtual QSize outputFrameSize() const;
    // The size this frame draws at, or an empty size when there is nothing
    // to draw: rendering prevented, no program, or no input yet.
    QSize frameToDraw() const;

    // The frame size this filter's pixel-sized parameters were tuned for;
    // subclasses with such parameters scale them by pixelScaleFactor().
    void setPixelScale(PixelScale scale) { pixelScale_ = scale; }
    const PixelScale& pixelScale() const { return pixelScale_; }
    double pixelScaleFactor() const { return pixelScale_.factorFor(outputFrameSize()); }

    void setBackgroundColor(float red, float green, float blue, float alpha);
    void setPreventRendering(bool prevent) { preventRendering_ = prevent; }
    bool preventsRendering() const { return preventRendering_; }

    // GpuInput
    void setInputFramebuffer(FramebufferPtr framebuffer, int index) override;
    void setInputRotation(Rotation rotation, int index) override;
    void newFrameReady(FrameTime time, int index) override;

protected:
    // Called after the framework recorded a new input rotation.
    virtual void onInputRotationChanged(Rotation rotation) {}
    // New-frame step: render the full-frame quad with the standard texture
    // coordinates for the input rotation, then tell the targets.
    virtual void newFrame(FrameTime time);
    // Render step: draws the quad (4 vertices as a strip) from the first
    // input into the output framebuffer.
    virtual void renderToTexture(const float* vertices, const float* textureCoordinates);

    // One draw: activates `program` with `uniforms`, binds `target` and clears
    // it to the background, binds `texture` on unit 2 (and `texture2` on unit 3
    // when given), points the attributes at the arrays and draws.
    struct Pass {
        const GlProgram* program = nullptr;
        const UniformSet* uniforms = nullptr;
        GLuint texture = 0;
        const float* vertices = nullptr;
        const float* textureCoordinates = nullptr;
        GLuint texture2 = 0;
        const float* textureCoordinates2 = nullptr;
        GLenum mode = GL_TRIANGLE_STRIP;
        GLsizei vertexCount = 4;
        // Vertex buffers in place of the two first arrays, and an index
        // buffer of unsigned shorts: `vertexCount` indices into them.
        GLuint vertexBuffer = 0;
        GLuint textureCoordinateBuffer = 0;
        GLuint indexBuffer = 0;
    };
    void renderPass(const Pass& pass, const Framebuffer& target) const;
    // The output framebuffer for a frame of `size`: kept from the last frame
    // when its size is unchanged, else taken from the pool. With an output
    // window, it holds only the window's part of the frame, and passes
    // drawn into it draw that part; `mayWindow` false keeps the whole frame
    // (for a filter that sizes its own stages from the target).
    FramebufferPtr prepareOutput(QSize size, bool mayWindow = true);

    const GlProgram* program() const { return program_.get(); }
    const UniformSet& uniforms() const { return uniforms_; }
    FramebufferPtr firstInputFramebuffer() const { return firstInput_; }

    std::shared_ptr<GlProgram> program_;
    UniformSet uniforms_;
    FramebufferPtr firstInput_;
    Rotation inputRotation_ = Rotation::None;
    std::array<float, 4> background_{0, 0, 0, 1};
    bool preventRendering_ = false;
    PixelScale pixelScale_;

private:
    // The framebuffer prepareOutput gave for a part of the frame, and where
    // the whole frame lies relative to it.
    const Framebuffer* windowTarget_ = nullptr;
    QRect windowViewport_;
};

} // namespace gurnbox::gpu
