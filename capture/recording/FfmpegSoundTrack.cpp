/*
 * Encodes a clip's 16-bit interleaved sound as an AAC track for MP4 or an Opus track for WebM, and
 * hands each packet to the muxer. add() checks the container and the sound, picks the encoder's
 * sample format, opens the codec, copies its parameters to a new stream and allocates one reusable
 * frame and packet. write() appends samples to pending_ and encodes only whole frames that end by
 * the pictures' time. finish() pads or cuts pending_ to the end time, encodes what remains and
 * drains the encoder. Timestamps count samples, and every FFmpeg error passes through fail(),
 * which records the failing step.
 */
#include "capture/recording/FfmpegSoundTrack.h"

#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace gurnbox {
namespace {

// True only for the five rates listed; add() refuses a WebM track at any other rate before looking
// for an encoder.
bool opusTakes(int sampleRate)
{
    return sampleRate == 48000 || sampleRate == 24000 || sampleRate == 16000 || sampleRate == 12000 ||
           sampleRate == 8000;
}

// The encoder's own sample format nearest ours: 16-bit as it is, else float.
AVSampleFormat sampleFormatFor(const AVCodec* encoder)
{
    // An encoder that lists no formats is given the 16-bit samples as they are.
    if (!encoder->sample_fmts)
        return AV_SAMPLE_FMT_S16;
    AVSampleFormat chosen = AV_SAMPLE_FMT_NONE;
    // S16 anywhere in the list wins at once; otherwise the first float format, packed or planar,
    // is kept. A list with neither yields NONE, which add() reports as a failure.
    for (const AVSampleFormat* format = encoder->sample_fmts; *format != AV_SAMPLE_FMT_NONE; ++format) {
        if (*format == AV_SAMPLE_FMT_S16)
            return *format;
        if ((*format == AV_SAMPLE_FMT_FLT || *format == AV_SAMPLE_FMT_FLTP) && chosen == AV_SAMPLE_FMT_NONE)
            chosen = *format;
    }
    return chosen;
}

} // namespace

Outcome<std::unique_ptr<FfmpegSoundTrack>> FfmpegSoundTrack::add(AVFormatContext* format, ClipFormat clipFormat,
                                                                 ClipSound sound)
{
    if (clipFormat != ClipFormat::Mp4 && clipFormat != ClipFormat::WebM)
        return Failure(QStringLiteral("a %1 has no sound").arg(clipFormatExtension(clipFormat)));
    // One or two channels of interleaved 16-bit samples is the only layout that fillFrame reads.
    if (sound.sampleRate <= 0 || sound.channels < 1 || sound.channels > 2)
        return Failure(QStringLiteral("sound of %1 channels at %2 Hz cannot be recorded")
                           .arg(sound.channels)
                           .arg(sound.sampleRate));
    const bool webm = clipFormat == ClipFormat::WebM;
    if (webm && !opusTakes(sound.sampleRate))
        return Failure(QStringLiteral("Opus cannot take sound at %1 Hz").arg(sound.sampleRate));
    // WebM gets libopus by name; MP4 gets whichever encoder this FFmpeg has for AAC.
    const AVCodec* encoder = webm ? avcodec_find_encoder_by_name("libopus") : avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!encoder)
        return Failure(QStringLiteral("this FFmpeg has no %1 encoder").arg(webm ? "Opus" : "AAC"));
    const AVSampleFormat sampleFormat = sampleFormatFor(encoder);
    if (sampleFormat == AV_SAMPLE_FMT_NONE)
        return Failure(QStringLiteral("the %1 encoder takes no sample format of ours").arg(webm ? "Opus" : "AAC"));

    // From here the track owns the codec, frame and packet, so each early Failure return frees
    // them through the destructor; the stream belongs to format.
    std::unique_ptr<FfmpegSoundTrack> track(new FfmpegSoundTrack(format, sound));
    track->codec_ = avcodec_alloc_context3(encoder);
    track->stream_ = avformat_new_stream(format, nullptr);
    track->frame_ = av_frame_alloc();
    track->packet_ = av_packet_alloc();
    if (!track->codec_ || !track->stream_ || !track->frame_ || !track->packet_)
        return Failure(QStringLiteral("out of memory"));
    AVCodecContext* codec = track->codec_;
    codec->sample_rate = sound.sampleRate;
    av_channel_layout_default(&codec->ch_layout, sound.channels);
    codec->sample_fmt = sampleFormat;
    // 64 kbit/s per channel: 64000 for mono, 128000 for stereo.
    codec->bit_rate = 64000 * sound.channels;
    // One tick per sample, so a frame's pts is simply samplesEncoded_.
    codec->time_base = AVRational{1, sound.sampleRate};
    // Must be set before avcodec_open2, so that the codec puts its headers in extradata for
    // containers that want them there.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (const int opened = avcodec_open2(codec, encoder, nullptr); opened < 0)
        return Failure(QStringLiteral("the sound encoder would not open (%1)").arg(opened));
    // Done after opening, so the stream gets what the opened encoder settled, including its
    // extradata.
    if (avcodec_parameters_from_context(track->stream_->codecpar, codec) < 0)
        return Failure(QStringLiteral("the sound track could not be described"));
    // The muxer may still change the stream's time base when it writes the header, which is why
    // encode() rescales every packet.
    track->stream_->time_base = codec->time_base;

    AVFrame* frame = track->frame_;
    frame->format = codec->sample_fmt;
    frame->sample_rate = codec->sample_rate;
    // An encoder with a fixed frame size reports it once open; one reporting none gets 1024-sample
    // frames.
    frame->nb_samples = codec->frame_size > 0 ? codec->frame_size : 1024;
    if (av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout) < 0 || av_frame_get_buffer(frame, 0) < 0)
        return Failure(QStringLiteral("out of memory"));
    return track;
}

