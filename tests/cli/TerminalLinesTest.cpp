// What reaches the terminal: a command's results and what its user should
// act on, not what the libraries below it say of their own workings (the
// media backend's codec listing and hardware probing as it opens a video,
// libpng's complaint about a photo's colour profile). --verbose shows those.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>

#include "tests/support/CameraMedia.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using test::runCli;

namespace {

quint32 pngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose embedded colour profile libpng rejects with a warning (a bare
// header without the profile mark), as it warns of many photos' profiles.
QByteArray pngWithFaultyProfile()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    test::gradientImage(32, 24).save(&buffer, "PNG");
    QByteArray profile(132, '\0');
    qToBigEndian<quint32>(quint32(profile.size()), profile.data());
    const QByteArray data = QByteArray("ICC Profile") + '\0' + '\0' + qCompress(profile).mid(4);
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray typed = "iCCP" + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(pngCrc(typed), crc.data());
    // After the signature (8 bytes) and the header chunk (25).
    png.insert(33, chunk + typed + crc);
    return png;
}

} // namespace

TEST(TerminalLines, CommandsPrintTheirResultsButNotTheLibrariesChatter)
{
    test::CameraMedia media;
    const QString video = media.video();
    ASSERT_FALSE(video.isEmpty()) << "ffmpeg could not make the test video";
    const QString photo = media.path("profiled.png");
    {
        QFile file(photo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pngWithFaultyProfile());
    }
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("GURNBOX_CAMERA", video);
    environment.insert("QT_MEDIA_BACKEND", "ffmpeg");
    environment.remove("QT_LOGGING_RULES");

    const QStringList commands[] = {
        {"cameras"},
        {"snap", "--delay", "0", "-o", media.path("snap.png")},
        {"live", "--seconds", "1"},
        {"apply", "--effect", "Bigmouth", photo, "-o", media.path("applied.png")},
    };
    for (const auto& args : commands) {
        const auto result = runCli(args, environment);
        EXPECT_EQ(result.exitCode, 0) << args.join(' ').toStdString() << ": " << result.err.toStdString();
        EXPECT_EQ(result.err, QString()) << args.join(' ').toStdString();
    }

    const auto verbose =
        runCli({"--verbose", "apply", "--effect", "Bigmouth", photo, "-o", media.path("v.png")}, environment);
    EXPECT_EQ(verbose.exitCode, 0);
    EXPECT_TRUE(verbose.err.contains("libpng warning: iCCP")) << verbose.err.toStdString();
}
