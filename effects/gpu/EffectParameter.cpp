/*
 * Builds parameter descriptions through one shared helper that turns the Latin-1 name and UTF-8
 * text into QStrings, and merges a family's list with a member's entries by name. Each factory
 * fixes the kind and range: colours span black to white and switches false to true.
 */
#include "effects/gpu/EffectParameter.h"

#include <algorithm>

namespace gurnbox::gpu {
namespace {
EffectParameter described(const char* name, EffectParameter::Kind kind, QVariant initial, QVariant minimum,
                          QVariant maximum, const char* about)
{
    return {QString::fromLatin1(name), kind, std::move(initial), std::move(minimum), std::move(maximum),
            QString::fromUtf8(about)};
}
} // namespace

EffectParameter EffectParameter::number(const char* name, double initial, double minimum, double maximum,
                                        const char* about)
{
    return described(name, Kind::Number, initial, minimum, maximum, about);
}

// The QVariants hold ints here, so readers get whole values rather than doubles.
EffectParameter EffectParameter::count(const char* name, int initial, int minimum, int maximum, const char* about)
{
    return described(name, Kind::Count, initial, minimum, maximum, about);
}

EffectParameter EffectParameter::followsPicture(const char* name, double minimum, double maximum, const char* about)
{
    // A null default marks the value as taken from the picture until set; the kind stays Number,
    // with only the range given.
    return described(name, Kind::Number, QVariant(), minimum, maximum, about);
}

EffectParameter EffectParameter::point(const char* name, QPointF initial, const char* about, QPointF minimum,
                                       QPointF maximum)
{
    return described(name, Kind::Point, initial, minimum, maximum, about);
}

EffectParameter EffectParameter::size(const char* name, QSizeF initial, QSizeF minimum, QSizeF maximum,
                                      const char* about)
{
    return described(name, Kind::Size, initial, minimum, maximum, about);
}

EffectParameter EffectParameter::region(const char* name, QRectF initial, QRectF minimum, QRectF maximum,
                                        const char* about)
{
    return described(name, Kind::Region, initial, minimum, maximum, about);
}

EffectParameter EffectParameter::colour(const char* name, QColor initial, const char* about)
{
    return described(name, Kind::Colour, initial, QColor(Qt::black), QColor(Qt::white), about);
}

EffectParameter EffectParameter::flag(const char* name, bool initial, const char* about)
{
    return described(name, Kind::Switch, initial, false, true, about);
}

// Starts from a copy of the family's list, so the family itself is never changed. A member entry
// with an existing name overwrites that entry in place, keeping its position, and a new name is
// appended. Example: family {radius, centre} with member {centre, angle} gives {radius, the
// member's centre, angle}.
EffectParameters extended(const EffectParameters& family, std::initializer_list<EffectParameter> member)
{
    EffectParameters list = family;
    // A name repeated within the member list is found after its first push, so the later entry
    // wins.
    for (const EffectParameter& parameter : member) {
        auto same =
            std::find_if(list.begin(), list.end(), [&](const EffectParameter& p) { return p.name == parameter.name; });
        if (same != list.end())
            *same = parameter;
        else
            list.push_back(parameter);
    }
    return list;
}

QString kindName(EffectParameter::Kind kind)
{
    switch (kind) {
    case EffectParameter::Kind::Number:
        return QStringLiteral("number");
    case EffectParameter::Kind::Count:
        return QStringLiteral("count");
    case EffectParameter::Kind::Point:
        return QStringLiteral("point");
    case EffectParameter::Kind::Size:
        return QStringLiteral("size");
    case EffectParameter::Kind::Region:
        return QStringLiteral("region");
    case EffectParameter::Kind::Colour:
        return QStringLiteral("colour");
    case EffectParameter::Kind::Switch:
        return QStringLiteral("switch");
    }
    // Reached only for a value outside the listed kinds, which yields an empty string.
    return {};
}

} // namespace gurnbox::gpu
