/*
 * Looks up cameras by position or id over `cameras()`, and holds the process-wide backend. The
 * backend is made on the first `shared()` call, under a mutex: a file camera when GURNBOX_CAMERA
 * is non-empty, else Qt's devices.
 */
#include "capture/CameraBackend.h"

#include <mutex>

#include "capture/FileCamera.h"
#include "capture/MediaBackendLog.h"
#include "capture/QtCameraBackend.h"

namespace gurnbox {
namespace {
std::mutex sharedMutex;
std::unique_ptr<CameraBackend>& sharedBackend()
{
    static std::unique_ptr<CameraBackend> backend;
    return backend;
}
} // namespace

std::optional<CameraDescription> CameraBackend::cameraAt(CameraPosition position) const
{
    const auto all = cameras();
    for (const auto& c : all)
        if (c.position == position)
            return c;
    // Only the front falls back to a camera of unspecified position; the back has none.
    if (position == CameraPosition::Front)
        for (const auto& c : all)
            if (c.position == CameraPosition::Unspecified)
                return c;
    return std::nullopt;
}

std::optional<CameraDescription> CameraBackend::camera(const QString& id) const
{
    for (const auto& c : cameras())
        if (c.id == id)
            return c;
    return std::nullopt;
}

CameraBackend& CameraBackend::shared()
{
    std::lock_guard lock(sharedMutex);
    auto& backend = sharedBackend();
    // After `setShared(nullptr)` this makes the default backend again on the next call.
    if (!backend) {
        const QString file = qEnvironmentVariable("GURNBOX_CAMERA");
        if (!file.isEmpty())
            backend = std::make_unique<FileCameraBackend>(file);
        else
            backend = std::make_unique<QtCameraBackend>();
    }
    // The reference stays valid only until `setShared` replaces the backend it points to.
    return *backend;
}

void CameraBackend::setShared(std::unique_ptr<CameraBackend> backend)
{
    std::lock_guard lock(sharedMutex);
    sharedBackend() = std::move(backend);
}

void chooseMediaBackend()
{
    // An unset or empty QT_MEDIA_BACKEND is treated alike and becomes ffmpeg.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    routeMediaBackendLog();
}

} // namespace gurnbox
