#pragma once
#include <QColor>
#include <QVariant>

namespace gurnbox::gpu {

// A colour property's value: a "#RRGGBB" text (or a QColor). A text that is
// not a colour keeps `current`, with a log line.
QColor colourFromProperty(const QVariant& value, const QColor& current);

} // namespace gurnbox::gpu
