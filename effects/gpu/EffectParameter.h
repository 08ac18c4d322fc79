#pragma once
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <vector>

namespace gurnbox::gpu {

// One property an effect class lets callers set by name, described once for
// the class: its default, the range within which the effect still draws
// something sensible, and one line on what it does. Effects declare their
// properties from the same description, so tools, documentation and tests
// read what the instances really do without making one.
//
// Points, sizes, regions and colours carry their range per component: a
// point's minimum is its smallest x and y, a region's its smallest x, y,
// width and height, a colour's runs from black to white.
struct EffectParameter {
    enum class Kind {
        Number,
        Count,
        Point,
        Size,
        Region,
        Colour,
        Switch
    };

    QString name;
    Kind kind = Kind::Number;
    // Null for a value that follows the picture until it is set.
    QVariant initial;
    QVariant minimum;
    QVariant maximum;
    QString about;

    static EffectParameter number(const char* name, double initial, double minimum, double maximum, const char* about);
    // A number the effect uses as a whole count.
    static EffectParameter count(const char* name, int initial, int minimum, int maximum, const char* about);
    // A number that follows the picture's size until it is set.
    static EffectParameter followsPicture(const char* name, double minimum, double maximum, const char* about);
    static EffectParameter point(const char* name, QPointF initial, const char* about, QPointF minimum = {0, 0},
                                 QPointF maximum = {1, 1});
    static EffectParameter size(const char* name, QSizeF initial, QSizeF minimum, QSizeF maximum, const char* about);
    static EffectParameter region(const char* name, QRectF initial, QRectF minimum, QRectF maximum, const char* about);
    static EffectParameter colour(const char* name, QColor initial, const char* about);
    static EffectParameter flag(const char* name, bool initial, const char* about);
};

using EffectParameters = std::vector<EffectParameter>;

// A family's list followed by what a member adds; a member's entry of the
// same name replaces the family's (another default, another range).
EffectParameters extended(const EffectParameters& family, std::initializer_list<EffectParameter> member);

// Text forms of the kinds ("number", "point" ...), as tools print them.
QString kindName(EffectParameter::Kind kind);

} // namespace gurnbox::gpu
