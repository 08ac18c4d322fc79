#pragma once
#include <QCommandLineOption>
#include <QString>
#include <optional>

#include "capture/CameraBackend.h"
#include "effects/gpu/GpuNode.h"

namespace gurnbox::cli {

// The --camera and --effect options that the live booth commands share, with
// one help text: "front" and NormalEffect unless given.
QCommandLineOption boothCameraOption();
QCommandLineOption boothEffectOption();

// The camera a booth command names with --camera ("front", "back" or an
// id), judged as `snap` judges it: no camera at all or none at a named
// position is a failure (exit 1), an id nobody has is a bad argument
// (exit 2, with the cameras there are).
struct BoothCameraChoice {
    std::optional<CameraDescription> camera;
    int exitCode = 0;
    QString error;
};

BoothCameraChoice chooseBoothCamera(CameraBackend& backend, const QString& command, const QString& wanted);

// The position a camera source is made at for a chosen camera: a camera
// that does not say faces its user.
CameraPosition boothPosition(const CameraDescription& camera);

// Runs the event loop until `effect` has rendered a camera frame, at most
// `patienceMs`; false when none came. A booth command starts once the
// camera shows a live picture, as the booth's button is only there then.
bool waitForLiveFrame(const gpu::GpuFilterPtr& effect, int patienceMs);

} // namespace gurnbox::cli
