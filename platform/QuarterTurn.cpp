#include "platform/QuarterTurn.h"

#include <QTransform>
#include <algorithm>
#include <thread>

#include "platform/RecycledPictures.h"

namespace gurnbox {
namespace {

// Rows [firstRow, endRow) of the turned picture: row y is the source's
// column width-1-y, top to bottom. Tiles keep the source rows one tile reads
// within the cache.
void turnRows(const QImage& source, uchar* turned, qsizetype turnedBytesPerLine, int firstRow, int endRow)
{
    constexpr int tile = 64;
    const uchar* pixels = source.constBits();
    const qsizetype bytesPerLine = source.bytesPerLine();
    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    for (int rowStart = firstRow; rowStart < endRow; rowStart += tile) {
        const int rowEnd = std::min(rowStart + tile, endRow);
        for (int columnStart = 0; columnStart < sourceHeight; columnStart += tile) {
            const int columnEnd = std::min(columnStart + tile, sourceHeight);
            for (int y = rowStart; y < rowEnd; ++y) {
                auto* out = reinterpret_cast<quint32*>(turned + y * turnedBytesPerLine);
                const qsizetype sourceOffset = qsizetype(sourceWidth - 1 - y) * 4;
                for (int x = columnStart; x < columnEnd; ++x)
                    out[x] = *reinterpret_cast<const quint32*>(pixels + x * bytesPerLine + sourceOffset);
            }
        }
    }
}

} // namespace

QImage quarterTurnLeft(const QImage& picture)
{
    if (picture.isNull() || picture.depth() != 32)
        return picture.transformed(QTransform().rotate(-90));
    QImage turned = recycledPicture(picture.size().transposed(), picture.format());
    if (turned.isNull())
        return picture.transformed(QTransform().rotate(-90));
    // Written through one pointer taken here: the threads must not touch
    // the image object itself.
    uchar* out = turned.bits();
    const qsizetype bytesPerLine = turned.bytesPerLine();
    const int rows = turned.height();
    const int half = rows / 2;
    std::thread other([&] { turnRows(picture, out, bytesPerLine, half, rows); });
    turnRows(picture, out, bytesPerLine, 0, half);
    other.join();
    return turned;
}

} // namespace gurnbox
