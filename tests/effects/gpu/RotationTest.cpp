/*
 * Checks the eight rotation codes two ways: against a hand-worked table of where the point (0.2,
 * 0.7) lands, and against frames rendered through a camera source into a pass-through effect. For
 * every code the point and texture functions must agree with the table, and only codes 1, 2, 5 and
 * 6, which exchange the two coordinates, are expected to swap width and height. The rendering test
 * then requires each sampled output pixel to show the input pixel that textureCoordinate names.
 */
#include <gtest/gtest.h>

#include "effects/distortions/NormalEffect.h"
#include "effects/gpu/CameraSource.h"
#include "effects/gpu/Rotation.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using gpu::Rotation;

namespace {
struct RotationCase {
    int code;
    // Point and texture are equal in every row, so both tables describe one mapping; for example
    // code 2 sends (x, y) to (y, 1 − x), which gives (0.7, 0.8), and code 5 sends it to (y, x).
    QPointF point;   // where (0.2, 0.7) goes
    QPointF texture; // standard texture coordinate of the vertex at (0.2, 0.7)
    // True for exactly the codes whose mapping exchanges x and y (1, 2, 5 and 6).
    bool swaps;
};

// Worked by hand from the definitions of the eight codes.
const RotationCase cases[] = {
    {0, {0.2, 0.7}, {0.2, 0.7}, false}, {1, {0.3, 0.2}, {0.3, 0.2}, true},  {2, {0.7, 0.8}, {0.7, 0.8}, true},
    {3, {0.2, 0.3}, {0.2, 0.3}, false}, {4, {0.8, 0.7}, {0.8, 0.7}, false}, {5, {0.7, 0.2}, {0.7, 0.2}, true},
    {6, {0.3, 0.8}, {0.3, 0.8}, true},  {7, {0.8, 0.3}, {0.8, 0.3}, false},
};
} // namespace

TEST(Rotation, PointAndTextureTablesForEveryCode)
{
    for (const auto& c : cases) {
        const auto r = Rotation(c.code);
        const QPointF p = gpu::rotatedPoint({0.2, 0.7}, r);
        const QPointF t = gpu::textureCoordinate(0.2, 0.7, r);
        EXPECT_NEAR(p.x(), c.point.x(), 1e-12) << "code " << c.code;
        EXPECT_NEAR(p.y(), c.point.y(), 1e-12) << "code " << c.code;
        EXPECT_NEAR(t.x(), c.texture.x(), 1e-12) << "code " << c.code;
        EXPECT_NEAR(t.y(), c.texture.y(), 1e-12) << "code " << c.code;
        EXPECT_EQ(gpu::swapsWidthAndHeight(r), c.swaps) << "code " << c.code;
    }
    // The upright centre of a distortion seen through a back camera.
    EXPECT_EQ(gpu::rotatedPoint({0.5, 0.3}, Rotation::RotateRight), QPointF(0.3, 0.5));
}

// A rendered frame follows the texture table: output pixel (u, v) shows the
// input at textureCoordinate(u, v).
TEST(Rotation, RenderedFramesFollowTheTextureTable)
{
    const QImage input = test::coordinateImage(40, 30);
    for (int code = 0; code < 8; ++code) {
        auto camera = std::make_shared<gpu::CameraSource>();
        auto filter = std::make_shared<NormalEffect>();
        camera->setRotation(Rotation(code));
        camera->addTarget(filter->asInput());
        camera->processFrame(input, 1.0);
        auto out = filter->imageFromCurrentFramebuffer();
        ASSERT_TRUE(out) << "code " << code;
        const QImage& img = out->bitmap();
        // A code that swaps coordinates must also swap the frame size, so the 40×30 input comes
        // out 30×40 for codes 1, 2, 5 and 6.
        ASSERT_EQ(img.size(), gpu::rotatedSize(input.size(), Rotation(code))) << "code " << code;
        for (int y = 0; y < img.height(); y += 7) {
            for (int x = 0; x < img.width(); x += 7) {
                // Samples at pixel centres every 7 pixels; for code 0, x = 7 gives u = 7.5/40 =
                // 0.1875, which selects input column int(0.1875 · 40) = 7.
                const QPointF t =
                    gpu::textureCoordinate((x + 0.5) / img.width(), (y + 0.5) / img.height(), Rotation(code));
                const QColor expected = input.pixelColor(int(t.x() * input.width()), int(t.y() * input.height()));
                EXPECT_EQ(img.pixelColor(x, y), expected) << "code " << code << " at " << x << "," << y;
            }
        }
    }
}
