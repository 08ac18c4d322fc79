// gurnbox snap [--camera front|back|ID] [--flash] [--effect NAME] -o OUTPUT:
// one photo, as the camera screen takes it, or through a distortion as the
// booth's shutter takes it.
#include <QEventLoop>
#include <QTimer>

#include "capture/BoothShutter.h"
#include "capture/PhotoCamera.h"
#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/DistortionNames.h"
#include "cli/Output.h"
#include "effects/gpu/FilterRegistry.h"
#include "platform/Log.h"

namespace gurnbox::cli {
namespace {

// How long the camera may take to start and to give a picture.
constexpr int patienceMs = 15000;

// Runs the event loop until `finished` says so or the time is up.
bool waitUntil(PhotoCamera& camera, const std::function<bool()>& finished)
{
    QEventLoop loop;
    QTimer::singleShot(patienceMs, &loop, &QEventLoop::quit);
    auto check = [&] {
        if (finished())
            loop.quit();
    };
    QObject::connect(&camera, &PhotoCamera::previewFrame, &loop, check);
    QObject::connect(&camera, &PhotoCamera::runningChanged, &loop, check);
    QObject::connect(&camera, &PhotoCamera::photoCaptured, &loop, check);
    QObject::connect(&camera, &PhotoCamera::photoFailed, &loop, check);
    if (!finished())
        loop.exec();
    return finished();
}

// The booth's way: the camera live through the distortion, then the
// shutter's full-size still through a fresh instance of it.
int snapThroughDistortion(CameraBackend& backend, const CameraDescription& chosen, const QString& className, bool flash,
                          const QString& output)
{
    CameraSourceOptions options;
    options.position = chosen.position == CameraPosition::Back ? CameraPosition::Back : CameraPosition::Front;
    auto camera = StillCamera::make(backend, options);
    auto live = gpu::FilterRegistry::shared().create(className);
    if (!live)
        return fail(ExitUsage, QStringLiteral("snap: %1 does not run live").arg(className));
    camera->addTarget(live->asInput());
    camera->startCameraCapture();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (live->renderedFrames() > 0)
            loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(patienceMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (live->renderedFrames() == 0)
        return fail(ExitFailure, "snap: the camera gave no picture");

    // The shutter waits in a loop of its own: the first frame's poll and
    // time-out would otherwise end the wait before the still arrives.
    poll.stop();
    std::optional<EffectImage> photo;
    bool answered = false;
    QEventLoop shutter;
    captureThroughDistortion(
        *camera, className,
        [&](std::optional<EffectImage> taken) {
            photo = std::move(taken);
            answered = true;
            shutter.quit();
        },
        flash);
    QTimer::singleShot(patienceMs, &shutter, &QEventLoop::quit);
    if (!answered)
        shutter.exec();
    camera->stopCameraCapture();
    if (!photo)
        return fail(ExitFailure, "snap: the capture gave no picture");
    if (const Outcome<void> written = writeOutputPicture(*photo, output, QString()); !written)
        return fail(ExitFailure, written.error());
    printLine(QStringLiteral("%1: %2 × %3 from %4 through %5")
                  .arg(output)
                  .arg(photo->pixelSize().width())
                  .arg(photo->pixelSize().height())
                  .arg(chosen.name, className));
    return ExitOk;
}

int runSnap(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Takes one full-size photo exactly as the app's camera screen does: upright, and\n"
                                     "mirrored left to right from the front camera. The file's extension picks the\n"
                                     "format (.png, .jpg, .ppm); it is written atomically. See `gurnbox cameras`.");
    const QCommandLineOption cameraOption("camera", "front (default), back, or a camera id.", "CAMERA", "front");
    const QCommandLineOption flash("flash", "Ask for the flash (left off on a camera without one).");
    const QCommandLineOption output({"o", "output"}, "The picture to write.", "OUTPUT");
    const QCommandLineOption effect("effect",
                                    "Take it through this distortion (display or class name) as the booth's "
                                    "shutter does.",
                                    "NAME");
    parser.addOptions({cameraOption, flash, output, effect});
    if (auto exit = parseArguments(parser, "snap", args))
        return *exit;
    if (!parser.positionalArguments().isEmpty())
        return fail(ExitUsage, "snap: unexpected argument " + parser.positionalArguments().first());
    if (!parser.isSet(output))
        return fail(ExitUsage, "snap: give the output file with -o OUTPUT");

    std::optional<QString> className;
    if (parser.isSet(effect)) {
        Outcome<QString> named = distortionClassNamed(parser.value(effect));
        if (!named)
            return fail(ExitUsage, "snap: " + named.error());
        className = std::move(named).value();
    }

    CameraBackend& backend = CameraBackend::shared();
    const QList<CameraDescription> cameras = backend.cameras();
    if (cameras.isEmpty()) {
        logProblem(lcCapture, QStringLiteral("Camera not available."));
        return fail(ExitFailure, "snap: no camera found");
    }
    const QString wanted = parser.value(cameraOption);
    const auto position = positionFromName(wanted);
    std::optional<CameraDescription> chosen;
    if (position && *position != CameraPosition::Unspecified)
        chosen = backend.cameraAt(*position);
    else
        chosen = backend.camera(wanted);
    if (!chosen && !(position && *position != CameraPosition::Unspecified)) {
        QStringList known{"front", "back"};
        for (const auto& camera : cameras)
            known << camera.id;
        known.removeDuplicates();
        return fail(ExitUsage,
                    QStringLiteral("snap: unknown camera \"%1\"; cameras: %2").arg(wanted, known.join(", ")));
    }
    if (!chosen) {
        logProblem(lcCapture, QStringLiteral("Camera not available."));
        return fail(ExitFailure, QStringLiteral("snap: no %1 camera").arg(wanted));
    }
    if (className)
        return snapThroughDistortion(backend, *chosen, *className, parser.isSet(flash), parser.value(output));

    PhotoCamera camera(backend);
    camera.setUp(*chosen);
    // A camera shows its first frame before it takes a photo; one that does
    // not start says why itself.
    bool started = false, stopped = false;
    QObject::connect(&camera, &PhotoCamera::previewFrame, [&] { started = true; });
    QObject::connect(&camera, &PhotoCamera::runningChanged, [&] { stopped = !camera.isRunning(); });
    if (!waitUntil(camera, [&] { return started || stopped; }) || !started)
        return fail(ExitFailure, "snap: the camera gave no picture");

    std::optional<EffectImage> photo;
    bool failed = false;
    QObject::connect(&camera, &PhotoCamera::photoFailed, [&] { failed = true; });
    camera.takePhoto(PhotoSettings{parser.isSet(flash)}, [&](const EffectImage& taken) { photo = taken; });
    if (camera.isRunning())
        waitUntil(camera, [&] { return photo.has_value() || failed; });
    if (!photo)
        return fail(ExitFailure, "snap: the capture gave no picture");

    if (const Outcome<void> written = writeOutputPicture(*photo, parser.value(output), QString()); !written)
        return fail(ExitFailure, written.error());
    printLine(QStringLiteral("%1: %2 × %3 from %4")
                  .arg(parser.value(output))
                  .arg(photo->pixelSize().width())
                  .arg(photo->pixelSize().height())
                  .arg(chosen->name));
    return ExitOk;
}

const CommandRegistration registration({"snap", "take one photo with a camera", runSnap});

} // namespace
} // namespace gurnbox::cli
