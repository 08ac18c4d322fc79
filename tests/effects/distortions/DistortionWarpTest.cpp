// Every distortion renders a picture whose pixels encode their own position;
// decoding each output pixel tells where the shader sampled, which must match
// the double-precision reference of the member's formula.
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "effects/distortions/DistortionEffects.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/GpuContext.h"
#include "effects/gpu/ShaderFilter.h"
#include "tests/effects/distortions/WarpReference.h"
#include "tests/support/CoordinateDecoding.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using namespace gurnbox::test::warps;

namespace {

// Under 256 pixels each way, so linear filtering blends decodable colours.
constexpr int width = 240;
constexpr int height = 180;
constexpr double aspect = double(height) / width;

// Where the reference says the pixel at p shows, in pixel units of the
// input, after the texture's clamp to the edge.
Sample expectedAt(const Reference& reference, V p)
{
    Sample s = reference(p, aspect);
    s.q = {std::clamp(s.q.x * width - 0.5, 0.0, width - 1.0), std::clamp(s.q.y * height - 0.5, 0.0, height - 1.0)};
    return s;
}

struct Comparison {
    int compared = 0;
    int skipped = 0;
    int wrong = 0;
    QString firstWrong;
};

Comparison compare(const Reference& reference, const QImage& output)
{
    Comparison result;
    // A tenth of a pixel: far wider than float rounding, far narrower than
    // anything a wrong formula does.
    const double step = 0.1;
    for (int j = 1; j < height; j += 2) {
        for (int i = 1; i < width; i += 2) {
            const V p{(i + 0.5) / width, (j + 0.5) / height};
            const Sample expected = expectedAt(reference, p);
            // Skip pixels next to a jump of the formula: there float and
            // double may land on different sides.
            double curvature = 0, spread = 0;
            bool edge = expected.marginal;
            for (V d : {V{step / width, 0}, V{0, step / height}}) {
                const Sample a = expectedAt(reference, p + d), b = expectedAt(reference, p - d);
                edge = edge || a.black != expected.black || b.black != expected.black;
                const V c = a.q + b.q - expected.q * 2.0;
                curvature = std::max({curvature, std::abs(c.x), std::abs(c.y)});
                for (const Sample& n : {a, b})
                    spread = std::max({spread, std::abs(n.q.x - expected.q.x), std::abs(n.q.y - expected.q.y)});
            }
            if (edge || curvature > 0.5) {
                ++result.skipped;
                continue;
            }
            ++result.compared;
            const QRgb colour = output.pixel(i, j);
            bool right;
            QString seen;
            if (expected.black) {
                right = (colour & 0xffffff) == 0;
                seen = QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
            } else {
                const QPointF got = test::decodedCoordinate(colour);
                const double tolerance = 1.0 + spread;
                right = std::abs(got.x() - expected.q.x) <= tolerance && std::abs(got.y() - expected.q.y) <= tolerance;
                seen = QStringLiteral("(%1, %2)").arg(got.x()).arg(got.y());
            }
            if (!right && result.wrong++ == 0)
                result.firstWrong =
                    QStringLiteral("pixel (%1, %2) shows %3, expected %4")
                        .arg(i)
                        .arg(j)
                        .arg(seen)
                        .arg(expected.black ? QStringLiteral("black")
                                            : QStringLiteral("(%1, %2)").arg(expected.q.x).arg(expected.q.y));
        }
    }
    return result;
}

class DistortionWarps : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gpu::GpuContext::shared().isAvailable())
            << gpu::GpuContext::shared().availability().error().toStdString();
        registerDistortionEffects(registry);
    }
    gpu::FilterRegistry registry;
};

} // namespace

TEST_F(DistortionWarps, TableCoversEveryRegisteredMember)
{
    QSet<QString> tabled;
    for (const Case& c : cases())
        tabled << QString::fromStdString(c.className);
    const QStringList registered = registry.names();
    EXPECT_EQ(QSet<QString>(registered.begin(), registered.end()), tabled);
}

TEST_F(DistortionWarps, EveryMemberSamplesWhereItsFormulaSays)
{
    const EffectImage input(test::coordinateImage(width, height));
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.className);
        auto effect = registry.create(QString::fromStdString(c.className));
        ASSERT_TRUE(effect);
        auto shader = std::dynamic_pointer_cast<gpu::ShaderFilter>(effect);
        ASSERT_TRUE(shader && shader->isValid());
        const auto output = effect->imageByFilteringImage(input);
        ASSERT_TRUE(output);
        const QImage pixels = output->bitmap().convertToFormat(QImage::Format_RGBA8888);
        ASSERT_EQ(pixels.size(), QSize(width, height));
        const Comparison result = compare(c.reference, pixels);
        EXPECT_EQ(result.wrong, 0) << result.wrong << " of " << result.compared << " pixels wrong, first "
                                   << result.firstWrong.toStdString();
        // The bands skipped along jumps leave most of the picture compared
        // (the polka dots' 2.4-pixel cells have the most jumps).
        EXPECT_GT(result.compared, result.skipped) << result.skipped << " skipped";
    }
}
