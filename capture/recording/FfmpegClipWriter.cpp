/*
 * Writes MP4, WebM and GIF clips through FFmpeg into a QSaveFile, using a custom AVIO context
 * whose write and seek callbacks come back to writeBytes and seekTo. open only checks the encoder
 * and opens the temporary file; the first kept frame calls start, which sizes the clip, builds
 * muxer, encoder, optional sound track and frame, and writes the header. Each addFrame numbers,
 * scales or quantises, encodes, then lets the sound catch up to the pictures. finish drains, ends
 * the sound, writes the trailer and commits; any failure goes through stop, so every later call
 * returns that same failure.
 */
#include "capture/recording/FfmpegClipWriter.h"

#include <cerrno>
#include <cstring>

#include "capture/recording/GifPalette.h"
#include "platform/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace gurnbox {
namespace {

// The muxer's bytes gather in a buffer of this size before writePacket receives them.
constexpr int ioBufferSize = 1 << 16;

// `opaque` is the writer handed to avio_alloc_context in start, so FFmpeg's C callbacks land on
// its members.
int writePacket(void* opaque, std::uint8_t* bytes, int size)
{
    return static_cast<FfmpegClipWriter*>(opaque)->writeBytes(bytes, size);
}

std::int64_t seekPacket(void* opaque, std::int64_t offset, int whence)
{
    return static_cast<FfmpegClipWriter*>(opaque)->seekTo(offset, whence);
}

QString errorText(int code)
{
    // av_strerror fills the zeroed buffer with FFmpeg's text for a negative error code.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// WebP gets neither muxer nor encoder here, since openClipWriter writes it with WebPClipWriter;
// both lookups give null for it.
const char* muxerName(ClipFormat format)
{
    switch (format) {
    case ClipFormat::Mp4:
        return "mp4";
    case ClipFormat::WebM:
        return "webm";
    case ClipFormat::Gif:
        return "gif";
    case ClipFormat::WebP:
        break;
    }
    return nullptr;
}

// MP4 and WebM encoders are found by name, so a library built without libx264 or libvpx-vp9 yields
// null, which open reports before any file is made.
const AVCodec* encoderFor(ClipFormat format)
{
    switch (format) {
    case ClipFormat::Mp4:
        return avcodec_find_encoder_by_name("libx264");
    case ClipFormat::WebM:
        return avcodec_find_encoder_by_name("libvpx-vp9");
    case ClipFormat::Gif:
        return avcodec_find_encoder(AV_CODEC_ID_GIF);
    case ClipFormat::WebP:
        break;
    }
    return nullptr;
}

// Speed first: a clip is encoded while the booth runs live on two cores.
void setEncoderOptions(AVCodecContext* codec, ClipFormat format)
{
    switch (format) {
    case ClipFormat::Mp4:
        av_opt_set(codec->priv_data, "preset", "veryfast", 0);
        av_opt_set(codec->priv_data, "crf", "23", 0);
        break;
    case ClipFormat::WebM:
        av_opt_set(codec->priv_data, "deadline", "realtime", 0);
        av_opt_set_int(codec->priv_data, "cpu-used", 8, 0);
        av_opt_set_int(codec->priv_data, "crf", 33, 0);
        av_opt_set_int(codec->priv_data, "row-mt", 1, 0);
        // With no bit rate set, the crf value alone steers the VP9 quality.
        codec->bit_rate = 0;
        break;
    case ClipFormat::Gif:
        // Every frame whole: each one brings its own palette.
        av_opt_set(codec->priv_data, "gifflags", "0", 0);
        break;
    case ClipFormat::WebP:
        break;
    }
}

} // namespace

Outcome<std::unique_ptr<ClipWriter>> FfmpegClipWriter::open(const QString& path, ClipSettings settings)
{
    // Checked before the file opens, so a missing encoder leaves nothing on disk.
    if (!encoderFor(settings.format))
        return Failure(QStringLiteral("this FFmpeg has no %1 encoder").arg(clipFormatExtension(settings.format)));
    std::unique_ptr<FfmpegClipWriter> writer(new FfmpegClipWriter(path, settings));
    // The temporary file beside the clip proves at once that the folder takes it.
    // Unbuffered: FFmpeg writes whole blocks, and a failed one says why at once.
    if (!writer->file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure(QStringLiteral("cannot write %1: %2").arg(path, writer->file_.errorString()));
    return std::unique_ptr<ClipWriter>(std::move(writer));
}

// An animation's timeline runs at animationFramesPerSecond and passes over surplus frames; a
// video's runs at the camera's rate and keeps every frame.
FfmpegClipWriter::FfmpegClipWriter(const QString& path, ClipSettings settings)
    : path_(path), settings_(settings),
      timeline_(isAnimation(settings.format) ? animationFramesPerSecond : settings.framesPerSecond,
                !isAnimation(settings.format)),
      file_(path)
{
}

FfmpegClipWriter::~FfmpegClipWriter()
{
    release();
    // Unfinished: QSaveFile drops its temporary file.
    if (file_.isOpen())
        file_.cancelWriting();
}

// Every free call tolerates null members, so release works whether start ran fully, partly or
// never, and a second call does nothing.
void FfmpegClipWriter::release()
{
    sound_.reset();
    sws_freeContext(scaler_);
    scaler_ = nullptr;
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    // The buffer is freed through io_->buffer rather than the pointer start allocated, because
    // FFmpeg may replace the AVIO buffer while writing.
    if (io_) {
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
    if (format_) {
        // pb is cleared first: the custom context is owned here and already freed above, and
        // AVFMT_FLAG_CUSTOM_IO keeps FFmpeg from closing it.
        format_->pb = nullptr;
        avformat_free_context(format_);
        format_ = nullptr;
    }
}

// Returns the byte count on success; a short write becomes EIO for FFmpeg, and only the first
// reason is kept, so later failures cannot hide the cause.
int FfmpegClipWriter::writeBytes(const std::uint8_t* bytes, int size)
{
    if (file_.write(reinterpret_cast<const char*>(bytes), size) != size) {
        // Said now: FFmpeg only hears "input/output error", and the file
        // forgets its reason by the next call.
        const int code = errno;
        if (writeProblem_.isEmpty())
            writeProblem_ = file_.error() != QFileDevice::NoError ? file_.errorString()
                                                                  : QString::fromLocal8Bit(std::strerror(code));
        return AVERROR(EIO);
    }
    return size;
}

// AVSEEK_FORCE is masked off and AVSEEK_SIZE asks only for the size. Example: SEEK_CUR with offset
// -8 at position 100 seeks to 92 and returns 92.
std::int64_t FfmpegClipWriter::seekTo(std::int64_t offset, int whence)
{
    qint64 target = offset;
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return file_.size();
    case SEEK_SET:
        break;
    case SEEK_CUR:
        target = file_.pos() + offset;
        break;
    case SEEK_END:
        target = file_.size() + offset;
        break;
    default:
        return AVERROR(EINVAL);
    }
    return file_.seek(target) ? target : AVERROR(EIO);
}

Failure FfmpegClipWriter::failed(const QString& step, int code)
{
    // A recorded write problem, such as a full disk, says more than FFmpeg's generic code, so it
    // wins whenever present.
    const QString reason = !writeProblem_.isEmpty() ? writeProblem_ : errorText(code);
    return Failure(QStringLiteral("could not write %1 (%2): %3").arg(path_, step, reason));
}

// Keeping the failure makes later addFrame, addSound and finish calls return it without touching
// the FFmpeg objects that release has just freed.
Failure FfmpegClipWriter::stop(Failure failure)
{
    failure_ = failure;
    release();
    file_.cancelWriting();
    return failure;
}

Outcome<void> FfmpegClipWriter::start(QSize frameSize)
{
    // Example: a 1281×721 camera frame gives a 1280×720 MP4.
    size_ = clipFrameSize(frameSize, settings_.format);
    if (size_.isEmpty())
        return Failure(QStringLiteral("an empty frame cannot start a clip"));
    // The muxer is named from the format with no file name, since the bytes go to QSaveFile's
    // temporary file through custom IO.
    if (avformat_alloc_output_context2(&format_, nullptr, muxerName(settings_.format), nullptr) < 0 || !format_)
        return Failure(QStringLiteral("FFmpeg cannot write %1").arg(clipFormatExtension(settings_.format)));
    auto* buffer = static_cast<unsigned char*>(av_malloc(ioBufferSize));
    // Write flag 1 and this writer as opaque route all output through writeBytes and seekTo; no
    // read callback is needed.
    io_ = avio_alloc_context(buffer, ioBufferSize, 1, this, nullptr, writePacket, seekPacket);
    if (!io_) {
        av_free(buffer);
        return Failure(QStringLiteral("out of memory"));
    }
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;

    const AVCodec* encoder = encoderFor(settings_.format);
    codec_ = avcodec_alloc_context3(encoder);
    stream_ = avformat_new_stream(format_, nullptr);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    // Returning here leaves members partly built; addFrame's stop then frees them through release.
    if (!codec_ || !stream_ || !frame_ || !packet_)
        return Failure(QStringLiteral("out of memory"));
    const double rate = timeline_.framesPerSecond();
    codec_->width = size_.width();
    codec_->height = size_.height();
    // The time base is one frame: at 30 a second av_d2q gives 30/1 and the base 1/30, so a frame's
    // pts is simply its timeline number.
    codec_->time_base = av_inv_q(av_d2q(rate, 100000));
    codec_->framerate = av_d2q(rate, 100000);
    // GIF frames carry palette indices; videos use yuv420p, which is why clipFrameSize makes their
    // sides even.
    codec_->pix_fmt = settings_.format == ClipFormat::Gif ? AV_PIX_FMT_PAL8 : AV_PIX_FMT_YUV420P;
    codec_->sample_aspect_ratio = AVRational{1, 1};
    if (settings_.format != ClipFormat::Gif) {
        // The scaler's conversion, said in the stream so players undo it alike.
        codec_->colorspace = AVCOL_SPC_SMPTE170M;
        codec_->color_range = AVCOL_RANGE_MPEG;
        // A keyframe at least every two seconds: 60 frames at 30 a second.
        codec_->gop_size = int(rate * 2);
    }
    // Containers that want codec headers out of band, such as MP4, get them once in the stream's
    // extradata.
    if (format_->oformat->flags & AVFMT_GLOBALHEADER)
        codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    setEncoderOptions(codec_, settings_.format);
    if (const int opened = avcodec_open2(codec_, encoder, nullptr); opened < 0)
        return failed(QStringLiteral("opening the encoder"), opened);
    if (const int copied = avcodec_parameters_from_context(stream_->codecpar, codec_); copied < 0)
        return failed(QStringLiteral("describing the stream"), copied);
    stream_->time_base = codec_->time_base;
    stream_->avg_frame_rate = codec_->framerate;

    if (settings_.sound && !isAnimation(settings_.format)) {
        // A clip without its sound is still worth keeping.
        if (auto track = FfmpegSoundTrack::add(format_, settings_.format, *settings_.sound))
            sound_ = std::move(track.value());
        else
            logProblem(lcCapture, QStringLiteral("Recording: no sound in %1: %2").arg(path_, track.error()));
    }

    frame_->format = codec_->pix_fmt;
    frame_->width = size_.width();
    frame_->height = size_.height();
    // For PAL8 this also allocates data[1], the palette that fillFrame fills for each GIF frame.
    if (const int allocated = av_frame_get_buffer(frame_, 0); allocated < 0)
        return failed(QStringLiteral("allocating a frame"), allocated);

    AVDictionary* options = nullptr;
    if (settings_.format == ClipFormat::Gif)
        av_dict_set(&options, "loop", "0", 0); // for ever
    const int header = avformat_write_header(format_, &options);
    av_dict_free(&options);
    if (header < 0)
        return failed(QStringLiteral("writing the header"), header);
    headerWritten_ = true;
    // Sound that arrived before the first frame goes to the track now that it exists, with the
    // pictures ending at 0 s since none is encoded yet.
    if (sound_ && !soundBeforeStart_.isEmpty())
        if (const int written = sound_->write(soundBeforeStart_, 0); written < 0)
            return failed(sound_->failedStep(), written);
    // Cleared even when no track was made, so sound buffered for a failed track is dropped.
    soundBeforeStart_.clear();
    return {};
}

Outcome<void> FfmpegClipWriter::fillFrame(const QImage& frame)
{
    // The encoder may still hold the last frame's buffers; this gives frame_ its own before it is
    // overwritten.
    if (const int writable = av_frame_make_writable(frame_); writable < 0)
        return failed(QStringLiteral("preparing a frame"), writable);
    // Whatever the QImage's format, the scaler always sees one RGBA layout.
    const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
    const AVPixelFormat scaledFormat = settings_.format == ClipFormat::Gif ? AV_PIX_FMT_RGBA : AV_PIX_FMT_YUV420P;
    // sws_getCachedContext reuses the scaler while the source size stays the same and rebuilds it
    // for a frame of another size, which is how such frames are scaled to the clip's size.
    scaler_ = sws_getCachedContext(scaler_, rgba.width(), rgba.height(), AV_PIX_FMT_RGBA, size_.width(), size_.height(),
                                   scaledFormat, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!scaler_)
        return Failure(QStringLiteral("cannot scale %1×%2 frames").arg(rgba.width()).arg(rgba.height()));
    const std::uint8_t* source[4] = {rgba.constBits(), nullptr, nullptr, nullptr};
    const int sourceStride[4] = {int(rgba.bytesPerLine()), 0, 0, 0};
    if (settings_.format != ClipFormat::Gif) {
        sws_scale(scaler_, source, sourceStride, 0, rgba.height(), frame_->data, frame_->linesize);
        return {};
    }
    // GIF frames are scaled to RGBA at the clip's size first, then quantised into indices and a
    // palette of their own.
    QImage scaled(size_, QImage::Format_RGBA8888);
    std::uint8_t* target[4] = {scaled.bits(), nullptr, nullptr, nullptr};
    const int targetStride[4] = {int(scaled.bytesPerLine()), 0, 0, 0};
    sws_scale(scaler_, source, sourceStride, 0, rgba.height(), target, targetStride);
    Outcome<PalettedFrame> paletted = quantiseFrame(scaled);
    if (!paletted)
        return paletted.failure();
    // Rows are copied one by one because frame_'s linesize may be wider than the clip, while the
    // indices are packed at width bytes per row.
    for (int y = 0; y < size_.height(); ++y)
        std::memcpy(frame_->data[0] + std::ptrdiff_t(y) * frame_->linesize[0],
                    paletted->indices.data() + std::ptrdiff_t(y) * size_.width(), size_t(size_.width()));
    // AVPALETTE_SIZE bytes: 256 entries of 4 bytes each.
    std::memcpy(frame_->data[1], paletted->palette.data(), AVPALETTE_SIZE);
    return {};
}

Outcome<void> FfmpegClipWriter::encode(AVFrame* frame)
{
    // A null frame starts draining; the loop then collects every remaining packet until
    // AVERROR_EOF.
    if (const int sent = avcodec_send_frame(codec_, frame); sent < 0)
        return failed(QStringLiteral("encoding"), sent);
    for (;;) {
        const int received = avcodec_receive_packet(codec_, packet_);
        // EAGAIN means the encoder wants more frames before it gives another packet.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return {};
        if (received < 0)
            return failed(QStringLiteral("encoding"), received);
        // Frames are numbered at a fixed rate: each lasts one number, also the
        // last, whose length the muxer cannot learn from a next one.
        if (packet_->duration <= 0)
            packet_->duration = 1;
        // From the codec's frame-numbered time base to the stream's, which avformat_write_header
        // may have changed.
        av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        if (const int written = av_interleaved_write_frame(format_, packet_); written < 0)
            return failed(QStringLiteral("writing a frame"), written);
    }
}

Outcome<void> FfmpegClipWriter::addFrame(const QImage& frame, double seconds)
{
    if (failure_)
        return *failure_;
    if (frame.isNull())
        return Failure(QStringLiteral("an empty frame"));
    // Numbered before the header is written, so an animation's surplus frame neither starts nor
    // touches the file.
    const std::optional<qint64> number = timeline_.frameNumber(seconds);
    if (!number)
        return {}; // an animation's slot already has its frame
    // The first kept frame starts the clip and fixes its size.
    if (!headerWritten_)
        if (Outcome<void> started = start(frame.size()); !started)
            return stop(started.failure());
    if (Outcome<void> filled = fillFrame(frame); !filled)
        return stop(filled.failure());
    frame_->pts = *number;
    frame_->pkt_duration = 1;
    if (Outcome<void> encoded = encode(frame_); !encoded)
        return stop(encoded.failure());
    ++frames_;
    // Example: frame number 44 at 30 a second puts the end of the pictures at 45/30 = 1.5 s, and
    // sound is written up to there.
    picturesUntil_ = double(*number + 1) / timeline_.framesPerSecond();
    if (sound_)
        if (const int written = sound_->write({}, picturesUntil_); written < 0)
            return stop(failed(sound_->failedStep(), written));
    return {};
}

Outcome<void> FfmpegClipWriter::addSound(const QByteArray& samples)
{
    if (failure_)
        return *failure_;
    // Silent clips and animations pass over sound, as ClipWriter's default does.
    if (!settings_.sound || isAnimation(settings_.format))
        return {};
    if (!headerWritten_) {
        soundBeforeStart_.append(samples);
        return {};
    }
    // No track when FfmpegSoundTrack::add failed in start: the clip goes on silent.
    if (!sound_)
        return {};
    if (const int written = sound_->write(samples, picturesUntil_); written < 0)
        return stop(failed(sound_->failedStep(), written));
    return {};
}

Outcome<void> FfmpegClipWriter::finish(double endSeconds)
{
    if (failure_)
        return *failure_;
    // A clip without frames never got a header, so there is nothing to finish and the temporary
    // file is dropped.
    if (frames_ == 0)
        return stop(Failure(QStringLiteral("%1: no frame was recorded").arg(path_)));
    if (Outcome<void> flushed = encode(nullptr); !flushed)
        return stop(flushed.failure());
    // The sound lasts as long as the pictures.
    if (sound_)
        if (const int written = sound_->finish(endSeconds); written < 0)
            return stop(failed(sound_->failedStep(), written));
    if (const int trailer = av_write_trailer(format_); trailer < 0)
        return stop(failed(QStringLiteral("finishing the file"), trailer));
    // The trailer's last bytes may still sit in the AVIO buffer; flushing sends them to
    // writeBytes, and io_->error then shows whether any write failed.
    avio_flush(io_);
    if (io_->error < 0)
        return stop(failed(QStringLiteral("finishing the file"), io_->error));
    // FFmpeg's objects are freed before commit puts the temporary file in place under the clip's
    // name.
    release();
    if (!file_.commit())
        return stop(Failure(QStringLiteral("could not write %1: %2").arg(path_, file_.errorString())));
    return {};
}

} // namespace gurnbox
