/*
 * Compares decodeColourJpegAsRgba against Qt's JPEG reader. Test pictures are encoded with libjpeg
 * directly under several chroma samplings, progressive and restart-marker scans, RGB storage and
 * extreme qualities. Each decode must equal Qt's result converted to RGBA8888 exactly. A second
 * test lists inputs the decoder must answer with an empty optional, leaving them to Qt: grey,
 * CMYK, truncated, non-JPEG, empty and over-limit files.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <cstdio>
#include <jpeglib.h>
#include <random>

#include "platform/JpegRgbaDecoder.h"

using namespace gurnbox;

namespace {

// Noise over a gradient: every upsampling and rounding path shows in it.
QImage testPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    // Seeded from the size, so each size gets the same noise on every run.
    std::mt19937 random(uint32_t(width * 7919 + height));
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width * 3; ++x)
            row[x] = uchar(std::clamp(int((x * 255) / (width * 3)) + int(random() % 96) - 48, 0, 255));
    }
    return image;
}

// The defaults describe a baseline three-component YCbCr file at quality 85 with 4:2:0 sampling
// and no restart markers. Each case overrides only what it changes.
struct Encoding {
    const char* name;
    int components = 3;
    J_COLOR_SPACE stored = JCS_YCbCr;
    int horizontalSampling = 2, verticalSampling = 2;
    bool progressive = false;
    int restartRows = 0;
    int quality = 85;
};

// Writes `picture` with libjpeg itself, so that each sampling layout and
// colour space a camera or an editor may write is at hand.
QByteArray encode(const QImage& picture, const Encoding& e)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = JDIMENSION(picture.width());
    info.image_height = JDIMENSION(picture.height());
    info.input_components = e.components == 1 ? 1 : e.components;
    info.in_color_space = e.components == 1 ? JCS_GRAYSCALE : e.components == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, e.stored);
    jpeg_set_quality(&info, e.quality, TRUE);
    // Only the first component's factors are set; the others keep the 1 by 1 that
    // jpeg_set_defaults gives them. So 2 by 2 here means 4:2:0.
    info.comp_info[0].h_samp_factor = e.components == 1 ? 1 : e.horizontalSampling;
    info.comp_info[0].v_samp_factor = e.components == 1 ? 1 : e.verticalSampling;
    // Puts restart markers every this many MCU rows; 0 leaves them out.
    info.restart_in_rows = e.restartRows;
    if (e.progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // Room for four bytes a pixel, enough for the CMYK case.
    std::vector<uchar> line(size_t(picture.width()) * 4);
    while (info.next_scanline < info.image_height) {
        const uchar* rgb = picture.constScanLine(int(info.next_scanline));
        for (int x = 0; x < picture.width(); ++x) {
            // A grey file takes the green byte of each pixel.
            if (e.components == 1)
                line[x] = rgb[3 * x + 1];
            for (int c = 0; c < e.components && e.components > 1; ++c)
                line[size_t(x) * e.components + c] = c < 3 ? rgb[3 * x + c] : uchar(x);
        }
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray file(reinterpret_cast<const char*>(bytes), qsizetype(size));
    // libjpeg allocated this buffer for jpeg_mem_dest, and it outlives the compressor. It is freed
    // only after its bytes are copied into the QByteArray.
    free(bytes);
    return file;
}

std::optional<QImage> decode(const QByteArray& file, int largestSide = 0)
{
    return decodeColourJpegAsRgba(reinterpret_cast<const uchar*>(file.constData()), size_t(file.size()), largestSide);
}

QImage decodedByQt(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    return reader.read();
}

} // namespace

TEST(JpegRgbaDecoder, GivesQtsPixelsForEveryColourLayout)
{
    const Encoding encodings[] = {
        {"4:2:0"},
        {"4:2:2", 3, JCS_YCbCr, 2, 1},
        {"4:4:0", 3, JCS_YCbCr, 1, 2},
        {"4:4:4", 3, JCS_YCbCr, 1, 1},
        {"progressive 4:2:0", 3, JCS_YCbCr, 2, 2, true},
        {"restart markers every row", 3, JCS_YCbCr, 2, 2, false, 1},
        {"stored as RGB", 3, JCS_RGB, 1, 1},
        {"quality 100", 3, JCS_YCbCr, 2, 2, false, 0, 100},
        {"quality 10", 3, JCS_YCbCr, 2, 2, false, 0, 10},
    };
    // 1 by 1 and 17 by 9 are smaller than, or not a multiple of, a 16 by 16 MCU, so padded edge
    // blocks are covered. 333 by 211 adds partial blocks on both edges.
    const QSize sizes[] = {{1, 1}, {17, 9}, {333, 211}};
    for (const Encoding& e : encodings) {
        for (const QSize size : sizes) {
            SCOPED_TRACE(testing::Message() << e.name << ' ' << size.width() << 'x' << size.height());
            const QByteArray file = encode(testPicture(size.width(), size.height()), e);
            const std::optional<QImage> ours = decode(file);
            ASSERT_TRUE(ours);
            EXPECT_EQ(ours->format(), QImage::Format_RGBA8888);
            // Exact equality: the decoder must reproduce Qt's upsampling and rounding to the byte.
            EXPECT_EQ(*ours, decodedByQt(file).convertToFormat(QImage::Format_RGBA8888));
        }
    }
}

TEST(JpegRgbaDecoder, LeavesToQtWhatItDoesNotTakeOn)
{
    const QImage picture = testPicture(64, 48);
    const QByteArray colour = encode(picture, {"4:2:0"});
    const QByteArray grey = encode(picture, {"grey", 1, JCS_GRAYSCALE});
    const QByteArray cmyk = encode(picture, {"cmyk", 4, JCS_CMYK, 1, 1});
    struct Case {
        const char* what;
        QByteArray file;
        int largestSide;
    } cases[] = {
        {"grey", grey, 0},
        {"CMYK", cmyk, 0},
        {"cut short", colour.left(colour.size() * 2 / 3), 0},
        {"no JPEG at all", QByteArray("GIF89a not a jpeg at all"), 0},
        {"empty", QByteArray(), 0},
        {"longer than the limit", colour, 63},
    };
    // The colour file is 64 by 48. A limit of 63 is below its longer side and must be refused; a
    // limit of 64 is met exactly and must be accepted.
    for (const Case& c : cases)
        EXPECT_FALSE(decode(c.file, c.largestSide)) << c.what;
    EXPECT_TRUE(decode(colour, 64)) << "a side equal to the limit is within it";
}
