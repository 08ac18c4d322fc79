/*
 * Makes the synthetic test pictures, each computed once on first use and kept for the whole run.
 */
#include "bench/BenchImages.h"

namespace gurnbox::bench {
namespace {
QImage patterned(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // Red rises across the width, green down the height, and blue is the low byte of x XOR
            // y; x = 2000 of 4000 gives red 127.
            row[4 * x + 0] = uchar(x * 255 / width);
            row[4 * x + 1] = uchar(y * 255 / height);
            row[4 * x + 2] = uchar((x ^ y) & 0xff);
            row[4 * x + 3] = 255;
        }
    }
    return image;
}
} // namespace

const QImage& still12MP()
{
    static const QImage image = patterned(4000, 3000);
    return image;
}

const QImage& frame720p()
{
    static const QImage image = patterned(1280, 720);
    return image;
}

} // namespace gurnbox::bench
