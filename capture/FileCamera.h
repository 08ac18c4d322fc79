#pragma once
#include <QVideoFrame>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "capture/CameraBackend.h"
#include "capture/FileCameraMedia.h"

class QMediaPlayer;
class QTimer;
class QVideoSink;

namespace gurnbox {

// A camera for machines without one (CI, demos, benchmarks, trying the booth
// on a video): GURNBOX_CAMERA=PATH, a picture, a video or a folder of
// pictures, stands in for the device list as two cameras, "front" and
// "back", that play it at 30 frames a second in a loop. The back one has a
// torch and a flash (its state is kept and reported), the front one neither.
class FileCameraBackend : public CameraBackend {
public:
    static constexpr double framesPerSecond = 30;

    // A path that cannot be played leaves the list empty, with one console line.
    explicit FileCameraBackend(const QString& path);

    const std::optional<FileCameraMedia>& media() const { return media_; }

    QList<CameraDescription> cameras() const override;
    std::optional<CameraDescription> defaultCamera() const override;
    Outcome<std::unique_ptr<CameraDevice>> open(const CameraDescription& camera, SessionPreset preset) override;
    bool torchOn(const QString& id) const override;
    Outcome<void> setTorch(const QString& id, bool on) override;

private:
    std::optional<FileCameraMedia> media_;
    mutable std::mutex torchMutex_;
    std::map<QString, bool> torch_;
};

// One opened file camera.
class FileCameraDevice : public CameraDevice {
public:
    FileCameraDevice(CameraDescription description, SessionPreset preset, FileCameraMedia media);
    ~FileCameraDevice() override;

protected:
    QString startOnCameraThread() override;
    void stopOnCameraThread() override;
    void captureOnCameraThread(bool flash, PhotoHandler done) override;

private:
    void tick();
    QImage pictureFrame(int index);
    QVideoFrame latestVideoFrame();

    const FileCameraMedia media_;
    // Camera thread only.
    QTimer* ticker_ = nullptr;
    quint64 ticks_ = 0;
    int index_ = 0;
    std::vector<QImage> frames_; // pictures scaled for the preset, decoded as first shown
    std::vector<bool> unreadable_;
    QMediaPlayer* player_ = nullptr;
    QVideoSink* sink_ = nullptr;
    // Written by the video sink's thread. Shared with the sink's callback: a
    // frame already being delivered when the camera stops (or the device
    // goes) writes into this, never into a device that is gone.
    struct LatestVideoFrame {
        std::mutex mutex;
        QVideoFrame frame;
    };
    const std::shared_ptr<LatestVideoFrame> latest_ = std::make_shared<LatestVideoFrame>();
};

} // namespace gurnbox
