// gurnbox effects [--json]: the effect catalogue in file order.
#include <QColor>
#include <QJsonArray>
#include <QJsonObject>

#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/Output.h"
#include "effects/engine/FilterEngine.h"
#include "faces/FaceFit.h"

namespace gurnbox::cli {
namespace {

// Numbers stay numbers; pairs, regions and colours become arrays and
// "#rrggbb" texts; a value that follows the picture is null.
QJsonValue parameterValue(const QVariant& value, gpu::EffectParameter::Kind kind)
{
    using Kind = gpu::EffectParameter::Kind;
    // Null is tested before the kind, so an unset bound or a default that follows the picture
    // becomes JSON null for every kind.
    if (value.isNull())
        return QJsonValue();
    switch (kind) {
    case Kind::Number:
        return value.toDouble();
    case Kind::Count:
        return value.toInt();
    // Point gives [x, y], Size gives [width, height] and Region gives [x, y, width, height].
    case Kind::Point: {
        const QPointF p = value.toPointF();
        return QJsonArray{p.x(), p.y()};
    }
    case Kind::Size: {
        const QSizeF s = value.toSizeF();
        return QJsonArray{s.width(), s.height()};
    }
    case Kind::Region: {
        const QRectF r = value.toRectF();
        return QJsonArray{r.x(), r.y(), r.width(), r.height()};
    }
    case Kind::Colour:
        // QColor::name gives "#rrggbb" and drops any alpha.
        return value.value<QColor>().name();
    case Kind::Switch:
        return value.toBool();
    }
    // Reached only when the kind is outside the listed enumerators, and yields null.
    return QJsonValue();
}

QJsonArray parametersJson(const QString& className)
{
    QJsonArray out;
    // Each parameter becomes one object with the same six keys. Default, min and max go through
    // parameterValue with the parameter's own kind.
    for (const auto& p : FilterEngine::parametersOfClass(className))
        out.append(QJsonObject{{"name", p.name},
                               {"kind", gpu::kindName(p.kind)},
                               {"default", parameterValue(p.initial, p.kind)},
                               {"min", parameterValue(p.minimum, p.kind)},
                               {"max", parameterValue(p.maximum, p.kind)},
                               {"about", p.about}});
    return out;
}

// Whether `apply --faces` and the app's "Follow faces" fit the class to
// each face; a warp that cannot be fitted stays where it is drawn.
bool followsFaces(const QString& className)
{
    // An empty class name, as a configured filter has, never follows faces, and the parameter
    // lookup is skipped.
    return !className.isEmpty() && faces::canBeFitted(FilterEngine::parametersOfClass(className));
}

// Both the JSON and the text output list filters first, then distortions, each in the engine's
// order.
int runEffects(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Lists the colour filters and face distortions of the effect catalogue.\n"
                                     "--json gives every entry the keys id, name, className, config (the effect\n"
                                     "configuration of a configured filter; null where an entry has none) and\n"
                                     "parameters: what its class lets one set, each with name, kind, default, min,\n"
                                     "max (its useful range) and about (what it does). Points, sizes and regions\n"
                                     "are arrays in picture coordinates (0 to 1 across and down), colours\n"
                                     "\"#rrggbb\"; a default that follows the picture is null. followsFaces says\n"
                                     "whether apply --faces fits the effect to each face; the text list marks the\n"
                                     "distortions that cannot be fitted \"(fixed position)\".");
    const QCommandLineOption json("json", "Print JSON instead of text.");
    parser.addOption(json);
    if (auto exit = parseArguments(parser, "effects", args))
        return *exit;

    const FilterEngine& engine = FilterEngine::instance();
    if (parser.isSet(json)) {
        // Every entry has the same keys; what an entry lacks is null (a
        // distortion has no configuration, a configured filter no class nor
        // parameters of its own).
        auto entry = [](const QString& id, const QString& name, const QString& className,
                        const std::optional<QVariantMap>& configuration) {
            // An empty className becomes null, and config is an object only when a configuration
            // is present.
            return QJsonObject{
                {"id", id},
                {"name", name},
                {"className", className.isEmpty() ? QJsonValue() : QJsonValue(className)},
                {"config", configuration ? QJsonValue(QJsonObject::fromVariantMap(*configuration)) : QJsonValue()},
                {"parameters", parametersJson(className)},
                {"followsFaces", followsFaces(className)}};
        };
        QJsonArray filters, distortions;
        for (const auto& f : engine.filters())
            filters.append(entry(f.filterId, f.name, f.className, f.configuration));
        for (const auto& d : engine.distortions())
            distortions.append(entry(d.distortionId, d.name, d.className, std::nullopt));
        printJson(QJsonDocument(QJsonObject{{"filters", filters}, {"distortions", distortions}}));
        return ExitOk;
    }
    printLine(QStringLiteral("Filters (%1):").arg(engine.filters().size()));
    for (const auto& f : engine.filters())
        printLine(QStringLiteral("  %1 %2").arg(f.name.leftJustified(24),
                                                f.configuration ? QStringLiteral("(config)") : f.className));
    printLine(QStringLiteral("Distortions (%1):").arg(engine.distortions().size()));
    for (const auto& d : engine.distortions())
        printLine(QStringLiteral("  %1 %2%3")
                      .arg(d.name.leftJustified(24), d.className,
                           followsFaces(d.className) ? QString() : QStringLiteral(" (fixed position)")));
    return ExitOk;
}

// Runs under a QCoreApplication, because the listing draws no text and uses no camera, which
// avoids loading fonts.
const CommandRegistration registration({"effects", "list the colour filters and distortions", runEffects,
                                        AppObject::Core});

} // namespace
} // namespace gurnbox::cli
