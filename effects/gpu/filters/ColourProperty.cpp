/*
 * Turns property values into colours and colours into the three floats a shader's vec3 takes.
 */
#include "effects/gpu/filters/ColourProperty.h"

#include "platform/Log.h"

namespace gurnbox::gpu {

QColor colourFromProperty(const QVariant& value, const QColor& current)
{
    if (value.typeId() == QMetaType::QColor)
        return value.value<QColor>();
    // A value that is not a QColor is read as text; text that does not parse logs a line and keeps
    // the caller's current colour.
    const QColor parsed = QColor::fromString(value.toString());
    if (!parsed.isValid()) {
        logProblem(lcGpu, QStringLiteral("Colour property value not understood: %1").arg(value.toString()));
        return current;
    }
    return parsed;
}

std::array<float, 3> rgbOf(const QColor& colour)
{
    return {float(colour.redF()), float(colour.greenF()), float(colour.blueF())};
}

} // namespace gurnbox::gpu
