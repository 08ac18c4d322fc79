#pragma once
#include <QColor>
#include <QVariant>
#include <array>

namespace gurnbox::gpu {

// A colour property's value: a "#RRGGBB" text (or a QColor). A text that is
// not a colour keeps `current`, with a log line.
QColor colourFromProperty(const QVariant& value, const QColor& current);
// The colour as a shader's vec3.
std::array<float, 3> rgbOf(const QColor& colour);

} // namespace gurnbox::gpu
