#pragma once
#include <optional>

#include "effects/gpu/PointStage.h"
#include "effects/gpu/ShaderFilter.h"

namespace gurnbox::gpu {

// A shader filter with a second input: texture location 0 is the image and
// location 1 the overlay ("inputImageTexture2" at "textureCoordinate2").
// Blends and the colour lookup derive from it.
//
// It renders once both connected inputs have a frame for the current cycle.
// A still picture's texture counts as always present, so an overlay pushed
// once at build time serves every later frame. With nothing connected at
// location 1 the filter passes its image through unchanged.
class TwoInputFilter : public ShaderFilter {
public:
    explicit TwoInputFilter(const std::string& fragmentShader);
    TwoInputFilter(const std::string& vertexShader, const std::string& fragmentShader);

    int nextAvailableTextureIndex() const override;
    void setInputFramebuffer(FramebufferPtr framebuffer, int index) override;
    void setInputRotation(Rotation rotation, int index) override;
    void newFrameReady(FrameTime time, int index) override;
    void inputConnected(int index) override;
    void inputDisconnected(int index) override;

    Rotation secondInputRotation() const { return secondRotation_; }
    bool hasSecondInput() const { return connected_[1] > 0; }

protected:
    // This pass as a point stage drawn by `function` with `value`: it passes
    // through with nothing at location 1, and joins no others while its
    // second input is turned.
    std::optional<PointStage> stageWith(std::string function, double value) const;
    FramebufferPtr secondInputFramebuffer() const { return secondInput_; }
    void renderToTexture(const float* vertices, const float* textureCoordinates) override;

private:
    bool satisfied(int index) const;

    FramebufferPtr secondInput_;
    Rotation secondRotation_ = Rotation::None;
    bool received_[2] = {false, false};
    int connected_[2] = {0, 0};
    std::shared_ptr<GlProgram> passthrough_;
    UniformSet passthroughUniforms_;
};

// A two-input pass whose shader is one point stage (the stage text drawn by
// onePointStageShader), with at most one number: the stage's value, exposed
// as the one described property. Blends and the colour lookup are these.
class OneStageFilter : public TwoInputFilter, public PointStagePass {
public:
    std::optional<PointStage> pointStage() const override;
    double value() const { return value_; }
    void setValue(double value);

protected:
    // `parameters` describes the stage's value; an empty list has none.
    OneStageFilter(std::string stage, const EffectParameters& parameters);

private:
    std::string stage_;
    double value_ = 0;
    GLint valueUniform_ = -1;
};

} // namespace gurnbox::gpu
