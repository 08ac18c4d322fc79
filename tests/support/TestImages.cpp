/*
 * Builds synthetic pictures whose content makes a transform readable, plus the measures that
 * compare them. quadrantColour and quadrantCorners classify by nearest colour so compressed
 * results still compare, and maxChannelDifference gives the worst per-byte gap. The face pictures
 * paint bundled sample faces onto a flat grey background and return that background alone when a
 * face cannot be loaded.
 */
#include "tests/support/TestImages.h"

#include <QColor>
#include <QPainter>
#include <cstdlib>

#include "platform/Resources.h"

namespace gurnbox::test {

QImage gradientImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    // std::max(1, …) guards single-pixel sizes; for width 64, x = 0 gives red 0 and x = 63 gives
    // 255.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y,
                                QColor((x * 255) / std::max(1, width - 1), (y * 255) / std::max(1, height - 1),
                                       (x * 31 + y * 17) % 256, 255));
    return image;
}

QImage coordinateImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    // For example x = 300, y = 10 gives red 44, green 10 and blue (1 << 4) | 0 = 16.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor(x % 256, y % 256, ((x / 256) << 4) | (y / 256), 255));
    return image;
}

QImage quadrantImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    QPainter painter(&image);
    // Odd sizes give the extra row or column to the right and bottom quarters: width 65 splits
    // into 32 and 33.
    const int w = width / 2, h = height / 2;
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(w, 0, width - w, h, Qt::green);
    painter.fillRect(0, h, w, height - h, Qt::blue);
    painter.fillRect(w, h, width - w, height - h, Qt::yellow);
    return image;
}

QString quadrantColour(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    const struct {
        const char* name;
        QColor colour;
    } colours[] = {{"red", Qt::red}, {"green", Qt::green}, {"blue", Qt::blue}, {"yellow", Qt::yellow}};
    QString best;
    int bestDistance = 1 << 30;
    for (const auto& candidate : colours) {
        // Sum of absolute red, green and blue differences, with alpha ignored; on a tie the
        // earlier colour in the list wins.
        const int d = std::abs(c.red() - candidate.colour.red()) + std::abs(c.green() - candidate.colour.green()) +
                      std::abs(c.blue() - candidate.colour.blue());
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate.name;
        }
    }
    return best;
}

QStringList quadrantCorners(const QImage& image)
{
    // Samples sit 3 pixels inside each edge and are read clockwise from the top left.
    const int right = image.width() - 4, bottom = image.height() - 4;
    return {quadrantColour(image, 3, 3), quadrantColour(image, right, 3), quadrantColour(image, right, bottom),
            quadrantColour(image, 3, bottom)};
}

QImage solidImage(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    image.fill(colour);
    return image;
}

int maxChannelDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    // Converting both to RGBA8888 lets pictures of different formats compare byte by byte, alpha
    // included.
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 4; ++i)
            worst = std::max(worst, std::abs(int(p[i]) - int(q[i])));
    }
    return worst;
}

QImage faceOffTheMiddle()
{
    QImage picture(480, 640, QImage::Format_RGB32);
    picture.fill(QColor(90, 100, 110));
    const auto face = Resources::image(QStringLiteral("Face1"));
    if (!face)
        return picture;
    QPainter painter(&picture);
    painter.drawImage(20, 20, face->bitmap().scaled(270, 360, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return picture;
}

QImage twoFaces()
{
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(90, 100, 110));
    const auto first = Resources::image(QStringLiteral("Face1"));
    const auto second = Resources::image(QStringLiteral("Face3"));
    // Both faces must load, otherwise the flat picture alone is returned.
    if (!first || !second)
        return picture;
    QPainter painter(&picture);
    painter.drawImage(30, 40, first->bitmap().scaled(240, 320, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawImage(380, 150, second->bitmap().scaled(210, 280, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return picture;
}

} // namespace gurnbox::test
