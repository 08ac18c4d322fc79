// gurnbox previews -o DIR: the launch-time display lists, every preview a PNG.
#include <QDir>
#include <QRegularExpression>

#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/DisplayLists.h"
#include "cli/Output.h"
#include "effects/engine/FilterEngine.h"

namespace gurnbox::cli {
namespace {

QString fileNameFor(int index, const QString& name)
{
    QString slug = name.toLower();
    slug.replace(QRegularExpression("[^a-z0-9]+"), "-");
    slug.remove(QRegularExpression("^-+|-+$"));
    return QStringLiteral("%1-%2.png").arg(index + 1, 2, 10, QChar('0')).arg(slug.isEmpty() ? "effect" : slug);
}

int runPreviews(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Builds the distortion and colour-effect lists as the app does at launch (every\n"
                                     "effect run once on a random sample face) and writes every preview as a PNG into\n"
                                     "DIR/distortions and DIR/filters. On a terminal a counter shows how far it got.");
    const QCommandLineOption output({"o", "output"}, "The folder to write into.", "DIR");
    parser.addOption(output);
    if (auto exit = parseArguments(parser, "previews", "[options] -o DIR", args))
        return *exit;
    if (!parser.isSet(output))
        return fail(ExitUsage, "previews: give the folder with -o DIR");

    // The GL context is checked before any folder is created, so a machine that cannot draw is
    // turned away before anything is made on disk.
    if (const Outcome<void> drawable = checkGlContext("previews"); !drawable)
        return fail(ExitFailure, drawable.error());
    const QDir root(parser.value(output));
    for (const QString& folder : {root.filePath("distortions"), root.filePath("filters")})
        if (const Outcome<void> usable = checkOutputFolder(folder); !usable)
            return fail(ExitFailure, usable.error());

    EffectDisplayLists lists(FilterEngine::instance());
    buildDisplayLists(lists, "previews");

    int written = 0, missing = 0;
    // An entry without an image is counted as missing, not as a failure; only a failed write stops
    // the command, at the first one.
    auto write = [&](const std::optional<EffectImage>& image, const QString& path) -> Outcome<void> {
        if (!image) {
            ++missing;
            return {};
        }
        // An empty protectedPath never matches in isSameFile, so no file is guarded from being
        // overwritten here.
        if (Outcome<void> done = writeOutputPicture(*image, path, QString()); !done)
            return done;
        ++written;
        return {};
    };
    for (size_t i = 0; i < lists.arrDistortion.size(); ++i) {
        const auto& entry = lists.arrDistortion[i];
        const Outcome<void> done =
            write(entry.filteredImage, root.filePath("distortions/" + fileNameFor(int(i), entry.distortion->name)));
        if (!done)
            return fail(ExitFailure, done.error());
    }
    for (size_t i = 0; i < lists.arrEffect.size(); ++i) {
        const auto& entry = lists.arrEffect[i];
        const Outcome<void> done =
            write(entry.effectedImage, root.filePath("filters/" + fileNameFor(int(i), entry.effect->name)));
        if (!done)
            return fail(ExitFailure, done.error());
    }
    // The counts shown are the list sizes, so distortions plus filters equals written plus
    // missing.
    printLine(QStringLiteral("wrote %1 previews (%2 distortions, %3 filters) to %4")
                  .arg(written)
                  .arg(lists.arrDistortion.size())
                  .arg(lists.arrEffect.size())
                  .arg(root.path()));
    if (missing > 0)
        printLine(QStringLiteral("%1 effects yielded no preview").arg(missing));
    return ExitOk;
}

const CommandRegistration registration({"previews", "write every effect's launch-time preview as a PNG", runPreviews,
                                        AppObject::Core});

} // namespace
} // namespace gurnbox::cli
