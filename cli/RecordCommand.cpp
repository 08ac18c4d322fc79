// gurnbox record [--camera ID] [--effect NAME] [--faces] --seconds S [--save] -o OUT:
// a clip of the booth's live effect, as MP4, WebM, GIF or animated WebP.
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <cmath>

#include "capture/EffectPerFace.h"
#include "capture/LiveChain.h"
#include "capture/recording/ClipRecorder.h"
#include "cli/Arguments.h"
#include "cli/BoothCamera.h"
#include "cli/CommandRegistry.h"
#include "cli/DistortionNames.h"
#include "cli/LiveFaces.h"
#include "cli/Output.h"
#include "cli/Progress.h"
#include "library/BoothMediaSave.h"

namespace gurnbox::cli {
namespace {

// Inclusive bounds on --seconds: 0.5 and 60 are accepted, while 0.4 and 60.1 are refused.
constexpr double shortestClip = 0.5;
constexpr double longestClip = 60;
// How long the camera may take to give its first frame.
constexpr int patienceMs = 15000;

int runRecord(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Records a clip of a camera through a distortion, as the booth's Clip mode does: the\n"
        "effect's frames at the camera's size and rate. The extension picks the format:\n"
        ".mp4 (H.264), .webm (VP9), or a looping .gif or .webp (at most 15 frames a second\n"
        "and 480 pixels wide). --faces fits the distortion to each face in front of the\n"
        "camera as the booth's \"Follow faces\" does. Nothing is left at OUT when the\n"
        "recording fails.");
    const QCommandLineOption cameraOption = boothCameraOption();
    const QCommandLineOption effectOption = boothEffectOption();
    const QCommandLineOption secondsOption("seconds", "The clip's length, from 0.5 to 60.", "S");
    const QCommandLineOption saveOption("save", "Keep the clip in the library too (group \"Booth\").");
    const QCommandLineOption outputOption({"o", "output"}, "The clip to write.", "OUT");
    const QCommandLineOption facesOption = liveFacesOption();
    parser.addOptions({cameraOption, effectOption, facesOption, secondsOption, saveOption, outputOption});
    if (auto exit = parseArguments(parser, "record", args))
        return *exit;
    if (!parser.positionalArguments().isEmpty())
        return fail(ExitUsage, "record: unexpected argument " + parser.positionalArguments().first());
    if (!parser.isSet(outputOption))
        return fail(ExitUsage, "record: give the clip to write with -o OUT.mp4 (or .webm, .gif, .webp)");
    const QString output = parser.value(outputOption);
    // The extension is checked before anything is opened; the message lists every extension
    // clipFormatExtensions gives.
    if (!clipFormatForPath(output))
        return fail(ExitUsage, QStringLiteral("record: %1: the extension picks the format: .%2")
                                   .arg(output, clipFormatExtensions().join(", .")));
    if (!parser.isSet(secondsOption))
        return fail(ExitUsage, "record: give the clip's length with --seconds S (0.5 to 60)");
    bool secondsOk = false;
    const double seconds = parser.value(secondsOption).toDouble(&secondsOk);
    // A value that does not parse fails secondsOk, and one that parses but is not finite is
    // refused as well.
    if (!secondsOk || !std::isfinite(seconds) || seconds < shortestClip || seconds > longestClip)
        return fail(ExitUsage, "record: --seconds wants a length from 0.5 to 60");
    const Outcome<QString> className = distortionClassNamed(parser.value(effectOption));
    if (!className)
        return fail(ExitUsage, "record: " + className.error());

    // Every argument is validated before a camera is chosen or opened, so a usage error never
    // starts the hardware.
    CameraBackend& backend = CameraBackend::shared();
    const BoothCameraChoice chosen = chooseBoothCamera(backend, "record", parser.value(cameraOption));
    if (!chosen.camera)
        return fail(chosen.exitCode, chosen.error);
    auto effect = EffectPerFace::make(*className);
    // An empty result means the class has no live form, which is treated as a usage error.
    if (!effect)
        return fail(ExitUsage, QStringLiteral("record: %1 does not run live").arg(*className));

