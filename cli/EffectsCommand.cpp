// gurnbox effects [--json]: the effect catalogue in file order.
#include <QJsonArray>
#include <QJsonObject>

#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/Output.h"
#include "effects/engine/FilterEngine.h"

namespace gurnbox::cli {
namespace {

int runEffects(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Lists the colour filters and face distortions of the effect catalogue.\n"
                                     "--json gives every entry the keys id, name, className and config (the effect\n"
                                     "configuration of a configured filter; null where an entry has none).");
    const QCommandLineOption json("json", "Print JSON instead of text.");
    parser.addOption(json);
    if (auto exit = parseArguments(parser, "effects", args))
        return *exit;

    const FilterEngine& engine = FilterEngine::instance();
    if (parser.isSet(json)) {
        // Every entry has the same keys; what an entry lacks is null (a
        // distortion has no configuration, a configured filter no class).
        auto entry = [](const QString& id, const QString& name, const QString& className,
                        const std::optional<QVariantMap>& configuration) {
            return QJsonObject{
                {"id", id},
                {"name", name},
                {"className", className.isEmpty() ? QJsonValue() : QJsonValue(className)},
                {"config", configuration ? QJsonValue(QJsonObject::fromVariantMap(*configuration)) : QJsonValue()}};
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
        printLine(QStringLiteral("  %1 %2").arg(d.name.leftJustified(24), d.className));
    return ExitOk;
}

const CommandRegistration registration({"effects", "list the colour filters and distortions", runEffects});

} // namespace
} // namespace gurnbox::cli
