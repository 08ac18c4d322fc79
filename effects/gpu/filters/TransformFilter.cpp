/*
 * Draws the input through a pass-through shader, but onto a quad whose corners an affine transform
 * has moved, so the picture itself is scaled, rotated or shifted. The scale property reads back
 * m11 of the transform.
 */
#include "effects/gpu/filters/TransformFilter.h"

#include "effects/gpu/StandardShaders.h"

namespace gurnbox::gpu {

TransformFilter::TransformFilter() : ShaderFilter(shaders::passthroughFragment)
{
    // Setting scale replaces the whole transform, dropping any rotation or shift set through
    // setAffineTransform.
    declareNumber(
        "scale", [this](double s) { transform_ = QTransform::fromScale(s, s); }, [this] { return transform_.m11(); });
    declareProperty(
        "ignoreAspectRatio", [this](const QVariant& v) { ignoreAspectRatio_ = v.toBool(); },
        [this] { return QVariant(ignoreAspectRatio_); });
}

const EffectParameters& TransformFilter::parameters()
{
    using P = EffectParameter;
    static const EffectParameters list{
        P::number("scale", 1.0, 0.25, 4.0, "enlargement about the middle: 1 leaves the picture, below 1 shrinks it"),
        P::flag("ignoreAspectRatio", false, "transform the square clip space instead of a frame of true proportions"),
    };
    return list;
}

std::array<float, 8> TransformFilter::transformedQuad(QSize frame) const
{
    const auto& corners = quadVertices();
    // Example: a 1000 × 500 frame gives an aspect of 0.5. Corner (1, 1) is transformed as (1,
    // 0.5), and its y is then divided by 0.5 again, so a rotation acts on true proportions.
    const double aspect = (ignoreAspectRatio_ || frame.isEmpty()) ? 1.0 : double(frame.height()) / frame.width();
    std::array<float, 8> out{};
    for (int i = 0; i < 4; ++i) {
        const QPointF mapped = transform_.map(QPointF(corners[2 * i], corners[2 * i + 1] * aspect));
        out[2 * i] = float(mapped.x());
        out[2 * i + 1] = float(mapped.y() / aspect);
    }
    return out;
}

void TransformFilter::newFrame(FrameTime time)
{
    const auto vertices = transformedQuad(outputFrameSize());
    const auto coordinates = quadTextureCoordinates(inputRotation_);
    renderToTexture(vertices.data(), coordinates.data());
    informTargetsAboutNewFrame(time);
}

} // namespace gurnbox::gpu
