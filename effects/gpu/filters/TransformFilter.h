#pragma once
#include <QTransform>

#include "effects/gpu/ShaderFilter.h"

namespace gurnbox::gpu {

// An affine transform of the picture about its centre, in clip space
// (x and y from −1 to 1). Unless the aspect ratio is ignored, the transform
// acts on a frame of true proportions, so a rotation stays a rotation on a
// non-square picture. Uncovered parts show the background colour.
class TransformFilter : public ShaderFilter {
public:
    TransformFilter();
    static const EffectParameters& parameters();

    void setAffineTransform(const QTransform& transform) { transform_ = transform; }
    QTransform affineTransform() const { return transform_; }
    void setIgnoreAspectRatio(bool ignore) { ignoreAspectRatio_ = ignore; }
    bool ignoresAspectRatio() const { return ignoreAspectRatio_; }

    // The quad's corners after the transform, for a frame of the given size.
    std::array<float, 8> transformedQuad(QSize frame) const;

protected:
    void newFrame(FrameTime time) override;

private:
    QTransform transform_;
    bool ignoreAspectRatio_ = false;
};

} // namespace gurnbox::gpu
