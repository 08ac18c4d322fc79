/*
 * Checks that the pass-through NormalEffect returns a 301x257 gradient with no channel changed at
 * all, after asserting that a GPU context is available.
 */
#include <gtest/gtest.h>

#include "effects/distortions/NormalEffect.h"
#include "effects/gpu/GpuContext.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

TEST(PassThrough, IsPixelIdentical)
{
    ASSERT_TRUE(gpu::GpuContext::shared().isAvailable())
        << gpu::GpuContext::shared().availability().error().toStdString();
    const QImage input = test::gradientImage(301, 257);
    auto effect = std::make_shared<NormalEffect>();
    auto output = effect->imageByFilteringImage(EffectImage(input));
    ASSERT_TRUE(output);
    EXPECT_EQ(test::maxChannelDifference(output->bitmap(), input), 0);
}
