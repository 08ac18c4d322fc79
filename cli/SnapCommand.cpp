// gurnbox snap [--camera front|back|ID] [--flash] [--effect NAME] [--delay S] -o OUTPUT:
// one photo, as the camera screen takes it, or through a distortion as the
// booth's shutter takes it.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

#include "capture/BoothShutter.h"
#include "capture/ExposureSettling.h"
#include "capture/LiveChain.h"
#include "capture/PhotoCamera.h"
#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/DistortionNames.h"
#include "cli/Output.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/ShaderFilter.h"
#include "effects/gpu/StandardShaders.h"
#include "platform/Log.h"

namespace gurnbox::cli {
namespace {

// How long the camera may take to start and to give a picture.
constexpr int patienceMs = 15000;
// The longest --delay taken.
constexpr double longestDelay = 60;

// Runs the event loop until `finished` says so or the time is up.
bool waitUntil(PhotoCamera& camera, const std::function<bool()>& finished)
{
    // Waits in a local loop that ends on a patienceMs time-out or on any of four camera signals
    // once finished() holds. Checking before exec returns at once when the condition already
    // holds, and the final re-check tells a met condition from a time-out, which returns false.
    QEventLoop loop;
    // The timer uses the loop as its context, so it cannot fire into a later loop once this one is
    // gone.
    QTimer::singleShot(patienceMs, &loop, &QEventLoop::quit);
    auto check = [&] {
        if (finished())
            loop.quit();
    };
    // Each connection has the loop as its context, so it is dropped when the function returns and
    // the camera stops calling check.
    QObject::connect(&camera, &PhotoCamera::previewFrame, &loop, check);
    QObject::connect(&camera, &PhotoCamera::runningChanged, &loop, check);
    QObject::connect(&camera, &PhotoCamera::photoCaptured, &loop, check);
    QObject::connect(&camera, &PhotoCamera::photoFailed, &loop, check);
    if (!finished())
        loop.exec();
    return finished();
}

// The stream's frames as the exposure wait sees them: seconds since the
// first one.
class FrameClock {
public:
    // The first call starts the clock and returns 0; a call 1.5 s later returns 1.5. Times are
    // therefore relative to the first frame fed in, not to camera start.
    double secondsNow()
    {
        if (!clock_.isValid())
            clock_.start();
        return clock_.nsecsElapsed() / 1e9;
    }

private:
    QElapsedTimer clock_;
};

// What is kept of a still: nothing when it is all black.
int keepStill(const EffectImage& photo, const QString& output, const QString& source)
{
    // The check comes before the write, so a covered lens leaves no file behind.
    if (isAllBlack(photo.bitmap()))
        return fail(ExitFailure, "snap: the camera gave an all-black picture, so nothing was written (is it covered, "
                                 "or does it need longer to start? try --delay 2)");
    if (const Outcome<void> written = writeOutputPicture(photo, output, QString()); !written)
        return fail(ExitFailure, written.error());
    // Reports for example "out.png: 1920 × 1080 from <camera name>".
    printLine(QStringLiteral("%1: %2 × %3 from %4")
                  .arg(output)
                  .arg(photo.pixelSize().width())
                  .arg(photo.pixelSize().height())
                  .arg(source));
    return ExitOk;
}

// The booth's way: the camera live through the distortion, then the
// shutter's full-size still through a fresh instance of it.
int snapThroughDistortion(CameraBackend& backend, const CameraDescription& chosen, const QString& className, bool flash,
                          std::optional<double> delay, const QString& output)
{
    // Only Back maps to Back; any other position, Unspecified included, opens the front camera.
    CameraSourceOptions options;
    options.position = chosen.position == CameraPosition::Back ? CameraPosition::Back : CameraPosition::Front;
    auto camera = StillCamera::make(backend, options);
    // A fresh live instance of the distortion from the registry; a null result means the class
    // cannot run live, which is a usage error.
    auto live = gpu::FilterRegistry::shared().create(className);
    if (!live)
        return fail(ExitUsage, QStringLiteral("snap: %1 does not run live").arg(className));
    feedCameraInto(camera, live);
    // The light meter: each frame drawn tiny, so its brightness costs
    // nothing to read.
    auto meter = std::make_shared<gpu::ShaderFilter>(gpu::shaders::passthroughFragment);
    // Setting it up before startCameraCapture means the meter is a target from the very first
    // frame.
    meter->forceProcessingAtSize(QSize(16, 16));
    camera->addTarget(meter->asInput());
    camera->startCameraCapture();

    // addFrame returns true once the brightness has settled, or once the given delay has passed
    // when --delay was set.
    ExposureSettling settling(delay);
    FrameClock clock;
    quint64 metered = 0;
    QEventLoop loop;
    QTimer poll;
    // Polls every 10 ms. A tick does nothing until the live filter has rendered at least once, and
    // it reads the meter only when its frame count has moved past `metered`, so each meter frame
    // is weighed once. With 5 rendered and metered at 5, the tick skips.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (meter->renderedFrames() == metered || live->renderedFrames() == 0)
            return;
        metered = meter->renderedFrames();
        const auto frame = meter->imageFromCurrentFramebuffer();
        if (frame && settling.addFrame(clock.secondsNow(), meanBrightness(frame->bitmap())))
            loop.quit();
    });
    poll.start(10);
    // The time-out ends the wait whether or not the exposure settled; the check after it only asks
    // whether any live frame came.
    QTimer::singleShot(patienceMs, &loop, &QEventLoop::quit);
    loop.exec();
    poll.stop();
    if (live->renderedFrames() == 0)
        return fail(ExitFailure, "snap: the camera gave no picture");