    CameraSourceOptions options;
    options.preset = SessionPreset::Hd1280x720;
    options.position = boothPosition(*chosen.camera);
    auto camera = VideoCamera::make(backend, options);
    LiveFaces faces(camera, parser.isSet(facesOption));
    faces.follow(effect, *className);
    // As the booth's chain: a mesh distortion takes the camera's frames
    // turned as it expects them, so the clip shows what `apply` makes.
    feedCameraInto(camera, effect);
    ClipRecorderOptions recording{output, seconds};
    // A microphone is opened only when the backend records sound.
    if (backend.recordsSound())
        recording.sound = openDefaultMicrophone();
    Outcome<std::unique_ptr<ClipRecorder>> started = ClipRecorder::start(camera, effect, recording);
    if (!started)
        return fail(ExitFailure, "record: " + started.error());
    std::unique_ptr<ClipRecorder> recorder = std::move(started).value();

    bool ok = false;
    QString error;
    QEventLoop loop;
    // finished ends the loop, and its result and reason are kept for the checks after it.
    QObject::connect(recorder.get(), &ClipRecorder::finished, &loop, [&](bool done, const QString& why) {
        ok = done;
        error = why;
        loop.quit();
    });
    TerminalProgress progress;
    QTimer ticker;
    // Every 100 ms the line shows seconds recorded against the goal to one decimal, such as
    // "Recording out.mp4: 2.3 of 5.0 s"; once recording stops it shows Finishing while the file is
    // completed.
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        if (recorder->isRecording())
            progress.show(QStringLiteral("Recording %1: %2 of %3 s")
                              .arg(QFileInfo(output).fileName())
                              .arg(recorder->secondsRecorded(), 0, 'f', 1)
                              .arg(seconds, 0, 'f', 1));
        else
            progress.show(QStringLiteral("Finishing %1 …").arg(QFileInfo(output).fileName()));
    });
    ticker.start(100);
    // After 15 s with no frame recorded the loop is ended; if frames have come, this does nothing
    // and the loop waits for finished.
    QTimer::singleShot(patienceMs, &loop, [&] {
        if (recorder->framesRecorded() == 0)
            loop.quit();
    });
    camera->startCameraCapture();
    loop.exec();
    ticker.stop();
    // The progress line is cleared before any result or error is printed.
    progress.clear();
    camera->stopCameraCapture();
    faces.stop();
    // An unfinished recorder means the patience timer ended the loop.
    if (!recorder->isFinished()) {
        recorder.reset(); // no frame came: the clip is dropped, no file left
        return fail(ExitFailure, "record: the camera gave no picture");
    }
    // The recorder finished but reported failure, and its reason is passed on.
    if (!ok)
        return fail(ExitFailure, "record: " + error);

    printLine(QStringLiteral("%1: %2 s, %3 frames, from %4 through %5")
                  .arg(output)
                  .arg(recorder->secondsRecorded(), 0, 'f', 2)
                  .arg(recorder->framesWritten())
                  .arg(chosen.camera->name, *className));
    // Dropped frames go to standard error as a note, apart from the result line on standard
    // output.
    if (const quint64 dropped = recorder->framesDropped())
        printNote(QStringLiteral("record: %1 camera frames were dropped while recording (the machine fell behind)")
                      .arg(dropped));
    if (parser.isSet(saveOption)) {
        SavedPhotoStore store = SavedPhotoStore::standard();
        // The first recorded frame goes to the library along with the clip.
        const Outcome<PhotoModel> kept = keepBoothClip(store, output, EffectImage(recorder->firstFrame()), *className);
        if (!kept)
            return fail(ExitFailure, "record: " + kept.error());
        printLine(QStringLiteral("kept in the library as %1").arg(*kept->video));
    }
    return ExitOk;
}

const CommandRegistration registration({"record", "record a clip (MP4, WebM, GIF, WebP) through a distortion",
                                        runRecord});

} // namespace
} // namespace gurnbox::cli
