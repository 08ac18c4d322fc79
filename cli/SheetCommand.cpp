// gurnbox sheet -o FILE: every effect on the sample face, named, on one picture.
#include <QFileInfo>

#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/ContactSheet.h"
#include "cli/DisplayLists.h"
#include "cli/Output.h"
#include "effects/engine/FilterEngine.h"
#include "platform/Resources.h"

namespace gurnbox::cli {
namespace {

// Help text shown by --help for this command; the lines break by hand at about 80 columns.
const char* const description = "Draws every distortion and colour filter of the app's lists on the first sample\n"
                                "face, each with its name, onto one contact sheet: a look at the whole catalogue\n"
                                "at once. The format follows FILE's extension (PNG keeps it sharp).";

// Checks everything it can before any rendering: the -o path, whether the picture can be written
// there, and a GL context. Only then does it build the lists and draw. A missing -o gives
// ExitUsage; every other failure gives ExitFailure.
int runSheet(const QStringList& args)
{
    const QCommandLineOption output({"o", "output"}, "The picture to write.", "FILE");
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addOption(output);
    if (auto exit = parseArguments(parser, "sheet", "[options] -o FILE", args))
        return *exit;
    const QString path = parser.value(output);
    if (path.isEmpty())
        return fail(ExitUsage, "sheet: give the picture to write with -o FILE");
    // Checking the output before rendering means a bad path fails at once, rather than after the
    // whole catalogue has been drawn.
    if (const Outcome<void> writable = checkOutputPicture(path, QString()); !writable)
        return fail(ExitFailure, writable.error());
    if (const Outcome<void> drawable = checkGlContext("sheet"); !drawable)
        return fail(ExitFailure, drawable.error());

    // The lists as the app builds them, every entry on the same face.
    EffectDisplayLists lists(FilterEngine::instance(), [](int) { return 0; });
    // Fills arrDistortion and arrEffect with an optional image for each entry; an entry whose
    // render gave nothing keeps an empty optional.
    buildDisplayLists(lists, "sheet");

    int missing = 0;
    // Counts entries without an image but still gives each one a tile with a null QImage, so the
    // sheet keeps one tile per entry. For example, if 3 of 40 entries yield nothing, missing ends
    // at 3 and 40 tiles are still drawn.
    auto tileOf = [&](const QString& name, const std::optional<EffectImage>& image) {
        missing += !image;
        return SheetTile{name, image ? image->upright().bitmap() : QImage()};
    };
    // The section title carries its count: twelve distortions give "Distortions (12)".
    SheetSection distortions{QStringLiteral("Distortions (%1)").arg(lists.arrDistortion.size()), {}};
    for (const DistorionFilter& entry : lists.arrDistortion)
        distortions.tiles.push_back(tileOf(entry.distortion->name, entry.filteredImage));
    SheetSection filters{QStringLiteral("Colour filters (%1)").arg(lists.arrEffect.size()), {}};
    for (const PhotoEffect& entry : lists.arrEffect)
        filters.tiles.push_back(tileOf(entry.effect->name, entry.effectedImage));

    // The sections are drawn in list order, distortions first, with names set in the font found
    // under the resource root.
    const QImage sheet = drawContactSheet(QStringLiteral("Gurnbox: every effect on the sample face"),
                                          {distortions, filters}, Resources::path("fonts/DMSans-Medium.ttf"));
    if (const Outcome<void> written = writeOutputPicture(EffectImage(sheet), path, QString()); !written)
        return fail(ExitFailure, written.error());
    // With the picture on standard output, what the command says goes to standard error.
    const auto say = path == standardStream ? printNote : printLine;
    // Missing images only earn a note here; the sheet has already been written, so the command
    // still exits ExitOk.
    if (missing > 0)
        say(QStringLiteral("%1 effects yielded no picture (empty frames)").arg(missing));
    // The total is the sum of both lists: 12 distortions and 30 filters give "wrote 42 effects (12
    // distortions, 30 colour filters)". A file path is shown made absolute, while the standard
    // stream marker is shown as it is.
    say(QStringLiteral("wrote %1 effects (%2 distortions, %3 colour filters) to %4")
            .arg(lists.arrDistortion.size() + lists.arrEffect.size())
            .arg(lists.arrDistortion.size())
            .arg(lists.arrEffect.size())
            .arg(path == standardStream ? path : QFileInfo(path).absoluteFilePath()));
    return ExitOk;
}

// Drawing names needs fonts, which only a QGuiApplication provides.
const CommandRegistration registration({"sheet", "draw every effect on the sample face, named, on one picture",
                                        runSheet, AppObject::Gui});

} // namespace
} // namespace gurnbox::cli
