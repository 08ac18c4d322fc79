#pragma once
#include <algorithm>
#include <optional>

#include "effects/gpu/ShaderFilter.h"

namespace gurnbox::gpu {

// Two shader stages in a row, each with its own vertex and fragment shader.
// Each stage gets texel offsets from the frame size in the uniforms
// "texelWidthOffset" and "texelHeightOffset": the first stage steps
// horizontally (1/width, 0), the second vertically (0, 1/height).
class TwoPassFilter : public ShaderFilter {
public:
    TwoPassFilter(const std::string& firstVertex, const std::string& firstFragment, const std::string& secondVertex,
                  const std::string& secondFragment);

    bool isValid() const { return ShaderFilter::isValid() && second_ && second_->isValid(); }

    GLint secondStageUniformLocation(const char* name) const;
    void setSecondStageFloat(GLint location, double value);
    void setSecondStageInt(GLint location, int value);
    void setSecondStageFloatArray(GLint location, std::vector<float> values);
    // Sets a float uniform of the same name in both stages.
    void setFloatInBothStages(const char* name, double value);

    // Multiplies the texel offsets (1 = one texel).
    void setTexelSpacingMultiplier(double multiplier) { texelSpacing_ = multiplier; }

    // A blur reaching far need not run at full size: with n halvings the
    // frame is first halved n times (each halving a 2×2 average by the
    // texture unit's linear filtering), both stages run on that copy with
    // their taps where they would fall in the full frame, and the result is
    // scaled back up (by the taking filters themselves when each samples it at
    // its own coordinate at the full size: location 1 of a two-input filter,
    // or a point pass set to the full size). Much cheaper for large pictures, and within a small
    // tolerance of the full-size result when the blur reaches many texels of
    // the reduced copy. 0 (the default) renders at full size. A number set
    // here is kept whatever the filter would choose for itself.
    void setReducedHalvings(int halvings)
    {
        pinnedHalvings_ = std::clamp(halvings, 0, maximumHalvings);
        halvings_ = *pinnedHalvings_;
    }
    int reducedHalvings() const { return halvings_; }
    static constexpr int maximumHalvings = 5;

protected:
    void renderToTexture(const float* vertices, const float* textureCoordinates) override;
    // Before each frame: loads the pixel-sized parameters grown by `factor`
    // (pixelScaleFactor() for this frame; 1 without a tuned size).
    virtual void applyPixelScale(double factor) {}
    // Renders both stages from `source` into `target`; the first stage draws
    // `vertices`/`textureCoordinates`, the second the plain quad.
    void renderBothStages(GLuint source, const float* vertices, const float* textureCoordinates,
                          const FramebufferPtr& target);
    void updateTexelOffsets(QSize frame);
    // The filter's own choice of halvings for the coming frame; a number
    // pinned with setReducedHalvings wins.
    void chooseReducedHalvings(int halvings)
    {
        halvings_ = pinnedHalvings_.value_or(std::clamp(halvings, 0, maximumHalvings));
    }
    // Puts new programs in both stages, for a filter whose shader text
    // follows its settings. The framework's own uniforms (input texture,
    // texel offsets) follow; every other uniform the new programs declare
    // the caller sets again.
    void replaceStagePrograms(const std::string& firstVertex, const std::string& firstFragment,
                              const std::string& secondVertex, const std::string& secondFragment);

    std::shared_ptr<GlProgram> second_;
    UniformSet secondUniforms_;
    double texelSpacing_ = 1.0;

private:
    void renderReduced(GLuint source, const float* vertices, const float* textureCoordinates,
                       const FramebufferPtr& target);

    int halvings_ = 0;
    std::optional<int> pinnedHalvings_;
    std::shared_ptr<GlProgram> copy_;
    UniformSet copyUniforms_;
    GLint firstWidthOffset_ = -1, firstHeightOffset_ = -1;
    GLint secondWidthOffset_ = -1, secondHeightOffset_ = -1;
};

} // namespace gurnbox::gpu
