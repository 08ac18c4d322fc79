#pragma once
#include <QSize>

namespace gurnbox::gpu {

// Pixel-sized parameters (blur radii, texel steps, line widths) are tuned on
// pictures of one size. On a bigger frame they grow with it, by the ratio of
// the shorter sides, so that the result scaled down looks like the result at
// the tuned size; at or below that size they stay as tuned, since a line
// cannot get thinner than a pixel. With no tuned size they stay in pixels.
struct PixelScale {
    QSize tunedFor;

    double factorFor(QSize frame) const
    {
        if (tunedFor.isEmpty() || frame.isEmpty())
            return 1.0;
        const double ratio = double(qMin(frame.width(), frame.height())) / qMin(tunedFor.width(), tunedFor.height());
        return ratio > 1.0 ? ratio : 1.0;
    }
};

} // namespace gurnbox::gpu
