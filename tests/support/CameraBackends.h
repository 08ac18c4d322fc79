#pragma once
#include <QSet>

#include <memory>

#include "capture/FileCamera.h"

namespace gurnbox::test {

// A file camera with some of its cameras taken away or made to fail when
// opened, for the rules about missing and broken cameras.
class PartialFileCameras : public FileCameraBackend {
public:
    using FileCameraBackend::FileCameraBackend;
    QSet<QString> missing;
    QSet<QString> failing;

    QList<CameraDescription> cameras() const override
    {
        QList<CameraDescription> kept;
        for (const auto& camera : FileCameraBackend::cameras())
            if (!missing.contains(camera.id))
                kept << camera;
        return kept;
    }
    Outcome<std::unique_ptr<CameraDevice>> open(const CameraDescription& camera, SessionPreset preset) override
    {
        if (failing.contains(camera.id))
            return Failure(QStringLiteral("access denied"));
        return FileCameraBackend::open(camera, preset);
    }
};

// The machine's cameras replaced by a file camera playing `path` while this
// lives: for screens made without a camera backend of their own (the booth a
// reminder opens). Screens using it must be gone before it goes.
class SharedFileCamera {
public:
    explicit SharedFileCamera(const QString& path)
    {
        CameraBackend::setShared(std::make_unique<FileCameraBackend>(path));
    }
    ~SharedFileCamera() { CameraBackend::setShared(nullptr); }
    SharedFileCamera(const SharedFileCamera&) = delete;
    SharedFileCamera& operator=(const SharedFileCamera&) = delete;
};

} // namespace gurnbox::test
