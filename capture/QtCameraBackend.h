#pragma once
#include <QCameraDevice>
#include <mutex>

#include "capture/CameraBackend.h"

class QCamera;
class QImageCapture;
class QMediaCaptureSession;
class QVideoSink;

namespace gurnbox {

// The desktop's real cameras through Qt Multimedia (on Linux V4L2 or
// PipeWire devices): live frames through a video sink, full-size stills
// through an image capture, torch and flash where the device has them.
class QtCameraBackend : public CameraBackend {
public:
    QtCameraBackend();

    QList<CameraDescription> cameras() const override;
    std::optional<CameraDescription> defaultCamera() const override;
    Outcome<std::unique_ptr<CameraDevice>> open(const CameraDescription& camera, SessionPreset preset) override;
    bool torchOn(const QString& id) const override;
    Outcome<void> setTorch(const QString& id, bool on) override;
    bool recordsSound() const override { return true; }

private:
    std::optional<QCameraDevice> device(const QString& id) const;
};

class QtCameraDevice : public CameraDevice {
public:
    QtCameraDevice(CameraDescription description, SessionPreset preset, QCameraDevice device);
    ~QtCameraDevice() override;

protected:
    QString startOnCameraThread() override;
    void stopOnCameraThread() override;
    void captureOnCameraThread(bool flash, PhotoHandler done) override;

private:
    const QCameraDevice device_;
    double startedAt_ = -1;
    // Camera thread only.
    QCamera* camera_ = nullptr;
    QMediaCaptureSession* session_ = nullptr;
    QVideoSink* sink_ = nullptr;
    QImageCapture* capture_ = nullptr;
};

} // namespace gurnbox
