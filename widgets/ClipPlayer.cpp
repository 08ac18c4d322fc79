#include "widgets/ClipPlayer.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "capture/CameraBackend.h"
#include "capture/MediaLoop.h"

namespace gurnbox {

ClipPlayer::ClipPlayer(QString path, QObject* parent) : QObject(parent), path_(std::move(path))
{
    if (!QFileInfo(path_).isReadable()) {
        error_ = QStringLiteral("The clip cannot be read.");
        return;
    }
    chooseMediaBackend();
    player_ = new QMediaPlayer(this);
    sink_ = new QVideoSink(this);
    player_->setVideoSink(sink_);
    playOverAndOver(*player_);
    // The sink answers on the thread that decodes; the frame is turned into a
    // picture here, on ours, where the view reads it.
    connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& videoFrame) {
        QImage picture = videoFrame.toImage();
        if (picture.isNull())
            return;
        frame_ = std::move(picture);
        ++framesShown_;
        emit frameChanged();
    });
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString&) {
        error_ = QStringLiteral("The clip cannot be played.");
        emit errorChanged();
        setPlaying(false);
    });
    player_->setSource(QUrl::fromLocalFile(path_));
}

ClipPlayer::~ClipPlayer()
{
    // Stopped before the sink goes, so no frame arrives at half a player.
    if (player_)
        player_->stop();
}

void ClipPlayer::play()
{
    if (!player_ || !error_.isEmpty())
        return;
    player_->play();
    setPlaying(true);
}

void ClipPlayer::pause()
{
    if (player_)
        player_->pause();
    setPlaying(false);
}

void ClipPlayer::setPlaying(bool playing)
{
    if (playing_ == playing)
        return;
    playing_ = playing;
    emit playingChanged();
}

} // namespace gurnbox
