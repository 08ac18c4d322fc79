#pragma once
#include "capture/recording/ClipWriter.h"

struct WebPAnimEncoder;

namespace gurnbox {

// A looping animated WebP through libwebp's animation encoder (lossy, at
// most 15 frames a second and 480 wide). The encoder holds the compressed
// frames; the file is written whole, atomically, by finish(). Like every
// WebP animation, a frame equal to the one before is folded into it (a
// longer frame): a perfectly still scene becomes one picture.
class WebPClipWriter : public ClipWriter {
public:
    WebPClipWriter(const QString& path, ClipSettings settings);
    ~WebPClipWriter() override;

    Outcome<void> addFrame(const QImage& frame, double seconds) override;
    Outcome<void> finish(double endSeconds) override;
    int framesWritten() const override { return frames_; }

private:
    QString path_;
    ClipTimeline timeline_;
    WebPAnimEncoder* encoder_ = nullptr;
    QSize size_;
    int frames_ = 0;
    int lastMs_ = 0;
};

} // namespace gurnbox
