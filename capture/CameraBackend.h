#pragma once
#include <QList>
#include <memory>
#include <optional>

#include "capture/CameraDevice.h"
#include "platform/Outcome.h"

namespace gurnbox {

// The machine's cameras: the device discovery of a phone's capture stack.
// The real one lists Qt Multimedia's video inputs; with GURNBOX_CAMERA set,
// a file camera takes their place (see FileCamera).
class CameraBackend {
public:
    virtual ~CameraBackend() = default;

    virtual QList<CameraDescription> cameras() const = 0;
    // The platform's default video device (on a phone the back camera, which
    // carries the torch).
    virtual std::optional<CameraDescription> defaultCamera() const = 0;
    // Opens a device input (never null), or says why it cannot be made.
    virtual Outcome<std::unique_ptr<CameraDevice>> open(const CameraDescription& camera, SessionPreset preset) = 0;

    // The torch of a camera, in use or not.
    virtual bool torchOn(const QString& id) const = 0;
    virtual Outcome<void> setTorch(const QString& id, bool on) = 0;

    // Whether a recording takes the microphone's sound: a real camera's
    // yes, a file camera's never (a video file's own sound is not ours).
    virtual bool recordsSound() const { return false; }

    // The built-in camera at a position: the first that says so; for the
    // front, else the first that does not say.
    std::optional<CameraDescription> cameraAt(CameraPosition position) const;
    std::optional<CameraDescription> camera(const QString& id) const;

    // The process's backend: a file camera when GURNBOX_CAMERA is set, else
    // Qt Multimedia's devices.
    static CameraBackend& shared();
    // Tests put a backend of their own in place; null goes back to the default.
    static void setShared(std::unique_ptr<CameraBackend> backend);
};

// Qt Multimedia picks its media backend once per process. The ffmpeg one
// plays files and runs headless with what setup installs; QT_MEDIA_BACKEND
// set by the user wins; FFmpeg's own lines become ours (MediaBackendLog.h).
// Call before the first Qt Multimedia object.
void chooseMediaBackend();

} // namespace gurnbox
