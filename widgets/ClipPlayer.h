#pragma once
#include <QImage>
#include <QObject>
#include <QString>

class QMediaPlayer;
class QVideoSink;

namespace gurnbox {

// Plays a kept clip over and over, silently, for a screen to show. Each
// decoded frame arrives as a picture (`frame`), drawn by a LivePreviewView,
// so the clip shows under every scene-graph backend, the software one
// included, where Qt Multimedia's own video item draws nothing.
class ClipPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QImage frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    // Empty while the clip plays; the user's words when it cannot be played.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
public:
    explicit ClipPlayer(QString path, QObject* parent = nullptr);
    ~ClipPlayer() override;

    const QString& path() const { return path_; }
    QImage frame() const { return frame_; }
    bool playing() const { return playing_; }
    QString error() const { return error_; }
    quint64 framesShown() const { return framesShown_; }

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void toggle() { playing_ ? pause() : play(); }

signals:
    void frameChanged();
    void playingChanged();
    void errorChanged();

private:
    void setPlaying(bool playing);

    QString path_;
    QMediaPlayer* player_ = nullptr;
    QVideoSink* sink_ = nullptr;
    QImage frame_;
    QString error_;
    bool playing_ = false;
    quint64 framesShown_ = 0;
};

} // namespace gurnbox