    // The shutter waits in a loop of its own: the wait above may have ended
    // on its time-out.
    std::optional<EffectImage> photo;
    // `answered` covers a callback that runs before exec: quit would then have come too early, and
    // exec would otherwise block until the time-out.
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
    // The camera stops whether or not a photo came.
    camera->stopCameraCapture();
    if (!photo)
        return fail(ExitFailure, "snap: the capture gave no picture");
    // The reported source reads "<camera name> through <class name>".
    return keepStill(*photo, output, QStringLiteral("%1 through %2").arg(chosen.name, className));
}

// Parses and checks every option, resolves --effect to a class name, and picks a camera. It then
// takes either the distortion path or the plain PhotoCamera path: settle the exposure, take the
// photo, keep it.
int runSnap(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Takes one full-size photo exactly as the app's camera screen does: upright, and\n"
                                     "mirrored left to right from the front camera. The file's extension picks the\n"
                                     "format (.png, .jpg, .ppm); it is written atomically. See `gurnbox cameras`.\n"
                                     "A camera's first frames are dark, so the camera runs until its exposure settles\n"
                                     "(half a second to three) before the photo; an all-black photo is not written.");
    const QCommandLineOption cameraOption("camera", "front (default), back, or a camera id.", "CAMERA", "front");
    const QCommandLineOption flash("flash", "Ask for the flash (left off on a camera without one).");
    const QCommandLineOption output({"o", "output"}, "The picture to write.", "OUTPUT");
    const QCommandLineOption effect("effect",
                                    "Take it through this distortion (display or class name) as the booth's "
                                    "shutter does.",
                                    "NAME");
    const QCommandLineOption delayOption("delay",
                                         "Let the camera run S seconds before the photo instead of waiting for its "
                                         "exposure to settle (0: its first frame).",
                                         "S");
    parser.addOptions({cameraOption, flash, output, effect, delayOption});
    if (auto exit = parseArguments(parser, "snap", args))
        return *exit;
    if (!parser.positionalArguments().isEmpty())
        return fail(ExitUsage, "snap: unexpected argument " + parser.positionalArguments().first());
    if (!parser.isSet(output))
        return fail(ExitUsage, "snap: give the output file with -o OUTPUT");
    std::optional<double> delay;
    if (parser.isSet(delayOption)) {
        bool ok = false;
        delay = parser.value(delayOption).toDouble(&ok);
        // Takes only finite seconds from 0 to 60 inclusive. "abc" fails the parse, "inf" fails
        // isfinite, and -1 and 61 fall outside the range.
        if (!ok || !std::isfinite(*delay) || *delay < 0 || *delay > longestDelay)
            return fail(ExitUsage, QStringLiteral("snap: --delay wants seconds from 0 to %1").arg(longestDelay));
    }

    std::optional<QString> className;
    if (parser.isSet(effect)) {
        // The effect is resolved before any camera is opened, so a bad name fails with ExitUsage
        // without touching the hardware.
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
    // A value with a concrete position picks the camera at that position; anything else, including
    // Unspecified, is looked up as a camera id.
    const auto position = positionFromName(wanted);
    std::optional<CameraDescription> chosen;
    if (position && *position != CameraPosition::Unspecified)
        chosen = backend.cameraAt(*position);
    else
        chosen = backend.camera(wanted);
    // Only an id lookup that failed is a usage error listing the choices. A known position with no
    // camera there falls through to the ExitFailure below, so "--camera back" on a machine with
    // only a front camera says "snap: no back camera".
    if (!chosen && !(position && *position != CameraPosition::Unspecified)) {
        QStringList known{"front", "back"};
        for (const auto& camera : cameras)
            known << camera.id;
        // Removing duplicates keeps "front" from being listed twice when a camera's id is itself
        // "front".
        known.removeDuplicates();
        return fail(ExitUsage,
                    QStringLiteral("snap: unknown camera \"%1\"; cameras: %2").arg(wanted, known.join(", ")));
    }
    if (!chosen) {
        logProblem(lcCapture, QStringLiteral("Camera not available."));
        return fail(ExitFailure, QStringLiteral("snap: no %1 camera").arg(wanted));
    }
    // With --effect the photo goes through the distortion path, and the PhotoCamera below is never
    // created.
    if (className)
        return snapThroughDistortion(backend, *chosen, *className, parser.isSet(flash), delay, parser.value(output));

    PhotoCamera camera(backend);
    camera.setUp(*chosen);
    // The stream runs until its exposure settles; a camera that does not
    // start says why itself.
    ExposureSettling settling(delay);
    FrameClock clock;
    bool started = false, stopped = false;
    // The first preview frame marks the start, and every frame's mean brightness goes into the
    // settling.
    QObject::connect(&camera, &PhotoCamera::previewFrame, [&](const QImage& frame) {
        started = true;
        settling.addFrame(clock.secondsNow(), meanBrightness(frame));
    });
    // A camera that stops running ends the wait early instead of leaving it to the 15-second
    // time-out.
    QObject::connect(&camera, &PhotoCamera::runningChanged, [&] { stopped = !camera.isRunning(); });
    // The result is not used: settled, stopped or timed out, whether any frame came is decided by
    // `started`.
    waitUntil(camera, [&] { return settling.isSettled() || stopped; });
    if (!started)
        return fail(ExitFailure, "snap: the camera gave no picture");

    std::optional<EffectImage> photo;
    bool failed = false;
    // Connected before takePhoto so that a failure signalled after the call is not missed.
    QObject::connect(&camera, &PhotoCamera::photoFailed, [&] { failed = true; });
    camera.takePhoto(PhotoSettings{parser.isSet(flash)}, [&](const EffectImage& taken) { photo = taken; });
    // A stopped camera has nothing more to signal, so the wait happens only while it runs; a photo
    // handed over at once is caught by waitUntil's first check.
    if (camera.isRunning())
        waitUntil(camera, [&] { return photo.has_value() || failed; });
    if (!photo)
        return fail(ExitFailure, "snap: the capture gave no picture");
    return keepStill(*photo, parser.value(output), chosen->name);
}

const CommandRegistration registration({"snap", "take one photo with a camera", runSnap});

} // namespace
} // namespace gurnbox::cli
