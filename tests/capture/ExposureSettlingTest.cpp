// When a camera's stream has run long enough for a still: a steady picture
// after half a second, a brightening one once it stops changing, a black one
// only at the end of the wait, or after the delay the user chose.
#include <gtest/gtest.h>

#include <functional>

#include "capture/ExposureSettling.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {

// The first time (in frames at 30 a second) the settling says yes, or -1.
double settlesAt(ExposureSettling settling, const std::function<double(double)>& brightnessAt)
{
    for (int frame = 0; frame < 30 * 10; ++frame) {
        const double seconds = frame / 30.0;
        if (settling.addFrame(seconds, brightnessAt(seconds)))
            return seconds;
    }
    return -1;
}

} // namespace

TEST(ExposureSettling, WaitsUntilTheBrightnessStopsChangingWithinItsBounds)
{
    const struct {
        const char* stream;
        std::optional<double> delay;
        std::function<double(double)> brightness;
        double earliest, latest;
    } cases[] = {
        {"steady from the start", std::nullopt, [](double) { return 120.0; }, 0.5, 0.55},
        {"a webcam brightening for a second", std::nullopt, [](double t) { return t < 1 ? 10 + 150 * t : 160; }, 1.0,
         1.35},
        {"a video one second black, then fading in", std::nullopt,
         [](double t) { return t < 1     ? 0
                               : t < 1.5 ? 300 * (t - 1)
                                         : 150; }, 1.5, 1.85},
        {"a small flicker of a moving scene", std::nullopt,
         [](double t) { return 100 + (int(t * 30) % 2 ? 1.0 : -1.0); }, 0.5, 0.55},
        {"darkening from a glare", std::nullopt, [](double t) { return t < 0.8 ? 250 - 200 * t : 90; }, 0.8, 1.15},
        {"black throughout: the wait ends", std::nullopt, [](double) { return 0.0; }, 3, 3.05},
        {"never steady: the wait ends", std::nullopt, [](double t) { return int(t * 30) % 2 ? 200.0 : 20.0; }, 3, 3.05},
        {"no delay: the first frame", 0.0, [](double) { return 0.0; }, 0, 0},
        {"a chosen delay, however dark", 1.2, [](double) { return 0.0; }, 1.2, 1.25},
    };
    for (const auto& c : cases) {
        const double at = settlesAt(ExposureSettling(c.delay), c.brightness);
        EXPECT_GE(at, c.earliest) << c.stream;
        EXPECT_LE(at, c.latest) << c.stream;
    }
}

TEST(ExposureSettling, BrightnessAndBlackOfPictures)
{
    EXPECT_NEAR(meanBrightness(test::solidImage(4000, 3000, QColor(200, 200, 200))), 200, 0.5);
    EXPECT_NEAR(meanBrightness(test::solidImage(3, 2, Qt::blue)), 0.114 * 255, 0.5);
    EXPECT_EQ(meanBrightness(QImage()), 0);

    EXPECT_TRUE(isAllBlack(test::solidImage(64, 48, QColor(8, 8, 8))));
    QImage almost = test::solidImage(64, 48, Qt::black);
    almost.setPixelColor(63, 47, QColor(0, 0, 9));
    EXPECT_FALSE(isAllBlack(almost)) << "one pixel above black is a picture";
    EXPECT_FALSE(isAllBlack(QImage()));
}
