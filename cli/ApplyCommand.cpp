// gurnbox apply (--effect NAME | --style NAME) [--thumb] [--save] INPUT -o OUTPUT
#include <QFileInfo>

#include "effects/engine/EffectDisplayLists.h"
#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/LibrarySave.h"
#include "cli/Output.h"
#include "cli/StyleApply.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/FilterRegistry.h"

namespace gurnbox::cli {
namespace {

// --thumb renders a preview-sized picture.
constexpr QSize thumbnailBounds(300, 400);

struct Applied {
    std::optional<EffectImage> image;
    int exitCode = ExitOk;
    QString message;
};

// What NAME stands for: a catalogue display name (without regard to case)
// or a class name. Distortions run as the app's "make distortion entry",
// colour filters as its "apply colour effect by name".
struct ResolvedEffect {
    std::optional<FilterWrapper> colourFilter;
    std::optional<Distortion> distortion;
    // A registered class the catalogue does not list.
    QString uncataloguedClass;
};

std::optional<ResolvedEffect> resolveEffect(const QString& name, QString* error)
{
    const FilterEngine& engine = FilterEngine::instance();
    if (const FilterWrapper* f = engine.filterNamed(name))
        return ResolvedEffect{*f, std::nullopt, {}};
    if (const Distortion* d = engine.distortionNamed(name))
        return ResolvedEffect{std::nullopt, *d, {}};
    if (const Distortion* d = engine.distortionOfClass(name))
        return ResolvedEffect{std::nullopt, *d, {}};
    if (const FilterWrapper* f = engine.filterOfClass(name))
        return ResolvedEffect{*f, std::nullopt, {}};
    if (gpu::FilterRegistry::shared().contains(name))
        return ResolvedEffect{std::nullopt, std::nullopt, name};

    QStringList known;
    for (const auto& f : engine.filters())
        known << f.name;
    for (const auto& d : engine.distortions())
        known << d.name;
    known << gpu::FilterRegistry::shared().names();
    *error = QStringLiteral("unknown effect \"%1\"; nearest: %2").arg(name, nearestNames(name, known).join(", "));
    return std::nullopt;
}

Applied applyResolved(const ResolvedEffect& effect, const EffectImage& picture)
{
    const FilterEngine& engine = FilterEngine::instance();
    EffectDisplayLists lists(engine);
    std::optional<EffectImage> image;
    if (effect.colourFilter) {
        lists.indexColourEffects();
        if (auto entry = lists.applyColourEffectByName(*effect.colourFilter, picture))
            image = entry->effectedImage;
    } else if (effect.distortion) {
        image = lists.makeDistortionEntry(*effect.distortion, picture).filteredImage;
    } else {
        const QString& c = effect.uncataloguedClass;
        image = engine.applyEffect({QString(), c, c, std::nullopt}, picture, picture.pixelSize());
    }
    if (!image)
        return {std::nullopt, ExitFailure, QStringLiteral("the effect yielded no image")};
    return {image};
}

int runApply(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Applies an effect or a style to a picture and writes the result upright.\n"
        "--effect NAME: a catalogue display name (any letter case) or an effect class name.\n"
        "--style NAME: a style of `gurnbox styles`, routed by its category: a distortion or a\n"
        "colour filter is applied here; any other style is an AI edit, subject to the daily\n"
        "quota (exit 3 when refused) and sent to the image-edit service (exit 4 on its error).\n"
        "The service is OPENAI_BASE_URL (default https://api.openai.com) with the key\n"
        "OPENAI_API_KEY (or the preference OpenAIAPIKey). Ctrl-C cancels an AI edit.\n"
        "The output format follows OUTPUT's extension: .png, .jpg or .ppm.\n"
        "--save also keeps the result in the library (see gurnbox library).");
    const QCommandLineOption effect("effect", "The effect to apply.", "NAME");
    const QCommandLineOption style("style", "The catalogue style to apply.", "NAME");
    const QCommandLineOption thumb("thumb", "Render a thumbnail (fitted into 300x400) instead of the full picture.");
    const QCommandLineOption output({"o", "output"}, "Where to write the result.", "OUTPUT");
    parser.addOption(effect);
    parser.addOption(style);
    parser.addOption(thumb);
    const QCommandLineOption save("save", "Also keep the result in the library, as the app's save screen does.");
    parser.addOption(output);
    parser.addOption(save);
    parser.addPositionalArgument("INPUT", "The picture to style.");
    if (auto exit = parseArguments(parser, "apply", args))
        return *exit;

    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() != 1)
        return fail(ExitUsage, "apply: give exactly one INPUT picture");
    if (!parser.isSet(output))
        return fail(ExitUsage, "apply: give the output file with -o OUTPUT");
    if (parser.isSet(effect) == parser.isSet(style))
        return fail(ExitUsage, "apply: give either the effect with --effect NAME or the style with --style NAME");
    const QString inputPath = inputs.first();
    const QString outputPath = parser.value(output);
    if (QFileInfo(outputPath).absoluteFilePath() == QFileInfo(inputPath).absoluteFilePath())
        return fail(ExitFailure, QStringLiteral("refusing to write over the input %1").arg(inputPath));

    QString error;
    std::optional<ResolvedEffect> effectToApply;
    std::optional<StyleChoice> styleChoice;
    if (parser.isSet(style)) {
        int exitCode = ExitUsage;
        styleChoice = resolveStyle(parser.value(style), &exitCode, &error);
        if (!styleChoice)
            return fail(exitCode, error);
        if (styleChoice->route != StyleRoute::ImageEdit)
            effectToApply = ResolvedEffect{styleChoice->colourFilter, styleChoice->distortion, {}};
    } else {
        effectToApply = resolveEffect(parser.value(effect), &error);
        if (!effectToApply)
            return fail(ExitUsage, error);
    }
    auto picture = readInputPicture(inputPath, &error);
    if (!picture)
        return fail(ExitFailure, error);
    if (parser.isSet(thumb) && (picture->pixelSize().width() > thumbnailBounds.width()
                                || picture->pixelSize().height() > thumbnailBounds.height()))
        picture = EffectImage(picture->bitmap().scaled(thumbnailBounds, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // The library files a result under the chosen style's name.
    const QString styleName = styleChoice                   ? styleChoice->item->name
                              : effectToApply->distortion   ? effectToApply->distortion->name
                              : effectToApply->colourFilter ? effectToApply->colourFilter->name
                                                            : parser.value(effect);
    const PictureWriter deliver = [&](const EffectImage& image) -> std::optional<QString> {
        QString writeError;
        if (!writeOutputPicture(image, outputPath, inputPath, &writeError))
            return writeError;
        printLine(QStringLiteral("wrote %1").arg(outputPath));
        if (parser.isSet(save)) {
            const auto record = saveResultToLibrary(image, styleName, &writeError);
            if (!record)
                return writeError;
            printLine(QStringLiteral("saved %1 in the library as %2").arg(QString::number(record->id), *record->image));
        }
        return std::nullopt;
    };
    if (!effectToApply)
        return applyImageEditStyle(*styleChoice->item, *picture, deliver);
    Applied applied = applyResolved(*effectToApply, *picture);
    if (!applied.image)
        return fail(applied.exitCode == ExitOk ? ExitFailure : applied.exitCode,
                    applied.message.isEmpty() ? QStringLiteral("the effect yielded no image") : applied.message);
    if (const auto problem = deliver(*applied.image))
        return fail(ExitFailure, *problem);
    return ExitOk;
}

const CommandRegistration registration({"apply", "apply an effect (or a style) to a picture", runApply});

} // namespace
} // namespace gurnbox::cli
