#pragma once
#include "effects/gpu/ShaderFilter.h"

namespace gurnbox::gpu {

// Square blocks, each showing the colour at its middle. A block is
// `fractionalWidthOfPixel` of the picture's width wide; "aspectRatio"
// (height over width of the incoming texture) is kept up to date from each
// frame so the blocks stay square on any frame shape.
class PixellateFilter : public ShaderFilter {
public:
    PixellateFilter();
    static const EffectParameters& parameters();

    void setFractionalWidthOfPixel(double width);
    double fractionalWidthOfPixel() const { return fractionalWidth_; }
    double aspectRatio() const { return aspectRatio_; }

protected:
    // For filters that draw the blocks differently; the fragment shader
    // reads the uniforms "fractionalWidthOfPixel" and "aspectRatio". The
    // member sets the block width (applyDefaults with its own description).
    explicit PixellateFilter(const std::string& fragmentShader);

    void newFrame(FrameTime time) override;

private:
    void setAspectRatio(double ratio);

    double fractionalWidth_ = 0;
    double aspectRatio_ = 0;
    GLint widthUniform_ = -1;
    GLint aspectUniform_ = -1;
};

} // namespace gurnbox::gpu
