// Every registered effect class against its own description: the properties
// an instance answers to are the described ones, starting at the described
// defaults, and each end of each useful range still draws a picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QRectF>
#include <cmath>

#include "effects/engine/EffectClasses.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/GpuContext.h"
#include "effects/gpu/StillImageSource.h"
#include "effects/gpu/TwoInputFilter.h"
#include "effects/graph/BaseFilter.h"
#include "platform/Resources.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using Kind = gpu::EffectParameter::Kind;

namespace {

// As plain strings, so that test names and failures print them readably.
std::vector<std::string> registeredClasses()
{
    // Registers every effect class before the registry's names are read. This also runs when
    // INSTANTIATE_TEST_SUITE_P builds its parameter list.
    registerAllEffects();
    std::vector<std::string> names;
    for (const QString& name : gpu::FilterRegistry::shared().names())
        names.push_back(name.toStdString());
    return names;
}

gpu::GpuFilterPtr instanceOf(const QString& className, QSize size)
{
    // The class name is used as both name and className, with an empty id and no configuration, so
    // the engine builds the class itself.
    return FilterEngine::instantiate(FilterWrapper{{}, className, className, std::nullopt}, size);
}

// A value as its numbers, so that ranges of points, sizes, regions and
// colours compare component by component.
std::vector<double> components(const QVariant& value, Kind kind)
{
    // Point and Size give 2 numbers, Region gives 4, Colour gives red, green and blue with alpha
    // left out, and Switch gives 1 or 0. Any other kind gives one double; for example, QRectF(0.1,
    // 0.2, 0.3, 0.4) gives {0.1, 0.2, 0.3, 0.4}.
    switch (kind) {
    case Kind::Point:
        return {value.toPointF().x(), value.toPointF().y()};
    case Kind::Size:
        return {value.toSizeF().width(), value.toSizeF().height()};
    case Kind::Region: {
        const QRectF r = value.toRectF();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    case Kind::Colour: {
        // Instances report colours as "#rrggbb" texts.
        const QColor c = value.typeId() == QMetaType::QColor ? value.value<QColor>() : QColor(value.toString());
        return {c.redF(), c.greenF(), c.blueF()};
    }
    case Kind::Switch:
        return {value.toBool() ? 1.0 : 0.0};
    default:
        return {value.toDouble()};
    }
}

} // namespace

TEST(EffectParameters, EveryClassAnswersToExactlyItsDescriptionAndStartsAtItsDefaults)
{
    // Without a GPU the test fails, printing the reason the context gives.
    ASSERT_TRUE(gpu::GpuContext::shared().isAvailable())
        << gpu::GpuContext::shared().availability().error().toStdString();
    int described = 0;
    for (const std::string& name : registeredClasses()) {
        SCOPED_TRACE(name);
        const QString className = QString::fromStdString(name);
        const gpu::EffectParameters parameters = FilterEngine::parametersOfClass(className);
        const auto effect = instanceOf(className, QSize(60, 80));
        ASSERT_TRUE(effect);
        QStringList names;
        for (const auto& p : parameters)
            names << p.name;
        QStringList declared = effect->propertyNames();
        names.sort();
        declared.sort();
        // Both name lists are sorted before comparing, so they must hold the same names regardless
        // of order.
        EXPECT_EQ(names, declared);

        for (const auto& p : parameters) {
            SCOPED_TRACE(p.name.toStdString());
            ++described;
            // Every parameter needs a description and a range whose ends differ. Each component
            // must be finite, with the low end at or below the high end.
            EXPECT_FALSE(p.about.isEmpty());
            const auto low = components(p.minimum, p.kind);
            const auto high = components(p.maximum, p.kind);
            EXPECT_NE(low, high);
            for (size_t i = 0; i < low.size(); ++i) {
                EXPECT_TRUE(std::isfinite(low[i]) && std::isfinite(high[i]));
                EXPECT_LE(low[i], high[i]);
            }
            // Parameters without a default skip the checks against the default and against the
            // live value.
            if (p.initial.isNull())
                continue;
            const auto initial = components(p.initial, p.kind);
            for (size_t i = 0; i < initial.size(); ++i) {
                EXPECT_LE(low[i], initial[i]);
                EXPECT_LE(initial[i], high[i]);
            }
            // The instance's current value must exist and match the default within 1e-6 in each
            // component.
            const auto actual = effect->property(p.name);
            ASSERT_TRUE(actual);
            const auto now = components(*actual, p.kind);
            ASSERT_EQ(now.size(), initial.size());
            for (size_t i = 0; i < now.size(); ++i)
                EXPECT_NEAR(now[i], initial[i], 1e-6);
        }
    }
    // The families that have settable properties all describe them.
    EXPECT_GT(described, 100);
}

TEST(EffectParameters, FamilyMembersKeepTheirOwnDefaults)
{
    // Returns the first matching parameter's default, or a null QVariant when the class describes
    // no such name.
    const auto defaultOf = [](const char* className, const char* name) {
        for (const auto& p : FilterEngine::parametersOfClass(className))
            if (p.name == name)
                return p.initial;
        return QVariant();
    };
    // Classes sharing a parameter name keep their own defaults, such as radius 1.0 against 0.15.
    // Filter28, an unknown class and an empty name all describe nothing.
    EXPECT_EQ(defaultOf("CloseUp", "radius").toDouble(), 1.0);
    EXPECT_EQ(defaultOf("Eyeball", "radius").toDouble(), 0.15);
    EXPECT_EQ(defaultOf("LFFFatManEffect", "center").toPointF(), QPointF(0.5, 0.7));
    EXPECT_EQ(defaultOf("LFFSpherizeEffect", "center").toPointF(), QPointF(0.5, 0.5));
    EXPECT_EQ(defaultOf("PixellateFilter", "fractionalWidthOfPixel").toDouble(), 0.05);
    EXPECT_EQ(defaultOf("LFFPolkaDotFilter", "fractionalWidthOfPixel").toDouble(), 0.01);
    EXPECT_TRUE(FilterEngine::parametersOfClass("Filter28").empty());
    EXPECT_TRUE(FilterEngine::parametersOfClass("NoSuchClass").empty());
    EXPECT_TRUE(FilterEngine::parametersOfClass("").empty());
}

class EveryEffectClass : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gpu::GpuContext::shared().isAvailable())
            << gpu::GpuContext::shared().availability().error().toStdString();
        const auto face = Resources::image("Face1");
        ASSERT_TRUE(face);
        // The sample face is stretched to 90x120 and used as the input for every render in the
        // test.
        picture = EffectImage(face->bitmap().scaled(90, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    // One fresh instance with one property changed, the rest at their
    // defaults. Blends and lookups get a second picture to mix in, or their
    // parameters would have nothing to act on.
    std::optional<QImage> render(const QString& name = {}, const QVariant& value = {})
    {
        // Each call makes a fresh instance, so a property set in one render never carries into the
        // next.
        const auto effect = instanceOf(className(), picture.pixelSize());
        if (!effect)
            return std::nullopt;
        if (!name.isEmpty()) {
            // setProperty must accept every described name at both ends of its range.
            EXPECT_TRUE(effect->setProperty(name, value));
        }
        std::shared_ptr<gpu::StillImageSource> overlay;
        // A two-input filter gets a 64x64 gradient attached as its second input. The local overlay
        // keeps that source alive until filtering is done.
        if (dynamic_cast<gpu::TwoInputFilter*>(effect.get())) {
            overlay = std::make_shared<gpu::StillImageSource>(EffectImage(test::gradientImage(64, 64)));
            BaseFilter::attachTexture(overlay, effect);
        }
        const auto out = effect->imageByFilteringImage(picture);
        if (!out)
            return std::nullopt;
        // Converting to RGBA8888 gives fault 4 bytes per pixel, in red, green, blue, alpha order.
        return out->bitmap().convertToFormat(QImage::Format_RGBA8888);
    }

    // Something to see: not all black, not all transparent, not one flat
    // colour (a shader gone to NaN or a range end that wipes the picture).
    static QString fault(const QImage& image)
    {
        // Collects each channel's lowest and highest byte over the whole image. For example, a
        // uniform (200, 10, 10, 255) image has a spread of 0 in every channel, so it reports "one
        // flat colour". An empty string means no fault.
        int lowest[4] = {255, 255, 255, 255}, highest[4] = {0, 0, 0, 0};
        for (int y = 0; y < image.height(); ++y) {
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x)
                for (int c = 0; c < 4; ++c) {
                    lowest[c] = std::min(lowest[c], int(row[4 * x + c]));
                    highest[c] = std::max(highest[c], int(row[4 * x + c]));
                }
        }
        if (highest[3] == 0)
            return "all transparent";
        if (std::max({highest[0], highest[1], highest[2]}) < 16)
            return "all black";
        if (std::max({highest[0] - lowest[0], highest[1] - lowest[1], highest[2] - lowest[2]}) < 8)
            return "one flat colour";
        return {};
    }

    static QString className() { return QString::fromStdString(GetParam()); }

    EffectImage picture;
};

TEST_P(EveryEffectClass, DrawsAPictureAtItsDefaultsAndAtBothEndsOfEveryRange)
{
    // A configured group with no configuration has nothing inside to draw.
    if (className() == "BaseFilter")
        GTEST_SKIP() << "draws only from a catalogue configuration";
    // At its defaults, each class must return the picture's 90x120 size and show no fault.
    const auto plain = render();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->size(), picture.pixelSize());
    EXPECT_EQ(fault(*plain), "");

    for (const auto& p : FilterEngine::parametersOfClass(className())) {
        // Each parameter is set to its minimum and then to its maximum, one change per fresh
        // instance.
        for (const auto& [end, value] : {std::pair{"min", p.minimum}, std::pair{"max", p.maximum}}) {
            SCOPED_TRACE((p.name + " at " + end).toStdString());
            const auto out = render(p.name, value);
            ASSERT_TRUE(out);
            EXPECT_EQ(fault(*out), "");
        }
    }
}

// Each test is named after its class name, taken from info.param.
INSTANTIATE_TEST_SUITE_P(Registered, EveryEffectClass, testing::ValuesIn(registeredClasses()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
