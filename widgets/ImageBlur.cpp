/*
 * Blurs and tints pictures on the CPU. blurImage converts to premultiplied ARGB, then runs three
 * rounds of a horizontal and a vertical box pass. The passes alternate between the working image
 * and one scratch image of the same size and format. boxPass does sliding-window averaging along
 * each line. tintImage paints one translucent colour fill over a converted copy.
 */
#include "widgets/ImageBlur.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace gurnbox {

namespace {
// One box pass along rows (or columns when `vertical`), edges clamped.
void boxPass(const QImage& from, QImage& to, int radius, bool vertical)
{
    const int width = from.width();
    const int height = from.height();
    // A vertical pass treats each column as a line walked top to bottom; a horizontal pass walks
    // each row left to right.
    const int lines = vertical ? width : height;
    const int length = vertical ? height : width;
    const int span = 2 * radius + 1;
    // Running totals of alpha, red, green and blue over the current window.
    std::vector<int> sum(4);
    for (int line = 0; line < lines; ++line) {
        auto pixel = [&](int i) -> QRgb {
            // Reads past either end repeat the edge pixel, so borders are not darkened. With
            // radius 2 at i = 0, the first pixel counts three times.
            i = std::clamp(i, 0, length - 1);
            return vertical ? reinterpret_cast<const QRgb*>(from.constScanLine(i))[line]
                            : reinterpret_cast<const QRgb*>(from.constScanLine(line))[i];
        };
        std::fill(sum.begin(), sum.end(), 0);
        for (int i = -radius; i <= radius; ++i) {
            const QRgb p = pixel(i);
            sum[0] += qAlpha(p);
            sum[1] += qRed(p);
            sum[2] += qGreen(p);
            sum[3] += qBlue(p);
        }
        for (int i = 0; i < length; ++i) {
            // Truncating division by 2r + 1. Colour totals never exceed the alpha total in
            // premultiplied input, so each averaged colour stays at or below its alpha.
            const QRgb out = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
            if (vertical)
                reinterpret_cast<QRgb*>(to.scanLine(i))[line] = out;
            else
                reinterpret_cast<QRgb*>(to.scanLine(line))[i] = out;
            // Slides the window one step: adds the pixel entering at i + r + 1 and drops the one
            // leaving at i - r. Each output costs the same whatever the radius.
            const QRgb add = pixel(i + radius + 1);
            const QRgb drop = pixel(i - radius);
            sum[0] += qAlpha(add) - qAlpha(drop);
            sum[1] += qRed(add) - qRed(drop);
            sum[2] += qGreen(add) - qGreen(drop);
            sum[3] += qBlue(add) - qBlue(drop);
        }
    }
}
} // namespace

QImage blurImage(const QImage& image, double radius)
{
    // A null image or a radius of zero or less comes back as given, in its own format.
    if (image.isNull() || radius <= 0)
        return image;
    QImage work = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage scratch(work.size(), work.format());
    // Three box passes of this width approximate a Gaussian of sigma ~ radius / 2.
    const int box = std::max(1, int(std::lround(radius / 2.0)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(work, scratch, box, false);
        boxPass(scratch, work, box, true);
    }
    return work;
}

QImage tintImage(const QImage& image, const QColor& colour, double alpha, double strength)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&out);
    QColor tint = colour;
    // Alpha times strength, clamped to 0..1. For example, 0.6 at strength 2 gives an opaque fill
    // that hides the picture.
    tint.setAlphaF(float(std::clamp(alpha * strength, 0.0, 1.0)));
    painter.fillRect(out.rect(), tint);
    return out;
}

} // namespace gurnbox
