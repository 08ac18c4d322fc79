#pragma once
#include "effects/gpu/ShaderFilter.h"

namespace gurnbox::gpu {

// A single-input filter whose shader reads the 3 × 3 neighbourhood of each
// pixel, one texel apart: "texelWidth" and "texelHeight" follow the input
// texture's size unless set by hand.
class NeighbourhoodFilter : public ShaderFilter {
public:
    explicit NeighbourhoodFilter(const std::string& fragmentShader);

    void setTexelWidth(double width);
    void setTexelHeight(double height);
    double texelWidth() const { return texelWidth_; }
    double texelHeight() const { return texelHeight_; }

protected:
    void newFrame(FrameTime time) override;

private:
    GLint widthUniform_ = -1, heightUniform_ = -1;
    double texelWidth_ = 0, texelHeight_ = 0;
    bool widthSet_ = false, heightSet_ = false;
};

} // namespace gurnbox::gpu
