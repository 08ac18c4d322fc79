/*
 * Writes every camera test file into the object's temporary folder, which removes them when it
 * goes. The constructor makes the quadrant PNG, its EXIF-tagged JPEG, three flat-colour PNGs and a
 * text file, while videos are encoded on request by running ffmpeg over the quadrant PNG. encode
 * reuses an output already on disk, so asking twice for the same clip runs ffmpeg once.
 */
#include "tests/support/CameraMedia.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTransform>

#include "tests/capture/ExifJpeg.h"
#include "tests/support/TestImages.h"

namespace gurnbox::test {

CameraMedia::CameraMedia()
{
    const QImage quadrants = quadrantImage(width, height);
    picture_ = dir_.filePath("quadrants.png");
    quadrants.save(picture_);

    // Stored a quarter turn to the left; orientation 6 shows it turned right,
    // which is upright again.
    exifPicture_ = dir_.filePath("turned.jpg");
    testing::writeJpegWithExif(exifPicture_, quadrants.transformed(QTransform().rotate(270)), std::nullopt, 6);

    folder_ = dir_.filePath("pictures");
    QDir().mkpath(folder_);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    // Red, green and blue become 1.png, 2.png and 3.png in that order.
    for (int i = 0; i < 3; ++i)
        solidImage(width, height, colours[i]).save(QDir(folder_).filePath(QString::number(i + 1) + ".png"));

    textFile_ = dir_.filePath("notes.txt");
    QFile text(textFile_);
    if (text.open(QIODevice::WriteOnly))
        text.write("not a picture\n");
}

namespace {

// The quadrant picture as a 30 fps video through ffmpeg's filters, or empty.
QString encode(const QString& picture, const QString& out, const QString& seconds, const QString& filters)
{
    if (QFile::exists(out))
        return out;
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-loop", "1", "-i", picture, "-t", seconds, "-r", "30", "-vf", filters,
                            "-pix_fmt", "yuv420p", out});
    // A run longer than 60 seconds or a non-zero exit gives an empty path.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    return out;
}

} // namespace

QString CameraMedia::video(int videoWidth, int videoHeight)
{
    // For example video(128, 96) writes clip-128x96.mp4 with scale=128:96, so each size gets its
    // own file.
    return encode(picture_, dir_.filePath(QStringLiteral("clip-%1x%2.mp4").arg(videoWidth).arg(videoHeight)), "2",
                  QStringLiteral("scale=%1:%2").arg(videoWidth).arg(videoHeight));
}

QString CameraMedia::fadingVideo()
{
    return encode(picture_, dir_.filePath("fading.mp4"), "3", "fade=t=in:st=1:d=0.5");
}

} // namespace gurnbox::test