FfmpegSoundTrack::FfmpegSoundTrack(AVFormatContext* format, ClipSound sound) : format_(format), sound_(sound) {}

FfmpegSoundTrack::~FfmpegSoundTrack()
{
    // Each free call nulls the pointer it is given and accepts the nulls left by a failed add().
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
}

int FfmpegSoundTrack::fail(const char* step, int code)
{
    // Records the step for failedStep() and returns FFmpeg's negative code, so callers can fail in
    // one return statement.
    failedStep_ = QString::fromLatin1(step);
    return code;
}

int FfmpegSoundTrack::write(const QByteArray& samples, double untilSeconds)
{
    pending_.append(samples);
    // The pictures' time becomes a sample limit, clamped at zero: 1.5 s at 48000 Hz lets frames be
    // encoded up to sample 72000.
    return writeWholeFrames(std::llround(std::max(0.0, untilSeconds) * sound_.sampleRate), false);
}

int FfmpegSoundTrack::finish(double endSeconds)
{
    const int bytesPerSample = 2 * sound_.channels;
    const qint64 wanted = std::llround(std::max(0.0, endSeconds) * sound_.sampleRate);
    // Samples already encoded plus those waiting; an odd trailing byte is dropped by the division.
    const qint64 have = samplesEncoded_ + pending_.size() / bytesPerSample;
    // Too few samples get silence appended; too many are cut so that encoded plus pending equals
    // wanted. At 48000 Hz, endSeconds 2.0 gives 96000: with 95000 encoded and 2000 pending,
    // pending_ keeps 1000 samples. If more than wanted is already encoded, pending_ is emptied.
    if (have < wanted)
        pending_.append(QByteArray((wanted - have) * bytesPerSample, '\0'));
    else if (have > wanted)
        pending_.truncate(int(std::max<qint64>(0, wanted - samplesEncoded_) * bytesPerSample));
    // toTheEnd lets a final short frame through.
    if (const int written = writeWholeFrames(wanted, true); written < 0)
        return written;
    // A null frame puts the encoder into draining, and encode() writes packets until it reports
    // EOF.
    return encode(nullptr);
}

