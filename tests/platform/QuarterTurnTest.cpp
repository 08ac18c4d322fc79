/*
 * Checks quarterTurnLeft against Qt's own -90 degree transform for four pixel layouts and sizes
 * from 1 by 1 up to 200 by 129. Every row is filled with random bytes, and the result must keep
 * the input's format.
 */
#include <gtest/gtest.h>

#include <QTransform>
#include <random>

#include "platform/QuarterTurn.h"

using namespace gurnbox;

TEST(QuarterTurn, TurnsAsQtDoesEveryLayoutAndSize)
{
    std::mt19937 random(7);
    // Odd sizes and sizes across the tile edges, and a picture of three
    // bytes a pixel, which Qt turns itself.
    const QSize sizes[] = {{1, 1}, {1, 7}, {9, 1}, {67, 131}, {130, 64}, {200, 129}};
    const QImage::Format formats[] = {QImage::Format_RGBA8888, QImage::Format_RGB32, QImage::Format_ARGB32,
                                      QImage::Format_RGB888};
    for (const QImage::Format format : formats) {
        for (const QSize size : sizes) {
            QImage picture(size, format);
            for (int y = 0; y < size.height(); ++y) {
                uchar* row = picture.scanLine(y);
                // Every byte of the row is randomised, line padding included.
                for (qsizetype i = 0; i < picture.bytesPerLine(); ++i)
                    row[i] = uchar(random());
            }
            if (format == QImage::Format_RGB32)
                picture = picture.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);
            const QImage turned = quarterTurnLeft(picture);
            EXPECT_EQ(turned, picture.transformed(QTransform().rotate(-90)))
                << "format " << format << ", " << size.width() << "x" << size.height();
            EXPECT_EQ(turned.format(), format);
        }
    }
}
