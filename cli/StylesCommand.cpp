// gurnbox styles [--json]: the style catalogue in display order.
#include <QJsonArray>
#include <QJsonObject>

#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/Output.h"
#include "styling/catalog/StyleCatalog.h"
#include "styling/catalog/StyleRoute.h"

namespace gurnbox::cli {
namespace {

// A category's kind as the text and the JSON name it.
QString kindOf(StyleRoute route)
{
    // ImageEdit breaks out to the shared return, so it and any value not listed come out as "AI".
    switch (route) {
    case StyleRoute::Distortion:
        return QStringLiteral("distortion");
    case StyleRoute::ColourFilter:
        return QStringLiteral("colour filter");
    case StyleRoute::ImageEdit:
        break;
    }
    return QStringLiteral("AI");
}

// Loads the catalogue and prints categories and styles in catalogue order, as JSON with --json,
// otherwise as text.
int runStyles(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Lists the style categories, each with its kind (distortion, colour filter or\n"
                                     "AI), and their styles in display order.\n"
                                     "Use a style's name with `gurnbox apply --style NAME`.");
    const QCommandLineOption json("json", "Print JSON instead of text.");
    parser.addOption(json);
    if (auto exit = parseArguments(parser, "styles", args))
        return *exit;

    StyleCatalog catalog;
    catalog.loadStyleCatalog();
    if (parser.isSet(json)) {
        QJsonArray categories;
        for (const auto& category : catalog.arrAllAffirmations) {
            QJsonArray items;
            for (const auto& item : category->arrAffirmations)
                items.append(QJsonObject{{"name", item->name}, {"prompt", item->gptPrompt}});
            // A category without a name shows as an empty string, and its kind is worked out from
            // that same optional name.
            categories.append(QJsonObject{{"name", category->categoryName.value_or(QString())},
                                          {"kind", kindOf(routeForCategory(category->categoryName))},
                                          {"items", items}});
        }
        // The shape is {"categories":[{"name","kind","items":[{"name","prompt"}]}]}.
        printJson(QJsonDocument(QJsonObject{{"categories", categories}}));
        return ExitOk;
    }
    for (const auto& category : catalog.arrAllAffirmations) {
        // For example "Faces (3, distortion):", then each style on its own line, indented by two
        // spaces.
        printLine(QStringLiteral("%1 (%2, %3):")
                      .arg(category->categoryName.value_or(QString()))
                      .arg(category->arrAffirmations.size())
                      .arg(kindOf(routeForCategory(category->categoryName))));
        for (const auto& item : category->arrAffirmations)
            printLine(QStringLiteral("  ") + item->name);
    }
    return ExitOk;
}

// Core only: listing the catalogue draws nothing, so no QGuiApplication is needed.
const CommandRegistration registration({"styles", "list the style categories and their styles", runStyles,
                                        AppObject::Core});

} // namespace
} // namespace gurnbox::cli
