/*
 * Reads a pair of numbers from a loosely typed property value and hands it back as a point or as a
 * size. Qt point and size values are read directly. Lists and string lists must have exactly two
 * items. Any other value that converts to text is split on braces, brackets, parentheses, commas
 * and whitespace. A value that does not yield exactly two parseable numbers gives nullopt.
 */
#include "effects/distortions/PropertyValues.h"

#include <QRegularExpression>
#include <QStringList>

namespace gurnbox {
namespace {
std::optional<std::pair<double, double>> twoNumbers(const QVariant& value)
{
    switch (value.typeId()) {
    // Integer QPoint and QSize go through the same floating-point conversions as their F forms.
    case QMetaType::QPointF:
    case QMetaType::QPoint: {
        const QPointF p = value.toPointF();
        return std::pair{p.x(), p.y()};
    }
    case QMetaType::QSizeF:
    case QMetaType::QSize: {
        const QSizeF s = value.toSizeF();
        return std::pair{s.width(), s.height()};
    }
    default:
        break;
    }
    QStringList parts;
    // Each list item is taken as its text, so a list of two numbers and a list of two numeric
    // strings read the same way.
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        for (const QVariant& item : value.toList())
            parts << item.toString();
    } else if (value.canConvert<QString>()) {
        // Runs of separators count as one split and empty pieces are dropped, so "{0.5, 0.3}",
        // "(0.5 0.3)" and "0.5,0.3" all give two parts. The pattern is static, so it is compiled
        // only once.
        static const QRegularExpression separators(QStringLiteral("[{}()\\[\\],\\s]+"));
        parts = value.toString().split(separators, Qt::SkipEmptyParts);
    }
    // Three numbers, a single number or an empty text are all rejected here.
    if (parts.size() != 2)
        return std::nullopt;
    bool okX = false, okY = false;
    const double x = parts[0].toDouble(&okX);
    const double y = parts[1].toDouble(&okY);
    // Both parts must parse: "0.5, abc" gives nullopt rather than a half-filled pair.
    if (!okX || !okY)
        return std::nullopt;
    return std::pair{x, y};
}
} // namespace

// The first number becomes x (or width) and the second y (or height).
std::optional<QPointF> pointFromVariant(const QVariant& value)
{
    if (auto n = twoNumbers(value))
        return QPointF(n->first, n->second);
    return std::nullopt;
}

std::optional<QSizeF> sizeFromVariant(const QVariant& value)
{
    if (auto n = twoNumbers(value))
        return QSizeF(n->first, n->second);
    return std::nullopt;
}

} // namespace gurnbox
