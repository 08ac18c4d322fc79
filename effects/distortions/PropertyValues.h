#pragma once
#include <QPointF>
#include <QSizeF>
#include <QVariant>
#include <optional>

namespace gurnbox {

// Two numbers from a property value as configurations write them: a point or
// size, a list of two numbers, or a text such as "{0.5, 0.3}" or "0.5,0.3".
std::optional<QPointF> pointFromVariant(const QVariant& value);
std::optional<QSizeF> sizeFromVariant(const QVariant& value);

} // namespace gurnbox
