/*
 * Helpers for the live booth commands. They supply the shared --camera and --effect options with
 * their defaults, pick a camera from the backend's list by position or by id, and wait on the
 * event loop for the first rendered frame. A command passes the --camera value to
 * chooseBoothCamera, makes its source at boothPosition of the result, and calls waitForLiveFrame
 * before taking pictures.
 */
#include "cli/BoothCamera.h"

#include <QEventLoop>
#include <QTimer>

#include "cli/CommandRegistry.h"
#include "platform/Log.h"

namespace gurnbox::cli {

QCommandLineOption boothCameraOption()
{
    return {"camera", "front (default), back, or a camera id.", "ID", "front"};
}

QCommandLineOption boothEffectOption()
{
    return {"effect", "The distortion (display or class name); default NormalEffect.", "NAME", "NormalEffect"};
}

BoothCameraChoice chooseBoothCamera(CameraBackend& backend, const QString& command, const QString& wanted)
{
    const QList<CameraDescription> cameras = backend.cameras();
    if (cameras.isEmpty()) {
        logProblem(lcCapture, QStringLiteral("Camera not available."));
        return {std::nullopt, ExitFailure, command + QStringLiteral(": no camera found")};
    }
    const auto position = positionFromName(wanted);
    // A word that positionFromName maps to Unspecified is not treated as a position, so it is
    // looked up as an id instead.
    const bool byPosition = position && *position != CameraPosition::Unspecified;
    const std::optional<CameraDescription> chosen = byPosition ? backend.cameraAt(*position) : backend.camera(wanted);
    if (chosen)
        return {chosen, ExitOk, {}};
    if (byPosition) {
        logProblem(lcCapture, QStringLiteral("Camera not available."));
        return {std::nullopt, ExitFailure, QStringLiteral("%1: no %2 camera").arg(command, wanted)};
    }
    // The list offers the two positions first, then each id. removeDuplicates keeps the first
    // copy, so an id of "front" appears once.
    QStringList known{"front", "back"};
    for (const auto& camera : cameras)
        known << camera.id;
    known.removeDuplicates();
    return {std::nullopt, ExitUsage,
            QStringLiteral("%1: unknown camera \"%2\"; cameras: %3").arg(command, wanted, known.join(", "))};
}

CameraPosition boothPosition(const CameraDescription& camera)
{
    return camera.position == CameraPosition::Back ? CameraPosition::Back : CameraPosition::Front;
}

bool waitForLiveFrame(const gpu::GpuFilterPtr& effect, int patienceMs)
{
    QEventLoop loop;
    QTimer poll;
    // The loop polls every 20 ms. The single-shot timer ends the loop after patienceMs if no frame
    // has come.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (effect->renderedFrames() > 0)
            loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(patienceMs, &loop, &QEventLoop::quit);
    loop.exec();
    // This is checked again after the loop, because the loop may have ended on the timeout.
    return effect->renderedFrames() > 0;
}

} // namespace gurnbox::cli
