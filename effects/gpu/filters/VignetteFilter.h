#pragma once
#include <QColor>
#include <QPointF>

#include "effects/gpu/PointStage.h"
#include "effects/gpu/ShaderFilter.h"

namespace gurnbox::gpu {

// Darkens (or tints) towards the edges: pixels nearer the centre than
// `start` keep their colour, those beyond `end` take `color`, with a smooth
// step between. Distances are in normalized texture coordinates.
// Properties: "start", "end", "centerX", "centerY" (numbers) and "color"
// ("#RRGGBB").
class VignetteFilter : public ShaderFilter, public PointStagePass {
public:
    VignetteFilter();
    static const EffectParameters& parameters();
    // Joined, the distance is taken from the frame's own position.
    std::optional<PointStage> pointStage() const override;

    void setCenter(QPointF center);
    void setColor(const QColor& color);
    void setStart(double start);
    void setEnd(double end);

private:
    QPointF center_;
    QColor color_;
    double start_ = 0;
    double end_ = 0;
};

} // namespace gurnbox::gpu
