#include "tests/support/MediaProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace gurnbox::test {

QJsonObject probeVideo(const QString& file)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe",
                  {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                   "stream=codec_name,pix_fmt,width,height,nb_read_frames:format=duration", "-of", "json", file});
    ffprobe.waitForFinished(60000);
    const QJsonObject all = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    QJsonObject stream = all["streams"].toArray().first().toObject();
    stream["duration"] = all["format"].toObject()["duration"].toString().toDouble();
    return stream;
}

QImage decodedVideoFrame(const QString& file, int n, const QString& png)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-i", file, "-vf", QStringLiteral("select=eq(n\\,%1)").arg(n),
                            "-frames:v", "1", png});
    ffmpeg.waitForFinished(60000);
    return QImage(png);
}

} // namespace gurnbox::test
