#pragma once
#include <QRectF>

#include "effects/gpu/ShaderFilter.h"

namespace gurnbox::gpu {

// Keeps one rectangle of the picture, given in normalized coordinates of the
// upright frame (after the input rotation); the output has that part's
// pixel size. A region reaching outside the unit square is clipped to it.
class CropFilter : public ShaderFilter {
public:
    CropFilter();
    explicit CropFilter(const QRectF& region);
    static const EffectParameters& parameters();

    void setCropRegion(const QRectF& region);
    QRectF cropRegion() const { return region_; }

    QSize outputFrameSize() const override;

protected:
    void newFrame(FrameTime time) override;

private:
    QRectF region_{0, 0, 1, 1};
};

} // namespace gurnbox::gpu
