// A fit following a face live: still despite jitter, quick when the face
// moves, kept for a second when the face is lost, then faded back.
#include <gtest/gtest.h>

#include <QPointF>
#include <random>

#include "faces/FollowedFit.h"

using namespace gurnbox;
using faces::FittedValues;
using faces::FollowedFit;

namespace {

const gpu::EffectParameters lens{
    gpu::EffectParameter::point("center", {0.5, 0.5}, "middle"),
    gpu::EffectParameter::number("radius", 0.2, 0.05, 0.5, "reach"),
};

FittedValues fitAt(QPointF center, double radius)
{
    return {{"center", center}, {"radius", radius}};
}

QPointF centerOf(const FittedValues& values)
{
    for (const auto& v : values)
        if (v.name == "center")
            return v.value.toPointF();
    return {-1, -1};
}

} // namespace

TEST(FollowedFit, StillWhenTheFaceIsStillQuickWhenItMoves)
{
    FollowedFit follow(lens);
    std::mt19937 random(7);
    std::normal_distribution<double> jitter(0, 0.0015);
    // One second of a still face at 30 frames a second, its points jittering
    // by about two pixels of a 1280-pixel frame.
    QPointF previous;
    double largestStep = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const QPointF center =
            centerOf(follow.next(fitAt({0.3 + jitter(random), 0.4 + jitter(random)}, 0.2), frame / 30.0));
        if (frame > 5)
            largestStep = std::max(largestStep, std::hypot(center.x() - previous.x(), center.y() - previous.y()));
        previous = center;
    }
    EXPECT_LT(largestStep, 0.001);
    // Then the face walks right at half the picture a second: after a
    // quarter second the fit is within a twentieth of the picture of it.
    QPointF center;
    double truth = 0.3;
    for (int frame = 30; frame < 38; ++frame) {
        truth = 0.3 + 0.5 * (frame - 29) / 30.0;
        center = centerOf(follow.next(fitAt({truth, 0.4}, 0.2), frame / 30.0));
    }
    EXPECT_NEAR(center.x(), truth, 0.05);
}

TEST(FollowedFit, ALostFaceIsKeptForASecondThenFadesBack)
{
    FollowedFit follow(lens);
    EXPECT_TRUE(follow.next(std::nullopt, 0).empty());
    follow.next(fitAt({0.2, 0.3}, 0.1), 0.0);
    EXPECT_EQ(centerOf(follow.next(std::nullopt, 0.9)), QPointF(0.2, 0.3));
    const QPointF halfway = centerOf(follow.next(std::nullopt, 1.25));
    EXPECT_NEAR(halfway.x(), 0.35, 1e-9);
    EXPECT_NEAR(halfway.y(), 0.4, 1e-9);
    const FittedValues back = follow.next(std::nullopt, 1.6);
    EXPECT_EQ(centerOf(back), QPointF(0.5, 0.5));
    EXPECT_DOUBLE_EQ(back[1].value.toDouble(), 0.2);
    // Back at the fixed positions, a face seen again is taken as it is.
    EXPECT_EQ(centerOf(follow.next(fitAt({0.7, 0.3}, 0.1), 5.0)), QPointF(0.7, 0.3));
}
