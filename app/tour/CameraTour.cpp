#include "app/AppHost.h"
#include "app/NavigationController.h"
#include "app/screens/CameraVC.h"
#include "app/tour/TourChapters.h"
#include "app/tour/TourContext.h"
#include "capture/FileCamera.h"
#include "platform/Resources.h"

namespace gurnbox {

namespace {
// A machine without a camera.
class NoCameras : public CameraBackend {
public:
    QList<CameraDescription> cameras() const override { return {}; }
    std::optional<CameraDescription> defaultCamera() const override { return std::nullopt; }
    Outcome<std::unique_ptr<CameraDevice>> open(const CameraDescription& camera, SessionPreset) override
    {
        return Failure(QStringLiteral("no such camera: ") + camera.id);
    }
    bool torchOn(const QString&) const override { return false; }
    Outcome<void> setTorch(const QString&, bool) override
    {
        return Failure(QStringLiteral("this camera has no torch"));
    }
};

CameraVC* presentCamera(TourContext& tour, CameraBackend& backend)
{
    auto* top = topMostScreen(tour.host().appWindow().rootViewController());
    auto* camera = new CameraVC(tour.host().app(), backend);
    top->present(camera, true);
    return camera;
}
} // namespace

// The still camera over whatever is on top, playing a sample face as its
// camera: the front camera (mirrored preview), then the back one with the
// torch lit, then a machine without a camera.
void tourCamera(TourContext& tour)
{
    FileCameraBackend faces(Resources::path(QStringLiteral("Face2.jpg")));
    auto* camera = presentCamera(tour, faces);
    tour.shot("30-camera-front", "front camera preview");
    camera->btnReverseCamera();
    camera->btnFlash();
    tour.shot("31-camera-back-torch", "back camera, torch on");
    camera->btnClose();
    TourContext::settle(0.5);

    NoCameras none;
    camera = presentCamera(tour, none);
    tour.shot("32-camera-none", "no camera");
    camera->btnClose();
    TourContext::settle(0.5);
}

} // namespace gurnbox
