// A user picks an effect from its preview, made on a sample face; the same
// effect on a photo four times as big must look the same once scaled back
// down. Every colour filter and stylised effect, applied as the app applies
// them, on a sample face and on the same face four times the size.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/engine/FilterEngine.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/GpuContext.h"
#include "platform/Resources.h"

using namespace gurnbox;

namespace {

// Mean absolute difference per channel, 0..255.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            total += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                     std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return total / (3.0 * x.width() * x.height());
}

struct Case {
    QString name;
    std::function<std::optional<EffectImage>(const EffectImage&)> apply;
};

std::vector<Case> everyColourFilterAndStylisedEffect()
{
    std::vector<Case> cases;
    const FilterEngine& engine = FilterEngine::instance();
    for (const FilterWrapper& filter : engine.filters())
        // As the app applies a colour filter: processed at the picture's size.
        cases.push_back({filter.name, [&engine, filter](const EffectImage& picture) {
                             return engine.applyEffect(filter, picture, picture.pixelSize());
                         }});
    for (const char* className : {"LFFSmoothToonEffect", "LFFWoozyEffect", "LFFSketchEffect"})
        // As the distortion list runs them: a fresh effect, the picture once.
        cases.push_back({className, [className](const EffectImage& picture) -> std::optional<EffectImage> {
                             auto effect = gpu::FilterRegistry::shared().create(className);
                             return effect ? effect->imageByFilteringImage(picture) : std::nullopt;
                         }});
    return cases;
}

} // namespace

TEST(BigPictureLook, FourTimesTheSampleFaceScaledDownLooksLikeTheSampleFaceResult)
{
    ASSERT_TRUE(gpu::GpuContext::shared().isAvailable())
        << gpu::GpuContext::shared().availability().error().toStdString();
    Resources::setRoot(QStringLiteral(GURNBOX_SOURCE_DIR "/resources"));
    const auto face = Resources::image("Face1");
    ASSERT_TRUE(face);
    const QImage small = face->upright().bitmap();
    const EffectImage big(small.scaled(small.size() * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    // Mean difference per channel, of 255. Resampling alone (the textures,
    // the noise) costs about 1, the most detailed texture nearly 3; before
    // the pixel-sized parameters grew with the picture the cartoon was 14
    // off, plush 10, creep 9 and woozy 6.
    constexpr double bound = 3.5;
    for (const Case& c : everyColourFilterAndStylisedEffect()) {
        SCOPED_TRACE(c.name.toStdString());
        const auto atFaceSize = c.apply(EffectImage(small));
        const auto atFourTimes = c.apply(big);
        ASSERT_TRUE(atFaceSize && atFourTimes);
        const QImage scaledDown =
            atFourTimes->bitmap().scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = meanDifference(atFaceSize->bitmap(), scaledDown);
        EXPECT_LE(difference, bound);
    }
}
