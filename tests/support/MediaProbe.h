#pragma once
#include <QImage>
#include <QJsonObject>
#include <QString>

namespace gurnbox::test {

// What ffprobe finds in a media file's first video stream: "codec_name",
// "pix_fmt", "width", "height", "nb_read_frames" (counted by decoding, as
// text), and the container's "duration" in seconds (a number).
QJsonObject probeVideo(const QString& file);

// What ffprobe finds in a media file's first sound stream: "codec_name",
// "sample_rate" (text), "channels", and the stream's "duration" in seconds
// (a number; the file's for WebM, which keeps none per stream); empty when
// the file has no sound.
QJsonObject probeSound(const QString& file);
// The whole sound track decoded to 16-bit mono samples at 48 kHz.
QByteArray decodedSound(const QString& file);

// Frame n of a video, decoded by ffmpeg through `png` (null when it fails).
QImage decodedVideoFrame(const QString& file, int n, const QString& png);

} // namespace gurnbox::test
