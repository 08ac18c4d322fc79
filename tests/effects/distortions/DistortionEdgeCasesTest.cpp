// The places where the warps are easy to get subtly wrong: the ends of the
// strength range, the rim of the circle, the points where a formula divides
// by zero, rotated sources and the polka dots' black.
#include <gtest/gtest.h>

#include "effects/distortions/LFFAlienEffect.h"
#include "effects/distortions/LFFBigNoseEffect.h"
#include "effects/distortions/LFFBuggyEffect.h"
#include "effects/distortions/LFFHeadPinchEffect.h"
#include "effects/distortions/LFFPolarDistortionEffect.h"
#include "effects/distortions/LFFPolkaDotFilter.h"
#include "effects/distortions/LFFTearDropEffect.h"
#include "effects/distortions/LFFTunnelEffect.h"
#include "effects/gpu/CameraSource.h"
#include "effects/gpu/GpuContext.h"
#include "tests/support/CoordinateDecoding.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {

class DistortionEdges : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gpu::GpuContext::shared().isAvailable())
            << gpu::GpuContext::shared().availability().error().toStdString();
    }

    static QImage render(gpu::GpuFilter& effect, const QImage& input)
    {
        auto output = effect.imageByFilteringImage(EffectImage(input));
        return output ? output->bitmap().convertToFormat(QImage::Format_RGBA8888) : QImage();
    }
    static QPointF sampledAt(const QImage& output, int x, int y) { return test::decodedCoordinate(output.pixel(x, y)); }
};

// On a 64-pixel square, pixel 32's centre is exactly 0.5078125 both ways and
// distances along a row are exact in float.
constexpr double pixel32 = 32.5 / 64;

} // namespace

TEST_F(DistortionEdges, MagnifierIsIdentityAtScaleZeroAndCollapsesOnTheCentreAtScaleOne)
{
    const QImage input = test::coordinateImage(200, 200);
    auto effect = std::make_shared<LFFBigNoseEffect>();
    effect->setScale(0);
    EXPECT_LE(test::maxChannelDifference(render(*effect, input), input), 1);

    effect->setScale(1);
    const QImage collapsed = render(*effect, input);
    // k = d/R: within 8 pixels of the centre every pixel samples the centre
    // to within a fifth of a pixel.
    for (int y = 92; y <= 107; ++y)
        for (int x = 92; x <= 107; ++x) {
            const QPointF at = sampledAt(collapsed, x, y);
            EXPECT_NEAR(at.x(), 99.5, 1.0) << x << "," << y;
            EXPECT_NEAR(at.y(), 99.5, 1.0) << x << "," << y;
        }
}

TEST_F(DistortionEdges, PixelExactlyAtTheRadiusIsOutside)
{
    // The head pinch jumps at its rim, so being inside would show.
    const QImage input = test::coordinateImage(64, 64);
    auto effect = std::make_shared<LFFHeadPinchEffect>();
    effect->setCenter({pixel32, pixel32});
    effect->setRadius(0.25);
    const QImage output = render(*effect, input);
    for (int x : {16, 48}) {
        EXPECT_EQ(output.pixel(x, 32), input.pixel(x, 32)) << x;
        EXPECT_EQ(output.pixel(32, x), input.pixel(32, x)) << x;
    }
    // One pixel further in, the pinch moves it by a factor of 1.266.
    EXPECT_NEAR(sampledAt(output, 47, 32).x(), 32 + 15 * (1 + 0.5 * (0.5 - 15.0 / 64) / 0.5), 1.0);
}

TEST_F(DistortionEdges, CentresOfTheTunnelAndTheVortexShowTheCentrePixel)
{
    const QImage input = test::coordinateImage(64, 64);
    auto tunnel = std::make_shared<LFFTunnelEffect>();
    tunnel->setCenter({pixel32, pixel32});
    EXPECT_EQ(render(*tunnel, input).pixel(32, 32), input.pixel(32, 32));

    // The vortex divides by the distance: at d = 0 it shows the centre.
    auto vortex = std::make_shared<LFFPolarDistortionEffect>();
    vortex->setCenter({pixel32, pixel32});
    const QImage output = render(*vortex, input);
    EXPECT_EQ(output.pixel(32, 32), input.pixel(32, 32));
    EXPECT_EQ(qAlpha(output.pixel(32, 32)), 255);
}

TEST_F(DistortionEdges, TearDropKeepsItsZeroLineAndMirrorsRowsBeyondIt)
{
    // With the centre at pixel 32's column the stretch factor
    // 1 − 0.4·(0.25 − u.x)/0.25 is 0 exactly on column 8.
    const QImage input = test::coordinateImage(64, 64);
    auto effect = std::make_shared<LFFTearDropEffect>();
    effect->setCenter({pixel32, 0.3});
    const QImage output = render(*effect, input);
    for (int y = 0; y < 64; ++y)
        EXPECT_EQ(output.pixel(8, y), input.pixel(8, y)) << y;

    // Column 4: the factor is −0.1, so a row just above the centre (19.2)
    // samples ten times as far below it.
    const double centreRow = 0.3 * 64 - 0.5;
    const double u = (18 - centreRow) / 64;
    EXPECT_NEAR(sampledAt(output, 4, 18).y(), centreRow + (-10 * u) * 64, 1.0);
    EXPECT_GT(sampledAt(output, 4, 18).y(), centreRow);
}

