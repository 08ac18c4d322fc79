#pragma once
#include <QSaveFile>
#include <memory>

#include "capture/recording/ClipWriter.h"
#include "capture/recording/FfmpegSoundTrack.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace gurnbox {

// MP4 (H.264 through libx264, yuv420p), WebM (VP9 through libvpx) and GIF
// (FFmpeg's GIF encoder and muxer, each frame's palette from libimagequant,
// looping for ever) through FFmpeg's libraries; a video may carry sound
// (FfmpegSoundTrack). The muxer writes into a QSaveFile, so the clip
// appears under its name only when it is whole.
class FfmpegClipWriter : public ClipWriter {
public:
    static Outcome<std::unique_ptr<ClipWriter>> open(const QString& path, ClipSettings settings);
    ~FfmpegClipWriter() override;

    Outcome<void> addFrame(const QImage& frame, double seconds) override;
    Outcome<void> addSound(const QByteArray& samples) override;
    Outcome<void> finish(double endSeconds) override;
    int framesWritten() const override { return frames_; }

    // FFmpeg's write and seek callbacks, on the writer's own file.
    int writeBytes(const std::uint8_t* bytes, int size);
    std::int64_t seekTo(std::int64_t offset, int whence);

private:
    FfmpegClipWriter(const QString& path, ClipSettings settings);
    Outcome<void> start(QSize frameSize);
    Outcome<void> fillFrame(const QImage& frame);
    // Sends a frame (none: the end) and writes every packet that is ready.
    Outcome<void> encode(AVFrame* frame);
    // Why a step failed: the file's own error (a full disk) when it has one.
    Failure failed(const QString& step, int code);
    // A failed writer writes nothing more; its file is dropped.
    Failure stop(Failure failure);
    void release();

    QString path_;
    ClipSettings settings_;
    ClipTimeline timeline_;
    QSaveFile file_;
    std::optional<Failure> failure_;
    // Why the file refused bytes, as the system said it.
    QString writeProblem_;
    AVFormatContext* format_ = nullptr;
    AVIOContext* io_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVStream* stream_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    std::unique_ptr<FfmpegSoundTrack> sound_;
    // Sound that came before the first frame started the file.
    QByteArray soundBeforeStart_;
    // Where the pictures end so far, in seconds: the sound is written up to it.
    double picturesUntil_ = 0;
    QSize size_;
    int frames_ = 0;
    bool headerWritten_ = false;
};

} // namespace gurnbox
