#pragma once
#include <string>

#include "effects/gpu/ShaderFilter.h"

namespace gurnbox::gpu {

// A single-input filter whose shader reads the 3 × 3 neighbourhood of each
// pixel, `neighbourStep` texels apart (one unless changed, grown by the pixel
// scale): "texelWidth" and "texelHeight" follow the input texture's size
// unless set by hand.
class NeighbourhoodFilter : public ShaderFilter {
public:
    explicit NeighbourhoodFilter(const std::string& fragmentShader);
    static const EffectParameters& parameters();

    // A fragment shader that works on the Sobel gradient of the luminance:
    // `declarations` add uniforms, `luminanceOf` turns the sampled colour `c`
    // into a luminance, and `output` sets gl_FragColor from `colour` (the
    // centre pixel) and the gradient components `h` (down) and `v` (across).
    static std::string sobelFragment(const std::string& declarations, const std::string& luminanceOf,
                                     const std::string& output);

    void setTexelWidth(double width);
    void setTexelHeight(double height);
    double texelWidth() const { return texelWidth_; }
    double texelHeight() const { return texelHeight_; }
    // How far apart the neighbours are read, in texels of the tuned picture.
    void setNeighbourStep(double texels) { neighbourStep_ = texels; }
    double neighbourStep() const { return neighbourStep_; }

protected:
    void newFrame(FrameTime time) override;

private:
    GLint widthUniform_ = -1, heightUniform_ = -1;
    double texelWidth_ = 0, texelHeight_ = 0;
    bool widthSet_ = false, heightSet_ = false;
    double neighbourStep_ = 1;
};

} // namespace gurnbox::gpu
