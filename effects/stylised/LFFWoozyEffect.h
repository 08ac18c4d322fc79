#pragma once
#include "effects/gpu/TwoPassFilter.h"

namespace gurnbox {

// A soft, stretched blur: a 9-tap Gaussian folded into 5 linearly filtered
// taps, its reach scaled by `blurSize`, run horizontally then vertically and
// repeated `blurPasses` times in all (0 and 1 both mean once). Its reach is
// tuned on the sample faces and grows with bigger pictures.
class LFFWoozyEffect : public gpu::TwoPassFilter {
public:
    LFFWoozyEffect();
    static const gpu::EffectParameters& parameters();
    // Both stages run the given fragment shader behind this class's own
    // five-sample vertex shader.
    explicit LFFWoozyEffect(const std::string& fragmentShader);

    void setBlurSize(double size);
    double blurSize() const { return blurSize_; }
    void setBlurPasses(unsigned passes) { blurPasses_ = passes; }
    unsigned blurPasses() const { return blurPasses_; }

    static const std::string& blurVertexShader();
    static const std::string& blurFragmentShader();

protected:
    void renderToTexture(const float* vertices, const float* textureCoordinates) override;
    void applyPixelScale(double factor) override;

private:
    double blurSize_ = 0;
    unsigned blurPasses_ = 0;
    GLint roundWidthOffset_ = -1, roundHeightOffset_ = -1;
    GLint firstBlurSize_ = -1, secondBlurSize_ = -1;
};

} // namespace gurnbox
