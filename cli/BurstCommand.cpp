// gurnbox burst [--camera ID] [--effect NAME] [--save] -o SHEET [--frames DIR]:
// four stills half a second apart through a distortion, on one 2 × 2 sheet.
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include "capture/recording/BurstCapture.h"
#include "capture/recording/BurstSheet.h"
#include "cli/Arguments.h"
#include "cli/BoothCamera.h"
#include "cli/CommandRegistry.h"
#include "cli/DistortionNames.h"
#include "cli/Output.h"
#include "cli/Progress.h"
#include "effects/gpu/FilterRegistry.h"
#include "library/BoothMediaSave.h"

namespace gurnbox::cli {
namespace {

// How long the camera may take to start, and the burst to end.
constexpr int patienceMs = 15000;

// Where the burst's n-th picture goes: the sheet's name and format, numbered.
QString framePath(const QString& folder, const QString& sheet, int n)
{
    // Takes the sheet's name up to its last dot and its suffix in lower case. For example, folder
    // "frames", sheet "out/Party.v2.PNG" and n 3 give "frames/Party.v2-3.png".
    const QFileInfo info(sheet);
    return QDir(folder).filePath(
        QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix().toLower()));
}

// Checks the arguments, the effect name and both output paths before any camera starts, so a bad
// call fails with exit 2 or 1 without opening one. It then waits for a live frame, runs the burst,
// writes the frames and the sheet, and keeps the sheet in the library with --save.
int runBurst(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Takes a burst as the booth's Burst mode does: four full-size stills half a second\n"
        "apart through a distortion, written as one 2 × 2 sheet (white margins, in the order\n"
        "taken). --frames keeps the four pictures as well, named after the sheet.");
    const QCommandLineOption cameraOption = boothCameraOption();
    const QCommandLineOption effectOption = boothEffectOption();
    const QCommandLineOption saveOption("save", "Keep the sheet in the library too (group \"Booth\").");
    const QCommandLineOption outputOption({"o", "output"}, "The sheet to write (.png, .jpg, ...).", "SHEET");
    const QCommandLineOption framesOption("frames", "Write the four pictures into this folder too.", "DIR");
    parser.addOptions({cameraOption, effectOption, saveOption, outputOption, framesOption});
    // A returned value means help was printed or parsing failed, and that code is the exit code.
    if (auto exit = parseArguments(parser, "burst", args))
        return *exit;
    if (!parser.positionalArguments().isEmpty())
        return fail(ExitUsage, "burst: unexpected argument " + parser.positionalArguments().first());
    if (!parser.isSet(outputOption))
        return fail(ExitUsage, "burst: give the sheet to write with -o SHEET");
    const QString sheetPath = parser.value(outputOption);
    if (sheetPath == standardStream)
        return fail(ExitUsage, "burst: the sheet is written to a file, not to standard output");
    const Outcome<QString> className = distortionClassNamed(parser.value(effectOption));
    if (!className)
        return fail(ExitUsage, "burst: " + className.error());
    if (const Outcome<void> writable = checkOutputPicture(sheetPath, QString()); !writable)
        return fail(ExitFailure, "burst: " + writable.error());
    const QString frames = parser.value(framesOption);
    // The folder is checked only with --frames. Otherwise `frames` is empty and not used.
    if (parser.isSet(framesOption))
        if (const Outcome<void> folder = checkOutputFolder(frames); !folder)
            return fail(ExitFailure, "burst: " + folder.error());

    CameraBackend& backend = CameraBackend::shared();
    const BoothCameraChoice chosen = chooseBoothCamera(backend, "burst", parser.value(cameraOption));
    if (!chosen.camera)
        return fail(chosen.exitCode, chosen.error);
    CameraSourceOptions options;
    options.position = boothPosition(*chosen.camera);
    auto camera = StillCamera::make(backend, options);
    // A name can resolve through the catalogue to a class that the GPU registry cannot create.
    // That case ends with exit 2, after the camera choice.
    auto live = gpu::FilterRegistry::shared().create(*className);
    if (!live)
        return fail(ExitUsage, QStringLiteral("burst: %1 does not run live").arg(*className));
    camera->addTarget(live->asInput());
    camera->startCameraCapture();

    // The burst starts only once the filter has rendered a camera frame.
    if (!waitForLiveFrame(live, patienceMs))
        return fail(ExitFailure, "burst: the camera gave no picture");

    TerminalProgress progress;
    std::optional<std::vector<EffectImage>> pictures;
    QString error;
    // If start calls back before exec, quit has already run and exec would block until the
    // timeout. `answered` lets the loop be skipped in that case.
    bool answered = false;
    QEventLoop burstLoop;
    BurstCapture burst(camera, *className);
    QObject::connect(&burst, &BurstCapture::pictureTaken, &burstLoop, [&](int count) {
        progress.show(QStringLiteral("Burst: %1 of %2").arg(count).arg(BurstCapture::shots));
    });
    burst.start([&](std::optional<std::vector<EffectImage>> taken, const QString& why) {
        pictures = std::move(taken);
        error = why;
        answered = true;
        burstLoop.quit();
    });
    // On a timeout, `answered` stays false and `pictures` stays empty, and this is reported as no
    // picture from the camera.
    QTimer::singleShot(patienceMs, &burstLoop, &QEventLoop::quit);
    if (!answered)
        burstLoop.exec();
    progress.clear();
    // Capture is stopped before anything is written, on both the success path and the failure
    // path.
    camera->stopCameraCapture();
    if (!pictures)
        return fail(ExitFailure, "burst: " + (answered ? error : QStringLiteral("the camera gave no picture")));

    const Outcome<EffectImage> sheet = composeBurstSheet(*pictures);
    if (!sheet)
        return fail(ExitFailure, "burst: " + sheet.error());
    if (parser.isSet(framesOption)) {
        // Frames are numbered 1 to BurstCapture::shots. A failure on any frame returns before the
        // sheet is written.
        for (int i = 0; i < BurstCapture::shots; ++i) {
            const QString path = framePath(frames, sheetPath, i + 1);
            if (const Outcome<void> written = writeOutputPicture((*pictures)[size_t(i)], path, sheetPath); !written)
                return fail(ExitFailure, "burst: " + written.error());
        }
    }
    if (const Outcome<void> written = writeOutputPicture(*sheet, sheetPath, QString()); !written)
        return fail(ExitFailure, "burst: " + written.error());
    printLine(QStringLiteral("%1: %2 × %3, four stills from %4 through %5")
                  .arg(sheetPath)
                  .arg(sheet->pixelSize().width())
                  .arg(sheet->pixelSize().height())
                  .arg(chosen.camera->name, *className));
    // The library copy is made after the sheet file is written. A failure here exits 1 with the
    // file already on disk.
    if (parser.isSet(saveOption)) {
        SavedPhotoStore store = SavedPhotoStore::standard();
        const Outcome<PhotoModel> kept = keepBoothBurst(store, *sheet, *className);
        if (!kept)
            return fail(ExitFailure, "burst: " + kept.error());
        printLine(QStringLiteral("kept in the library as %1").arg(*kept->image));
    }
    return ExitOk;
}

// This registers at static initialisation with the default Gui application object, which camera
// use needs.
const CommandRegistration registration({"burst", "take four stills through a distortion onto one 2 × 2 sheet",
                                        runBurst});

} // namespace
} // namespace gurnbox::cli
