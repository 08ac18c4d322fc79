// The shipped catalogue's colour filters with the shipped images: every
// entry builds, finds every texture it names, and yields a picture, at
// thumbnail size as the engine applies it and at full size.
#include <gtest/gtest.h>

#include "effects/engine/FilterEngine.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/graph/BaseFilter.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

TEST(CatalogueFilters, EveryEntryFindsItsImagesAndYieldsAPicture)
{
    Resources::setRoot(QStringLiteral(GURNBOX_SOURCE_DIR "/resources"));
    const FilterEngine engine(Resources::path("Filters.plist"));
    ASSERT_FALSE(engine.filters().empty());
    const EffectImage face(test::gradientImage(90, 120));
    int configured = 0;
    for (const auto& filter : engine.filters()) {
        SCOPED_TRACE(filter.name.toStdString());
        configured += filter.configuration.has_value();
        for (bool thumbnail : {true, false}) {
            LogCapture log;
            gpu::GpuFilterPtr effect;
            if (thumbnail)
                effect = FilterEngine::instantiate(filter, face.pixelSize());
            else if (filter.configuration)
                effect = BaseFilter::createWithFilter(filter);
            else
                effect = gpu::FilterRegistry::shared().create(filter.className);
            ASSERT_TRUE(effect);
            const auto output = effect->imageByFilteringImage(face);
            ASSERT_TRUE(output);
            EXPECT_EQ(output->pixelSize(), face.pixelSize());
            EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(" | ").toStdString();
        }
    }
    EXPECT_GE(configured, 3);
}