TEST_F(DistortionEdges, PolkaDotsAreBlackBetweenTheDotsAndOpaque)
{
    const QImage input = test::solidImage(1000, 600, Qt::white);
    auto effect = std::make_shared<LFFPolkaDotFilter>();
    const QImage output = render(*effect, input);
    ASSERT_FALSE(output.isNull());
    int white = 0, black = 0;
    for (int y = 0; y < output.height(); ++y)
        for (int x = 0; x < output.width(); ++x) {
            const QRgb c = output.pixel(x, y);
            ASSERT_EQ(qAlpha(c), 255);
            if ((c & 0xffffff) == 0xffffff)
                ++white;
            else if ((c & 0xffffff) == 0)
                ++black;
        }
    EXPECT_EQ(white + black, output.width() * output.height());
    // Round dots 0.9 of a square 10-pixel cell wide: 60 of its 100 pixel
    // centres lie within 4.5 pixels of its middle.
    EXPECT_NEAR(double(white) / (white + black), 0.60, 0.005);
    // Square cells 10 pixels wide: a cell's middle is white, its corner and
    // the middle of its top edge black.
    EXPECT_EQ(output.pixel(5, 5) & 0xffffff, 0xffffffu);
    EXPECT_EQ(output.pixel(0, 0) & 0xffffff, 0u);
    EXPECT_EQ(output.pixel(5, 0) & 0xffffff, 0u);
}

TEST_F(DistortionEdges, PointsFollowTheSourceRotationAndGettersKeepWhatWasSet)
{
    // A landscape camera frame turned upright by code 2 must look like the
    // upright picture through the same effect.
    const QImage frame = test::coordinateImage(160, 120);
    QImage upright(120, 160, QImage::Format_RGBA8888);
    for (int j = 0; j < 160; ++j)
        for (int i = 0; i < 120; ++i)
            upright.setPixel(i, j, frame.pixel(j, 119 - i));

    auto rotated = std::make_shared<LFFAlienEffect>();
    auto camera = std::make_shared<gpu::CameraSource>();
    camera->setRotation(gpu::Rotation::RotateRight);
    camera->addTarget(rotated->asInput());
    camera->processFrame(frame, 0);
    const auto fromCamera = rotated->imageFromCurrentFramebuffer();
    ASSERT_TRUE(fromCamera);
    EXPECT_EQ(rotated->center(), QPointF(0.5, 0.3));

    // What went to the GPU: the centre mapped to (0.3, 0.5). The program is
    // still in use from that draw.
    GLfloat uploaded[2] = {0, 0};
    gpu::GpuContext::shared().runSync([&] {
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetUniformfv(GLuint(program), glGetUniformLocation(GLuint(program), "center"), uploaded);
    });
    EXPECT_FLOAT_EQ(uploaded[0], 0.3f);
    EXPECT_FLOAT_EQ(uploaded[1], 0.5f);

    auto plain = std::make_shared<LFFAlienEffect>();
    const QImage expected = render(*plain, upright);
    ASSERT_EQ(fromCamera->bitmap().size(), expected.size());
    EXPECT_LE(test::maxChannelDifference(fromCamera->bitmap(), expected), 2);

    // Back to an upright source: the points are sent again.
    camera->setRotation(gpu::Rotation::None);
    camera->processFrame(upright, 1);
    EXPECT_LE(test::maxChannelDifference(rotated->imageFromCurrentFramebuffer()->bitmap(), expected), 0);
}

TEST_F(DistortionEdges, PropertiesAreSettableByName)
{
    auto buggy = std::make_shared<LFFBuggyEffect>();
    EXPECT_TRUE(buggy->setProperty("noseCenter", QStringLiteral("{0.45, 0.65}")));
    EXPECT_TRUE(buggy->setProperty("leftEyeCenter", QVariantList{0.25, 0.35}));
    EXPECT_TRUE(buggy->setProperty("radius", 0.2));
    EXPECT_FALSE(buggy->setProperty("angle", 1.0));
    EXPECT_EQ(buggy->noseCenter(), QPointF(0.45, 0.65));
    EXPECT_EQ(buggy->leftEyeCenter(), QPointF(0.25, 0.35));
    EXPECT_DOUBLE_EQ(buggy->radius(), 0.2);
    EXPECT_EQ(buggy->property("rightEyeCenter")->toPointF(), QPointF(0.7, 0.4));
}
