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
    parser.setApplicationDescription("Lists the colour filters and face distortions of the effect catalogue.");
    const QCommandLineOption json("json", "Print JSON instead of text.");
    parser.addOption(json);
    if (auto exit = parseArguments(parser, "effects", args))
        return *exit;

    const FilterEngine& engine = FilterEngine::instance();
    if (parser.isSet(json)) {
        QJsonArray filters, distortions;
        for (const auto& f : engine.filters())
            filters.append(QJsonObject{{"id", f.filterId},
                                       {"name", f.name},
                                       {"className", f.className.isEmpty() ? QJsonValue() : QJsonValue(f.className)},
                                       {"config", f.configuration.has_value()}});
        for (const auto& d : engine.distortions())
            distortions.append(QJsonObject{{"id", d.distortionId}, {"name", d.name}, {"className", d.className}});
        printJson(QJsonDocument(QJsonObject{{"filters", filters}, {"distortions", distortions}}));
        return ExitOk;
    }
    printLine(QStringLiteral("Filters (%1):").arg(engine.filters().size()));
    for (const auto& f : engine.filters())
        printLine(QStringLiteral("  %1 %2").arg(f.name.leftJustified(24), f.configuration ? QStringLiteral("(config)")
                                                                                          : f.className));
    printLine(QStringLiteral("Distortions (%1):").arg(engine.distortions().size()));
    for (const auto& d : engine.distortions())
        printLine(QStringLiteral("  %1 %2").arg(d.name.leftJustified(24), d.className));
    return ExitOk;
}

const CommandRegistration registration({"effects", "list the colour filters and distortions", runEffects});

} // namespace
} // namespace gurnbox::cli