int FfmpegSoundTrack::writeWholeFrames(qint64 untilSample, bool toTheEnd)
{
    const int bytesPerSample = 2 * sound_.channels;
    const int frameSamples = frame_->nb_samples;
    int offset = 0;
    // A frame goes when a whole one waits and it ends by untilSample; with toTheEnd any leftover
    // goes too. Example: frame 1024, untilSample 3000, nothing encoded, 2500 pending: frames at
    // pts 0 and 1024 are encoded, and the third, ending at 3072, waits.
    while (
        (pending_.size() - offset >= frameSamples * bytesPerSample && samplesEncoded_ + frameSamples <= untilSample) ||
        (toTheEnd && pending_.size() > offset)) {
        // Whole samples only: a full frame or the short remainder.
        const int count = std::min(frameSamples, int((pending_.size() - offset) / bytesPerSample));
        // A leftover smaller than one sample stops the loop instead of repeating it forever.
        if (count == 0)
            break;
        if (const int filled = fillFrame(pending_.constData() + offset, count); filled < 0)
            return filled;
        offset += count * bytesPerSample;
        frame_->pts = samplesEncoded_;
        // The last frame is padded with silence; only its samples count.
        samplesEncoded_ += count;
        if (const int encoded = encode(frame_); encoded < 0)
            return encoded;
    }
    // Encoded bytes are removed once, after the loop, rather than after every frame.
    pending_.remove(0, offset);
    return 0;
}

int FfmpegSoundTrack::fillFrame(const char* samples, int count)
{
    // The encoder may still hold the buffer from the previous send; this gives the frame a buffer
    // of its own before it is overwritten.
    if (const int writable = av_frame_make_writable(frame_); writable < 0)
        return fail("preparing the sound", writable);
    const int channels = sound_.channels;
    const int frameSamples = frame_->nb_samples;
    const auto* in = reinterpret_cast<const std::int16_t*>(samples);
    // sampleFormatFor returns only S16, FLT or FLTP once NONE is refused, so default sees planar
    // float alone.
    switch (frame_->format) {
    case AV_SAMPLE_FMT_S16: {
        auto* out = reinterpret_cast<std::int16_t*>(frame_->data[0]);
        std::memcpy(out, in, size_t(count) * size_t(channels) * 2);
        // Zeroes the tail of a short last frame.
        std::memset(out + count * channels, 0, size_t(frameSamples - count) * size_t(channels) * 2);
        break;
    }
    case AV_SAMPLE_FMT_FLT: {
        auto* out = reinterpret_cast<float*>(frame_->data[0]);
        for (int i = 0; i < frameSamples * channels; ++i)
            out[i] = i < count * channels ? float(in[i]) / 32768.0f : 0.0f;
        break;
    }
    // Each channel has its own plane: sample i of channel c is read from in[i * channels + c].
    default: { // planar float
        for (int channel = 0; channel < channels; ++channel) {
            auto* out = reinterpret_cast<float*>(frame_->extended_data[channel]);
            for (int i = 0; i < frameSamples; ++i)
                out[i] = i < count ? float(in[i * channels + channel]) / 32768.0f : 0.0f;
        }
        break;
    }
    }
    return 0;
}

int FfmpegSoundTrack::encode(AVFrame* frame)
{
    if (const int sent = avcodec_send_frame(codec_, frame); sent < 0)
        return fail("encoding the sound", sent);
    for (;;) {
        const int received = avcodec_receive_packet(codec_, packet_);
        // EAGAIN means the encoder wants more input and EOF that draining is done; both end this
        // call without error.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return 0;
        if (received < 0)
            return fail("encoding the sound", received);
        // Packet times in samples become the stream's time base.
        av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        // The muxer takes the packet's data, leaving packet_ empty for the next receive.
        if (const int written = av_interleaved_write_frame(format_, packet_); written < 0)
            return fail("writing the sound", written);
    }
}

} // namespace gurnbox
