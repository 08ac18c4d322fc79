#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

#include "capture/recording/ClipFormat.h"
#include "platform/Outcome.h"

namespace gurnbox {

// Sound as it comes from a microphone: signed 16-bit samples, channels
// interleaved.
struct ClipSound {
    int sampleRate = 48000;
    int channels = 1;
};

struct ClipSettings {
    ClipFormat format = ClipFormat::Mp4;
    // The camera's rate: a video's frames are numbered at it.
    double framesPerSecond = 30;
    // A video with sound gets an AAC (MP4) or Opus (WebM) track; the
    // animations have none.
    std::optional<ClipSound> sound = std::nullopt;
};

// One clip being written. Frames come in order with their time in seconds
// from the clip's start; the first fixes the clip's size (later frames of
// another size are scaled to it). Nothing appears under the file's name
// until finish() has written everything: a writer dropped unfinished, or
// one that failed (a full disk), leaves no file behind. Not thread-safe:
// one thread feeds it (ClipEncoder runs it on a thread of its own).
class ClipWriter {
public:
    virtual ~ClipWriter() = default;

    virtual Outcome<void> addFrame(const QImage& frame, double seconds) = 0;
    // The clip's sound, in order and without gaps from the clip's start
    // (ClipSound's samples). Formats without sound pass over it.
    virtual Outcome<void> addSound(const QByteArray& samples)
    {
        (void)samples;
        return {};
    }
    // The last frame lasts until `endSeconds`; then the file is put in place.
    virtual Outcome<void> finish(double endSeconds) = 0;
    // Frames in the file: an animation keeps at most one per 1/15 s.
    virtual int framesWritten() const = 0;
};

// A writer for the format of the path's extension. Fails at once, with the
// reason, when the extension is none of the four or the folder cannot take
// the file, so no recording is spent on a clip that cannot be kept.
Outcome<std::unique_ptr<ClipWriter>> openClipWriter(const QString& path, ClipSettings settings);

// The size a clip of `format` has for frames of `frameSize`: an animation at
// most 480 wide, a video's sides even (as yuv420p needs).
QSize clipFrameSize(QSize frameSize, ClipFormat format);

// Numbers frames at a fixed rate from their times. A video keeps every
// frame (one that comes too early takes the next number); an animation
// keeps the first frame of each slot and passes over the rest.
class ClipTimeline {
public:
    ClipTimeline(double framesPerSecond, bool keepsEveryFrame);
    std::optional<qint64> frameNumber(double seconds);
    double framesPerSecond() const { return rate_; }

private:
    double rate_;
    bool keepsEveryFrame_;
    qint64 last_ = -1;
};

} // namespace gurnbox
