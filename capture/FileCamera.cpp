/*
 * Plays a probed picture, folder of pictures or video as if it came from a camera. The backend
 * probes the path once when it is built and, if that works, lists a front and a back camera over
 * the same media. open gives a copy of that media to a FileCameraDevice. The device runs a precise
 * timer on its worker thread. Each tick picks a picture by tick count, or converts the latest
 * video frame, scales it for the preset and delivers it with a time worked out from the tick
 * count. The backend keeps torch state in a map behind its own mutex.
 */
#include "capture/FileCamera.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>

#include "capture/MediaLoop.h"
#include "platform/Log.h"

namespace gurnbox {

FileCameraBackend::FileCameraBackend(const QString& path)
{
    chooseMediaBackend();
    Outcome<FileCameraMedia> probed = FileCameraMedia::probe(path);
    // When probing fails, media_ stays empty, so cameras() lists nothing and open fails for every
    // id.
    if (probed)
        media_ = std::move(probed).value();
    else
        logProblem(lcCapture, QStringLiteral("File camera: cannot use %1: %2").arg(path, probed.error()));
}

QList<CameraDescription> FileCameraBackend::cameras() const
{
    if (!media_)
        return {};
    const QString file = QFileInfo(media_->path).fileName();
    // Both cameras play the same file. setTorch accepts only the one whose description has
    // hasTorch set.
    return {
        {QStringLiteral("front"), QStringLiteral("File camera (front): ") + file, CameraPosition::Front, false, false},
        {QStringLiteral("back"), QStringLiteral("File camera (back): ") + file, CameraPosition::Back, true, true},
    };
}

std::optional<CameraDescription> FileCameraBackend::defaultCamera() const
{
    return cameraAt(CameraPosition::Back);
}

Outcome<std::unique_ptr<CameraDevice>> FileCameraBackend::open(const CameraDescription& camera, SessionPreset preset)
{
    // The id must name one of the listed cameras. A description with any other id fails even
    // though it carries its own fields.
    if (!media_ || !this->camera(camera.id))
        return Failure(QStringLiteral("no such camera: ") + camera.id);
    return std::make_unique<FileCameraDevice>(camera, preset, *media_);
}

bool FileCameraBackend::torchOn(const QString& id) const
{
    std::lock_guard lock(torchMutex_);
    // An id that was never set reads as off.
    const auto found = torch_.find(id);
    return found != torch_.end() && found->second;
}

Outcome<void> FileCameraBackend::setTorch(const QString& id, bool on)
{
    const auto described = camera(id);
    if (!described || !described->hasTorch)
        return Failure(QStringLiteral("this camera has no torch"));
    std::lock_guard lock(torchMutex_);
    torch_[id] = on;
    return {};
}

FileCameraDevice::FileCameraDevice(CameraDescription description, SessionPreset preset, FileCameraMedia media)
    : CameraDevice(std::move(description), preset), media_(std::move(media))
{
    // One cache slot and one unreadable flag per picture, indexed like media_.pictures. For a
    // video both stay empty.
    frames_.resize(size_t(media_.pictures.size()));
    unreadable_.resize(size_t(media_.pictures.size()), false);
}

FileCameraDevice::~FileCameraDevice()
{
    shutDown();
}

QImage FileCameraDevice::pictureFrame(int index)
{
    QImage& frame = frames_[size_t(index)];
    // A picture is decoded on first use and kept. One that failed once is never tried again, so a
    // bad file costs one load and one log line.
    if (frame.isNull() && !unreadable_[size_t(index)]) {
        const Outcome<EffectImage> picture = EffectImage::load(media_.pictures[index]);
        if (picture)
            frame = frameForPreset(picture->upright().bitmap(), preset());
        // Either the load or the scaling for the preset can leave the frame null, and both mark
        // the slot unreadable.
        if (frame.isNull()) {
            unreadable_[size_t(index)] = true;
            logProblem(lcCapture,
                       QStringLiteral("File camera: cannot read %1: %2").arg(media_.pictures[index], picture.error()));
        }
    }
    return frame;
}

QVideoFrame FileCameraDevice::latestVideoFrame()
{
    std::lock_guard lock(latest_->mutex);
    return latest_->frame;
}

QString FileCameraDevice::startOnCameraThread()
{
    // The tick count restarts on every start, so frame times and the picture order begin at zero
    // again.
    ticks_ = 0;
    if (media_.kind == FileCameraMedia::Kind::Pictures) {
        // The first picture must decode, or the camera does not start.
        index_ = 0;
        // Decoding picture 0 here also fills its cache slot for the first tick.
        if (pictureFrame(0).isNull())
            return QStringLiteral("cannot read ") + media_.pictures.first();
    } else {
        player_ = new QMediaPlayer(worker());
        sink_ = new QVideoSink(worker());
        player_->setVideoOutput(sink_);
        playOverAndOver(*player_);
        // DirectConnection runs the lambda on the thread that emits the frame, so it touches only
        // the shared latest_ block, under its mutex. Capturing the shared_ptr rather than this
        // keeps the block alive for a frame still in flight after the device is gone.
        QObject::connect(
            sink_, &QVideoSink::videoFrameChanged, sink_,
            [latest = latest_](const QVideoFrame& frame) {
                std::lock_guard lock(latest->mutex);
                latest->frame = frame;
            },
            Qt::DirectConnection);
        player_->setSource(QUrl::fromLocalFile(media_.path));
        // Opening may fail at once, or later while playing.
        if (player_->error() != QMediaPlayer::NoError) {
            const QString error = QStringLiteral("cannot play %1: %2").arg(media_.path, player_->errorString());
            logProblem(lcCapture, QStringLiteral("File camera: ") + error);
            // Tearing down player and sink here leaves nothing half-started behind the returned
            // error.
            stopOnCameraThread();
            return error;
        }
        QObject::connect(
            player_, &QMediaPlayer::errorOccurred, worker(), [this](QMediaPlayer::Error, const QString& text) {
                logProblem(lcCapture, QStringLiteral("File camera: cannot play %1: %2").arg(media_.path, text));
                stopOnCameraThread();
                setStopped();
            });
        player_->play();
    }
    ticker_ = new QTimer(worker());
    ticker_->setTimerType(Qt::PreciseTimer);
    // 1000 / 30 truncates to 33 ms, so ticks come a little faster than 30 a second, while frame
    // times assume exactly 30. A video is sampled at this rate, not at its own frame rate.
    ticker_->setInterval(int(1000 / FileCameraBackend::framesPerSecond));
    QObject::connect(ticker_, &QTimer::timeout, worker(), [this] { tick(); });
    ticker_->start();
    return {};
}

void FileCameraDevice::stopOnCameraThread()
{
    delete ticker_;
    ticker_ = nullptr;
    // Later: this may run inside one of the player's own signals.
    if (player_) {
        // Disconnecting first keeps errorOccurred and videoFrameChanged from reaching this device
        // while the objects wait for deleteLater.
        player_->disconnect();
        sink_->disconnect();
        player_->stop();
        player_->deleteLater();
        sink_->deleteLater();
    }
    player_ = nullptr;
    sink_ = nullptr;
    // Clearing the frame makes a later capture or tick see a null frame instead of one from the
    // stopped playback.
    std::lock_guard lock(latest_->mutex);
    latest_->frame = QVideoFrame();
}

void FileCameraDevice::tick()
{
    QImage image;
    if (media_.kind == FileCameraMedia::Kind::Pictures) {
        // Pictures of a folder follow each other frame by frame; one that
        // cannot be read is passed over.
        const int count = int(media_.pictures.size());
        // Starts at ticks_ mod count and tries each picture at most once. With 3 pictures at tick
        // 4 and picture 1 unreadable, it tries 1 and then 2. If all fail, the image stays null and
        // nothing is delivered, but ticks_ still advances.
        for (int tries = 0; tries < count && image.isNull(); ++tries) {
            index_ = int((ticks_ + quint64(tries)) % quint64(count));
            image = pictureFrame(index_);
        }
    } else {
        image = frameForPreset(latestVideoFrame().toImage(), preset());
    }
    // Time comes from the tick count, not a clock: tick 45 is 1.5 s.
    const double seconds = double(ticks_++) / FileCameraBackend::framesPerSecond;
    if (!image.isNull())
        deliverFrame({image, seconds});
}

void FileCameraDevice::captureOnCameraThread(bool flash, PhotoHandler done)
{
    std::optional<EffectImage> photo;
    if (media_.kind == FileCameraMedia::Kind::Pictures) {
        // The still reloads the picture last shown by tick at full size, rather than using the
        // cache scaled for the preset.
        if (auto picture = EffectImage::load(media_.pictures[index_]))
            photo = picture->upright();
    } else {
        // For a video the still is the latest frame at the size the player delivered it.
        const QImage image = latestVideoFrame().toImage();
        if (!image.isNull())
            photo = EffectImage(image);
    }
    // done is always called: with no photo when loading or converting fails, and with the flash
    // flag passed back as given.
    done(photo, flash);
}

} // namespace gurnbox
