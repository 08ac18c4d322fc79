#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

#include "capture/recording/ClipWriter.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

namespace gurnbox {

// The sound track of a video clip: AAC in an MP4, Opus in a WebM. Samples
// wait until an encoder frame is whole; each packet goes to the muxer,
// which interleaves it with the pictures by time. The sound is continuous
// from the clip's start, so a sample's place in the track is its time.
class FfmpegSoundTrack {
public:
    // Adds the track to `format`, before its header is written.
    static Outcome<std::unique_ptr<FfmpegSoundTrack>> add(AVFormatContext* format, ClipFormat clipFormat,
                                                          ClipSound sound);
    ~FfmpegSoundTrack();
    FfmpegSoundTrack(const FfmpegSoundTrack&) = delete;
    FfmpegSoundTrack& operator=(const FfmpegSoundTrack&) = delete;

    // Takes samples and writes every whole frame that ends by `untilSeconds`
    // (the pictures' time so far: sound running ahead of them waits, so it
    // can still be cut where the pictures end). Negative: FFmpeg's error,
    // with failedStep() saying where.
    int write(const QByteArray& samples, double untilSeconds);
    // Pads with silence or cuts to `endSeconds`, then writes the rest.
    int finish(double endSeconds);
    const QString& failedStep() const { return failedStep_; }

private:
    FfmpegSoundTrack(AVFormatContext* format, ClipSound sound);
    int writeWholeFrames(qint64 untilSample, bool toTheEnd);
    int fillFrame(const char* samples, int count);
    int encode(AVFrame* frame);
    int fail(const char* step, int code);

    AVFormatContext* format_;
    ClipSound sound_;
    AVCodecContext* codec_ = nullptr;
    AVStream* stream_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    // Interleaved samples not encoded yet.
    QByteArray pending_;
    qint64 samplesEncoded_ = 0;
    QString failedStep_;
};

} // namespace gurnbox
