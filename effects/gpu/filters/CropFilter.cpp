/*
 * Crops by drawing a quad whose texture coordinates span only the kept region, and sizes the
 * output to that region's share of the upright input. The region is clipped whenever it is set;
 * outputFrameSize and newFrame both read it together with the input rotation.
 */
#include "effects/gpu/filters/CropFilter.h"

#include <cmath>

#include "effects/gpu/StandardShaders.h"

namespace gurnbox::gpu {

CropFilter::CropFilter() : CropFilter(QRectF(0, 0, 1, 1)) {}

CropFilter::CropFilter(const QRectF& region) : ShaderFilter(shaders::passthroughFragment)
{
    setCropRegion(region);
    declareProperty(
        "cropRegion", [this](const QVariant& v) { setCropRegion(v.toRectF()); }, [this] { return QVariant(region_); });
}

const EffectParameters& CropFilter::parameters()
{
    static const EffectParameters list{EffectParameter::region(
        "cropRegion", {0, 0, 1, 1}, {0, 0, 0.05, 0.05}, {0.95, 0.95, 1, 1},
        "the part kept: x, y, width and height in picture coordinates, clipped to the picture")};
    return list;
}

void CropFilter::setCropRegion(const QRectF& region)
{
    // normalized() first turns negative widths and heights positive; a region that is empty or
    // lies wholly outside the unit square falls back to the whole picture.
    const QRectF clipped = region.normalized().intersected(QRectF(0, 0, 1, 1));
    region_ = clipped.isEmpty() ? QRectF(0, 0, 1, 1) : clipped;
}

QSize CropFilter::outputFrameSize() const
{
    if (forcedSize_.isValid())
        return forcedSize_;
    const QSize full = rotatedSize(inputSize(), inputRotation_);
    if (full.isEmpty())
        return {};
    // Example: a 1920×1080 upright frame with a 0.5×0.25 region gives 960×270; the max keeps each
    // side at least one pixel.
    return QSize(std::max(1, int(std::lround(full.width() * region_.width()))),
                 std::max(1, int(std::lround(full.height() * region_.height()))));
}

void CropFilter::newFrame(FrameTime time)
{
    std::array<float, 8> coordinates{};
    const double corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int k = 0; k < 4; ++k) {
        // Each corner is mapped through the input rotation, so the region stays in upright
        // coordinates however the texture arrives.
        const QPointF t = textureCoordinate(region_.x() + corners[k][0] * region_.width(),
                                            region_.y() + corners[k][1] * region_.height(), inputRotation_);
        coordinates[2 * k] = float(t.x());
        coordinates[2 * k + 1] = float(t.y());
    }
    renderToTexture(quadVertices().data(), coordinates.data());
    informTargetsAboutNewFrame(time);
}

} // namespace gurnbox::gpu
