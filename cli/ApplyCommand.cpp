// gurnbox apply (--effect NAME | --style NAME) [--thumb] [--save] INPUT -o OUTPUT
#include <QFileInfo>
#include <utility>

#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/FacesOption.h"
#include "cli/LibrarySave.h"
#include "cli/Output.h"
#include "cli/Progress.h"
#include "cli/StyleApply.h"
#include "effects/engine/EffectDisplayLists.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/GpuContext.h"

namespace gurnbox::cli {
namespace {

// --thumb renders a preview-sized picture.
constexpr QSize thumbnailBounds(300, 400);

// What NAME stands for: a catalogue display name (without regard to case)
// or a class name. Distortions run as the app's "make distortion entry",
// colour filters as its "apply colour effect by name".
struct ResolvedEffect {
    std::optional<FilterWrapper> colourFilter;
    std::optional<Distortion> distortion;
    // A registered class the catalogue does not list.
    QString uncataloguedClass;
};

Outcome<ResolvedEffect> resolveEffect(const QString& name)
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

    // What the user sees in the app comes before what only the code knows.
    QStringList displayNames;
    for (const auto& f : engine.filters())
        displayNames << f.name;
    for (const auto& d : engine.distortions())
        displayNames << d.name;
    return Failure(QStringLiteral("unknown effect \"%1\"; nearest: %2")
                       .arg(name, nearestNames(name, {displayNames, gpu::FilterRegistry::shared().names()}).join(", ")),
                   FailureKind::UnknownName);
}

// Why an effect that should have run gave no picture.
QString noImageReason(const QString& effectName)
{
    const gpu::GpuContext& gpu = gpu::GpuContext::shared();
    if (!gpu.isAvailable())
        return QStringLiteral("%1 could not run: no GL context (%2)").arg(effectName, gpu.availability().error());
    return QStringLiteral("%1 yielded no image").arg(effectName);
}

// The effect run once on the picture.
// The picture is handed over whole, so its pixels go as soon as they are on
// the GPU: a photo then lives at most three times at once (the texture, the
// rendered frame and the picture read back).
Outcome<EffectImage> applyResolved(const ResolvedEffect& effect, EffectImage picture, const QString& effectName,
                                   bool followFaces)
{
    // Big photos take seconds on a software renderer: say that work goes on.
    const ElapsedProgress progress(QStringLiteral("%1 on %2x%3")
                                       .arg(effectName)
                                       .arg(picture.pixelSize().width())
                                       .arg(picture.pixelSize().height()));
    const FilterEngine& engine = FilterEngine::instance();
    EffectDisplayLists lists(engine);
    std::optional<EffectImage> image;
    if (effect.colourFilter) {
        lists.indexColourEffects();
        if (auto entry = lists.applyColourEffectByName(*effect.colourFilter, std::move(picture)))
            image = entry->effectedImage;
    } else if (effect.distortion && followFaces) {
        image = applyFollowingFaces(lists, *effect.distortion, std::move(picture));
    } else if (effect.distortion) {
        image = lists.makeDistortionEntry(*effect.distortion, std::move(picture)).filteredImage;
    } else {
        const QString& c = effect.uncataloguedClass;
        const QSize size = picture.pixelSize();
        image = engine.applyEffect({QString(), c, c, std::nullopt}, std::move(picture), size);
    }
    if (!image)
        return Failure(noImageReason(effectName));
    return std::move(*image);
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
        "Without a key the command stops before any request (exit 4).\n"
        "The output format follows OUTPUT's extension: .png, .jpg, .webp, .tif, .bmp or\n"
        ".ppm (PNG, WebP and TIFF keep transparency). INPUT may be any of these; - reads\n"
        "the picture from standard input, and -o - writes PNG to standard output.\n"
        "On a terminal, an effect that takes more than a second shows the seconds spent.\n"
        "--save also keeps the result in the library (see gurnbox library).\n"
        "--faces fits a distortion to each face found (see gurnbox faces); without it the\n"
        "distortions keep their fixed positions, as in the app's previews.");
    const QCommandLineOption effect("effect", "The effect to apply.", "NAME");
    const QCommandLineOption style("style", "The catalogue style to apply.", "NAME");
    const QCommandLineOption thumb("thumb", "Render a thumbnail (fitted into 300x400) instead of the full picture.");
    const QCommandLineOption output({"o", "output"}, "Where to write the result.", "OUTPUT");
    parser.addOption(effect);
    parser.addOption(style);
    parser.addOption(thumb);
    const QCommandLineOption faces("faces", "Fit a distortion to every face found in the picture (at most 8).");
    parser.addOption(faces);
    const QCommandLineOption save("save", "Also keep the result in the library, as the app's save screen does.");
    parser.addOption(output);
    parser.addOption(save);
    parser.addPositionalArgument("INPUT", "The picture to style.");
    if (auto exit = parseArguments(parser, "apply", "[options] INPUT -o OUTPUT", args))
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
    if (const Outcome<void> writable = checkOutputPicture(outputPath, inputPath); !writable)
        return fail(ExitFailure, writable.error());
    std::optional<ResolvedEffect> effectToApply;
    std::optional<StyleChoice> styleChoice;
    if (parser.isSet(style)) {
        Outcome<StyleChoice> resolved = resolveStyle(parser.value(style));
        if (!resolved)
            return fail(resolved.kind() == FailureKind::UnknownName ? ExitUsage : ExitFailure, resolved.error());
        styleChoice = std::move(resolved).value();
        if (styleChoice->route != StyleRoute::ImageEdit)
            effectToApply = ResolvedEffect{styleChoice->colourFilter, styleChoice->distortion, {}};
        else if (const Outcome<void> key = imageEditKeyUsable(); !key)
            return fail(ExitService, key.error());
    } else {
        Outcome<ResolvedEffect> resolved = resolveEffect(parser.value(effect));
        if (!resolved)
            return fail(ExitUsage, resolved.error());
        effectToApply = std::move(resolved).value();
    }
    // An effect keeps the picture's size: an output format too small for it
    // is refused from the header alone, before any decoding.
    const QSize sizeOnFile = inputPath != standardStream ? EffectImage::uprightSizeOnFile(inputPath) : QSize();
    if (effectToApply && !parser.isSet(thumb))
        if (const Outcome<void> fits = checkOutputSize(outputPath, sizeOnFile); !fits)
            return fail(ExitFailure, fits.error());
    // The GPU makes a distortion's frames while the picture decodes.
    if (effectToApply && effectToApply->distortion && !parser.isSet(thumb) && inputPath != standardStream)
        EffectDisplayLists::prepareDistortionFrames(*effectToApply->distortion, sizeOnFile);
    Outcome<EffectImage> picture = readInputPicture(inputPath);
    if (!picture)
        return fail(ExitFailure, picture.error());
    if (parser.isSet(thumb) && (picture->pixelSize().width() > thumbnailBounds.width() ||
                                picture->pixelSize().height() > thumbnailBounds.height()))
        picture = EffectImage(picture->bitmap().scaled(thumbnailBounds, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (effectToApply)
        if (const Outcome<void> fits = checkOutputSize(outputPath, picture->pixelSize()); !fits)
            return fail(ExitFailure, fits.error());

    // The library files a result under the chosen style's name.
    const QString styleName = styleChoice                   ? styleChoice->item->name
                              : effectToApply->distortion   ? effectToApply->distortion->name
                              : effectToApply->colourFilter ? effectToApply->colourFilter->name
                                                            : parser.value(effect);
    // With the picture on standard output, what the command says goes to
    // standard error.
    const bool pictureOnStdout = outputPath == standardStream;
    // The library's record and the output are both written before either
    // is reported; standard output, which cannot be taken back, goes last.
    std::optional<StagedPicture> staged;
    std::optional<PhotoModel> saved;
    const auto undo = [&] {
        staged.reset();
        if (saved)
            (void)removeFromLibrary(*std::exchange(saved, std::nullopt));
    };
    const PictureDelivery delivery{
        [&](const EffectImage& image) -> Outcome<void> {
            if (parser.isSet(save)) {
                Outcome<PhotoModel> record = saveResultToLibrary(image, styleName);
                if (!record)
                    return record.failure();
                saved = std::move(*record);
            }
            Outcome<StagedPicture> written = stageOutputPicture(image, outputPath, inputPath);
            if (!written) {
                undo();
                return written.failure();
            }
            staged = std::move(*written);
            return {};
        },
        [&]() -> Outcome<void> {
            if (const Outcome<void> committed = staged->commit(); !committed) {
                undo();
                return Failure(QStringLiteral("cannot write %1: %2").arg(outputPath, committed.error()));
            }
            if (!pictureOnStdout)
                printLine(QStringLiteral("wrote %1").arg(outputPath));
            if (saved) {
                const QString line =
                    QStringLiteral("saved %1 in the library as %2").arg(QString::number(saved->id), *saved->image);
                pictureOnStdout ? printNote(line) : printLine(line);
            }
            return {};
        },
        undo,
    };
    if (!effectToApply)
        return applyImageEditStyle(*styleChoice->item, *picture, delivery);
    // Handed over whole: the photo is freed once it is on the GPU.
    const Outcome<EffectImage> result =
        applyResolved(*effectToApply, std::move(*picture), styleName, parser.isSet(faces));
    if (!result)
        return fail(ExitFailure, result.error());
    if (const Outcome<void> written = delivery.stage(*result); !written)
        return fail(ExitFailure, written.error());
    if (const Outcome<void> committed = delivery.commit(); !committed)
        return fail(ExitFailure, committed.error());
    return ExitOk;
}

const CommandRegistration registration({"apply", "apply an effect (or a style) to a picture", runApply,
                                        AppObject::Core});

} // namespace
} // namespace gurnbox::cli
