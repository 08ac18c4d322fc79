/*
 * Checks how EffectImage handles orientation tags, saving and loading. JPEGs are built in memory
 * with an added EXIF orientation segment. For each one, the stored pixel size, the upright point
 * size and the turned bitmap are compared with what its tag implies. Saving is checked per file
 * extension, with round trips through load. The RGBA entry points must give the same bytes and
 * pixels as the plain paths: the JPEG encoder fed RGBA or RGBX frames, and loadAsRgba.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/EffectImage.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {
// A JPEG with an EXIF APP1 segment carrying only an orientation tag.
QByteArray jpegWithExifOrientation(const QImage& image, quint16 orientation)
{
    // The picture is first encoded at quality 100. The orientation segment is spliced into the
    // finished bytes afterwards, so Qt's encoder never writes it.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);
    QByteArray tiff("MM\x00\x2a\x00\x00\x00\x08", 8);
    tiff += QByteArray("\x00\x01", 2);                         // one entry
    tiff += QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8); // Orientation, SHORT, 1
    // The orientation value goes in high byte first, so 6 becomes the two bytes 0x00 0x06.
    tiff += char(orientation >> 8);
    tiff += char(orientation & 0xff);
    tiff += QByteArray("\x00\x00\x00\x00\x00\x00", 6); // padding, no next IFD
    const QByteArray payload = QByteArray("Exif\x00\x00", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    // The length counts its own two bytes but not the marker. The payload is 6 + 26 = 32 bytes, so
    // the length is 34, written as 0x00 0x22.
    const int length = payload.size() + 2;
    segment += char(length >> 8);
    segment += char(length & 0xff);
    segment += payload;
    // Placed right after the first two bytes of the encoded file, so the new segment comes before
    // every segment the encoder wrote.
    return jpeg.left(2) + segment + jpeg.mid(2);
}
} // namespace

TEST(EffectImage, JpegKeepsItsExifOrientationAsTheTag)
{
    // The picture is 40 by 20, so a quarter-turn tag must show as a swap to 20 by 40.
    const QImage wide = test::solidImage(40, 20, Qt::red);
    struct Case {
        quint16 exif;
        ImageOrientation tag;
        QSize upright;
    } cases[] = {{1, ImageOrientation::Up, {40, 20}},
                 {3, ImageOrientation::Down, {40, 20}},
                 {6, ImageOrientation::Right, {20, 40}},
                 {8, ImageOrientation::Left, {20, 40}},
                 {2, ImageOrientation::UpMirrored, {40, 20}}};
    // Each tag must leave pixelSize as decoded, while pointSize and upright() report the shown
    // shape. Exif 6 and 8 swap the sides; 1, 3 and 2 do not.
    for (const auto& c : cases) {
        auto image = EffectImage::fromEncoded(jpegWithExifOrientation(wide, c.exif));
        ASSERT_TRUE(image) << c.exif;
        EXPECT_EQ(image->orientation(), c.tag) << c.exif;
        EXPECT_EQ(image->pixelSize(), QSize(40, 20)) << "pixels stay as stored, exif " << c.exif;
        EXPECT_EQ(image->pointSize().toSize(), c.upright) << c.exif;
        EXPECT_EQ(image->upright().pixelSize(), c.upright) << c.exif;
    }
}

TEST(EffectImage, UprightTurnsThePixelsTheWayTheTagSays)
{
    // Two pixels, red then blue, so each turn can be read off from which colour lands at the
    // origin.
    QImage source(2, 1, QImage::Format_RGBA8888);
    source.setPixelColor(0, 0, Qt::red);
    source.setPixelColor(1, 0, Qt::blue);
    // Right: shown turned a quarter clockwise, so the left pixel ends on top.
    const QImage right = EffectImage(source, 1, ImageOrientation::Right).upright().bitmap();
    EXPECT_EQ(right.size(), QSize(1, 2));
    EXPECT_EQ(right.pixelColor(0, 0), QColor(Qt::red));
    // Left turns the other way, so the right-hand blue pixel ends on top.
    const QImage left = EffectImage(source, 1, ImageOrientation::Left).upright().bitmap();
    EXPECT_EQ(left.pixelColor(0, 0), QColor(Qt::blue));
    // Mirroring swaps left and right, which puts blue first and keeps the 2 by 1 size.
    const QImage mirrored = EffectImage(source, 1, ImageOrientation::UpMirrored).upright().bitmap();
    EXPECT_EQ(mirrored.pixelColor(0, 0), QColor(Qt::blue));
}

TEST(EffectImage, SavesInTheFormatOfTheExtension)
{
    QTemporaryDir dir;
    // With the Left tag, the 16 by 12 picture must come back from every file as 12 by 16. This
    // shows the tag was applied to the pixels before writing.
    const EffectImage image(test::gradientImage(16, 12), 2.0, ImageOrientation::Left);
    for (const char* suffix : {"png", "jpg", "bmp", "ppm"}) {
        const QString path = dir.filePath(QStringLiteral("out.%1").arg(suffix));
        ASSERT_TRUE(image.save(path)) << suffix;
        auto back = EffectImage::load(path);
        ASSERT_TRUE(back) << suffix;
        EXPECT_EQ(back->pixelSize(), QSize(12, 16)) << "written upright: " << suffix;
    }
    // A folder that does not exist makes the save fail, and the failure must carry a message.
    const auto saved = image.save(dir.filePath("missing/dir/out.png"));
    EXPECT_FALSE(saved);
    EXPECT_FALSE(saved.error().isEmpty());
    EXPECT_FALSE(EffectImage::load(dir.filePath("nothing.png")));
}

// BMP is written as PPM is: opaque, each pixel's colour kept.
TEST(EffectImage, BmpIsWrittenOpaqueLikePpm)
{
    QTemporaryDir dir;
    // Only the pixel at (3, 4) is made half transparent; all others stay opaque.
    QImage translucent = test::gradientImage(8, 6).convertToFormat(QImage::Format_RGBA8888);
    translucent.setPixelColor(3, 4, QColor(200, 100, 40, 128));
    ASSERT_TRUE(EffectImage(translucent).save(dir.filePath("out.bmp")));
    ASSERT_TRUE(EffectImage(translucent).save(dir.filePath("out.ppm")));
    const QImage bmp(dir.filePath("out.bmp"));
    EXPECT_FALSE(bmp.hasAlphaChannel());
    // A difference of zero means the BMP writer drops alpha exactly as the PPM writer does.
    EXPECT_EQ(test::maxChannelDifference(bmp, QImage(dir.filePath("out.ppm"))), 0);
}

// A read-back frame (RGBA8888) goes to the JPEG writer without a full-size
// RGB copy; the file must be the one the copy gave, translucent pixels too.
TEST(EffectImage, JpegOfAFrameIsTheJpegOfItsRgbCopy)
{
    // Each pixel's alpha byte is set to x * 5 + y. Its largest value is 47 * 5 + 15 = 250, so it
    // fits in a byte while varying across the frame.
    QImage frame = test::gradientImage(48, 16).convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.scanLine(y)[x * 4 + 3] = uchar(x * 5 + y);
    // Both four-byte layouts are handed in. Their JPEG bytes must equal those of an explicit
    // RGB888 copy, so alpha never reaches the encoded colours.
    for (QImage::Format layout : {QImage::Format_RGBA8888, QImage::Format_RGBX8888}) {
        const QImage handed = frame.convertToFormat(layout);
        EXPECT_EQ(EffectImage(handed).encoded("jpg", 0.92),
                  EffectImage(handed.convertToFormat(QImage::Format_RGB888)).encoded("jpg", 0.92))
            << layout;
    }
}

// The layout the GPU takes, straight from the decoder for a colour JPEG and
// converted for anything else: the same pixels and tag as load either way.
TEST(EffectImage, LoadsAsRgbaWhatLoadGives)
{
    QTemporaryDir dir;
    const QImage picture = test::gradientImage(40, 20);
    QImage translucent = picture.convertToFormat(QImage::Format_ARGB32);
    translucent.setPixelColor(3, 4, QColor(10, 200, 30, 77));
    // Encoded at quality 90 and later written to a file without an extension, so the loaders have
    // to go by content.
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 90);
    }
    struct Case {
        const char* what;
        QByteArray file;
        ImageOrientation tag;
        QSize upright;
    } cases[] = {
        {"colour JPEG", jpeg, ImageOrientation::Up, {40, 20}},
        {"JPEG turned right", jpegWithExifOrientation(picture, 6), ImageOrientation::Right, {20, 40}},
        {"JPEG turned left", jpegWithExifOrientation(picture, 8), ImageOrientation::Left, {20, 40}},
        {"JPEG cut short", jpeg.left(jpeg.size() - 40), ImageOrientation::Up, {40, 20}},
        {"grey JPEG", {}, ImageOrientation::Up, {40, 20}},
        {"translucent PNG", {}, ImageOrientation::Up, {40, 20}},
    };
    {
        // cases[4] and cases[5] are filled here, after the array exists. Their indices must keep
        // pointing at the grey JPEG and the PNG if the cases are reordered.
        QBuffer grey(&cases[4].file);
        grey.open(QIODevice::WriteOnly);
        picture.convertToFormat(QImage::Format_Grayscale8).save(&grey, "JPEG", 90);
        QBuffer png(&cases[5].file);
        png.open(QIODevice::WriteOnly);
        translucent.save(&png, "PNG");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One file name is reused and truncated for every case, so no case can read bytes left by
        // the one before.
        const QString path = dir.filePath(QStringLiteral("picture"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.file);
        file.close();
        const auto expected = EffectImage::load(path);
        const auto rgba = EffectImage::loadAsRgba(path);
        ASSERT_TRUE(expected);
        ASSERT_TRUE(rgba);
        EXPECT_EQ(rgba->bitmap().format(), QImage::Format_RGBA8888);
        // Whatever route loadAsRgba takes, its pixels must equal load's converted to RGBA8888. The
        // cut-short JPEG checks that a damaged file still ends up matching.
        EXPECT_EQ(rgba->bitmap(), expected->bitmap().convertToFormat(QImage::Format_RGBA8888));
        EXPECT_EQ(rgba->orientation(), c.tag);
        // The tag is read from the file alone: exif 6 and 8 give 20 by 40.
        EXPECT_EQ(EffectImage::uprightSizeOnFile(path), c.upright);
    }
    // A missing file gives a falsy result and an invalid size, not an empty image.
    EXPECT_FALSE(EffectImage::loadAsRgba(dir.filePath("nothing.jpg")));
    EXPECT_FALSE(EffectImage::uprightSizeOnFile(dir.filePath("nothing.jpg")).isValid());
}
