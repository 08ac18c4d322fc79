/*
 * Wraps ffprobe and ffmpeg for the tests: each function runs one tool, waits up to 60 seconds for
 * it and works from its standard output. Durations, which ffprobe prints as text, are turned into
 * numbers.
 */
#include "tests/support/MediaProbe.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace gurnbox::test {

QJsonObject probeVideo(const QString& file)
{
    QProcess ffprobe;
    // -count_frames makes ffprobe decode the whole stream so nb_read_frames is an exact count.
    ffprobe.start("ffprobe",
                  {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                   "stream=codec_name,pix_fmt,width,height,nb_read_frames:format=duration", "-of", "json", file});
    ffprobe.waitForFinished(60000);
    const QJsonObject all = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    QJsonObject stream = all["streams"].toArray().first().toObject();
    stream["duration"] = all["format"].toObject()["duration"].toString().toDouble();
    return stream;
}

QJsonObject probeSound(const QString& file)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries",
                              "stream=codec_name,sample_rate,channels,duration:format=duration", "-of", "json", file});
    ffprobe.waitForFinished(60000);
    const QJsonObject all = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    // Only the first sound stream is read; a file without sound leaves this empty, and the guard
    // below keeps it empty for callers to test.
    QJsonObject stream = all["streams"].toArray().first().toObject();
    // WebM keeps no length per stream, only the file's.
    if (!stream.isEmpty())
        stream["duration"] = stream.contains("duration") ? stream["duration"].toString().toDouble()
                                                         : all["format"].toObject()["duration"].toString().toDouble();
    return stream;
}

QByteArray decodedSound(const QString& file)
{
    QProcess ffmpeg;
    // Raw 16-bit mono at 48000 Hz goes to standard output, so one second is 96000 bytes.
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", file, "-vn", "-f", "s16le", "-ac", "1", "-ar", "48000", "-"});
    ffmpeg.waitForFinished(60000);
    return ffmpeg.readAllStandardOutput();
}

QImage decodedVideoFrame(const QString& file, int n, const QString& png)
{
    // A file left from an earlier call must not stand in for a frame the
    // video does not have.
    QFile::remove(png);
    QProcess ffmpeg;
    // The comma in select is escaped so the filter graph does not split there; when frame n does
    // not exist nothing is written and the image comes back null.
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-i", file, "-vf", QStringLiteral("select=eq(n\\,%1)").arg(n),
                            "-frames:v", "1", png});
    ffmpeg.waitForFinished(60000);
    return QImage(png);
}

} // namespace gurnbox::test
