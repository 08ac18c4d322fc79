/*
 * Builds an animated WebP clip. addFrame maps each frame's time to a slot on a fixed
 * frames-per-second timeline, skips frames the timeline declines and adds the picture to libwebp's
 * animation encoder at the slot's time in milliseconds. The encoder is created on the first frame,
 * whose size through clipFrameSize fixes size_ for all later frames. finish closes the animation
 * at the clip's end, assembles it and writes the bytes to path_ in one atomic write.
 */
#include "capture/recording/WebPClipWriter.h"

#include <cmath>
#include <webp/encode.h>
#include <webp/mux.h>

#include "platform/AtomicFile.h"

namespace gurnbox {
namespace {

int milliseconds(qint64 frameNumber)
{
    // Slot number to milliseconds, rounded: at 15 frames a second, slot 7 is 466.67, so 467 ms.
    return int(std::llround(double(frameNumber) * 1000.0 / animationFramesPerSecond));
}

} // namespace

WebPClipWriter::WebPClipWriter(const QString& path, ClipSettings)
    : path_(path), timeline_(animationFramesPerSecond, false)
{
}

WebPClipWriter::~WebPClipWriter()
{
    WebPAnimEncoderDelete(encoder_);
}

Outcome<void> WebPClipWriter::addFrame(const QImage& frame, double seconds)
{
    if (frame.isNull())
        return Failure(QStringLiteral("an empty frame"));
    const std::optional<qint64> number = timeline_.frameNumber(seconds);
    // A time with no slot of its own is dropped without error.
    if (!number)
        return {};
    if (!encoder_) {
        size_ = clipFrameSize(frame.size(), ClipFormat::WebP);
        WebPAnimEncoderOptions options;
        if (!WebPAnimEncoderOptionsInit(&options))
            return Failure(QStringLiteral("this libwebp does not match its headers"));
        // Zero is WebP's count for endless looping, and allow_mixed 0 keeps every frame lossy.
        options.anim_params.loop_count = 0; // for ever
        options.allow_mixed = 0;
        encoder_ = WebPAnimEncoderNew(size_.width(), size_.height(), &options);
        if (!encoder_)
            return Failure(QStringLiteral("libwebp could not start an animation"));
    }
    // Scaling ignores the aspect ratio so that the pixels exactly fill the width and height given
    // to the picture below.
    const QImage rgba = frame.size() == size_ ? frame.convertToFormat(QImage::Format_RGBA8888)
                                              : frame.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                                    .convertToFormat(QImage::Format_RGBA8888);
    WebPConfig config;
    if (!WebPConfigInit(&config))
        return Failure(QStringLiteral("this libwebp does not match its headers"));
    config.quality = 75;
    config.method = 2; // quick: frames come while the booth runs live
    WebPPicture picture;
    if (!WebPPictureInit(&picture))
        return Failure(QStringLiteral("this libwebp does not match its headers"));
    picture.use_argb = 1;
    picture.width = size_.width();
    picture.height = size_.height();
    // The import copies the pixels, with rgba's own stride, so rgba is needed only up to here.
    if (!WebPPictureImportRGBA(&picture, rgba.constBits(), int(rgba.bytesPerLine()))) {
        WebPPictureFree(&picture);
        return Failure(QStringLiteral("out of memory"));
    }
    // Each frame is stamped at its slot's start, so frames keep their time when others are
    // skipped.
    lastMs_ = milliseconds(*number);
    const bool added = WebPAnimEncoderAdd(encoder_, &picture, lastMs_, &config);
    WebPPictureFree(&picture);
    if (!added)
        return Failure(QStringLiteral("libwebp: %1").arg(QString::fromUtf8(WebPAnimEncoderGetError(encoder_))));
    ++frames_;
    return {};
}

Outcome<void> WebPClipWriter::finish(double endSeconds)
{
    if (frames_ == 0)
        return Failure(QStringLiteral("%1: no frame was recorded").arg(path_));
    // The last frame shows until the clip's end, and at least one slot.
    const int endMs = std::max(lastMs_ + milliseconds(1), int(std::llround(endSeconds * 1000)));
    WebPData data;
    WebPDataInit(&data);
    // A null picture gives the last frame its end time; Assemble needs it to know how long that
    // frame lasts.
    if (!WebPAnimEncoderAdd(encoder_, nullptr, endMs, nullptr) || !WebPAnimEncoderAssemble(encoder_, &data)) {
        WebPDataClear(&data);
        return Failure(QStringLiteral("libwebp: %1").arg(QString::fromUtf8(WebPAnimEncoderGetError(encoder_))));
    }
    // The bytes are copied into Qt before WebPDataClear frees libwebp's buffer.
    const QByteArray bytes(reinterpret_cast<const char*>(data.bytes), qsizetype(data.size));
    WebPDataClear(&data);
    if (Outcome<void> written = writeFileAtomically(path_, bytes); !written)
        return Failure(QStringLiteral("could not write %1: %2").arg(path_, written.error()));
    return {};
}

} // namespace gurnbox
