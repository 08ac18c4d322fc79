// The framework's Gaussian blur, luminance and threshold edge detection that
// the stylised effects are built from.
#include <gtest/gtest.h>

#include "effects/gpu/GpuContext.h"
#include "effects/gpu/filters/GaussianBlurFilter.h"
#include "effects/gpu/filters/LuminanceFilter.h"
#include "effects/gpu/filters/ThresholdEdgeDetectionFilter.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {

// Runs the GPU filters the stylised effects are built from on small synthetic pictures and reads
// pixels back. Each test first needs the shared GPU context. filtered() runs one filter and turns
// a missing result into a null QImage. lineAt() builds a 96×16 black picture with one white
// column, so spreading and edge response can be read along row 8 on both sides of it.
QImage filtered(const gpu::GpuFilterPtr& filter, const QImage& input)
{
    auto out = filter->imageByFilteringImage(EffectImage(input));
    return out ? out->bitmap() : QImage();
}

QImage lineAt(int column)
{
    QImage image = test::solidImage(96, 16, Qt::black);
    for (int y = 0; y < 16; ++y)
        image.setPixelColor(column, y, Qt::white);
    return image;
}

} // namespace

TEST(BlurAndEdgeFilters, GaussianBlurKeepsFlatColoursAndSpreadsALineSymmetrically)
{
    ASSERT_TRUE(gpu::GpuContext::shared().isAvailable());
    auto blur = std::make_shared<gpu::GaussianBlurFilter>();
    // The property is set by name, and the call reports whether it took. With radius 3, a flat
    // colour may still shift by one level from rounding.
    ASSERT_TRUE(blur->setProperty("blurRadiusInPixels", 3.0));
    const QImage flat = test::solidImage(40, 30, QColor(120, 60, 200));
    EXPECT_LE(test::maxChannelDifference(filtered(blur, flat), flat), 1);

    const QImage out = filtered(blur, lineAt(48));
    ASSERT_FALSE(out.isNull());
    // The blur moves part of the column's light onto its neighbours, so the centre drops below
    // full white.
    const int centre = out.pixelColor(48, 8).red();
    EXPECT_LT(centre, 255);
    // Distances 1, 3 and 6 must match on both sides to within one level, and the light must fall
    // off with distance.
    for (int d : {1, 3, 6})
        EXPECT_LE(std::abs(out.pixelColor(48 - d, 8).red() - out.pixelColor(48 + d, 8).red()), 1) << d;
    EXPECT_GT(out.pixelColor(48 + 3, 8).red(), 0);
    EXPECT_LT(out.pixelColor(48 + 6, 8).red(), out.pixelColor(48 + 3, 8).red());
    // With radius 3 the reach is 3 × 3 = 9 pixels, so column 60, which is 12 away, stays black.
    EXPECT_EQ(out.pixelColor(48 + 12, 8).red(), 0) << "the kernel ends at three radii";
}

TEST(BlurAndEdgeFilters, GaussianBlurOfRadiusZeroChangesNothing)
{
    ASSERT_TRUE(gpu::GpuContext::shared().isAvailable());
    auto blur = std::make_shared<gpu::GaussianBlurFilter>();
    blur->setBlurRadiusInPixels(0);
    const QImage input = test::gradientImage(50, 40);
    // A zero radius must pass the gradient through exactly, not just to within rounding.
    EXPECT_EQ(test::maxChannelDifference(filtered(blur, input), input), 0);
}

TEST(BlurAndEdgeFilters, LuminanceGreysWithRec709Weights)
{
    ASSERT_TRUE(gpu::GpuContext::shared().isAvailable());
    const QImage out = filtered(std::make_shared<gpu::LuminanceFilter>(), test::solidImage(8, 8, QColor(255, 0, 0)));
    ASSERT_FALSE(out.isNull());
    // Pure red weighted by the Rec. 709 red coefficient gives 0.2126 × 255 ≈ 54. Green equal to
    // red shows that the output is grey.
    EXPECT_NEAR(out.pixelColor(4, 4).red(), 54, 1);
    EXPECT_EQ(out.pixelColor(4, 4).green(), out.pixelColor(4, 4).red());
}

TEST(BlurAndEdgeFilters, ThresholdEdgeDetectionMarksEdgesWhiteOnBlack)
{
    ASSERT_TRUE(gpu::GpuContext::shared().isAvailable());
    auto edges = std::make_shared<gpu::ThresholdEdgeDetectionFilter>();
    EXPECT_DOUBLE_EQ(edges->threshold(), 0.25);
    const QImage out = filtered(edges, lineAt(48));
    ASSERT_FALSE(out.isNull());
    // Column 47 borders the white line, so its gradient exceeds the default 0.25. Column 20 sees
    // only flat black.
    EXPECT_EQ(out.pixelColor(47, 8), QColor(Qt::white));
    EXPECT_EQ(out.pixelColor(20, 8), QColor(Qt::black));

    edges->setThreshold(5.0); // above any gradient of a 0..1 picture
    EXPECT_EQ(filtered(edges, lineAt(48)).pixelColor(47, 8), QColor(Qt::black));
}
