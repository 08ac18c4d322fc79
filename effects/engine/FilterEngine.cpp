#include "effects/engine/FilterEngine.h"

#include "effects/engine/EffectCatalog.h"
#include "effects/engine/EffectClasses.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/graph/BaseFilter.h"
#include "platform/Resources.h"

namespace gurnbox {

FilterEngine& FilterEngine::instance()
{
    // A function-local static is initialised once, with concurrent first
    // callers waiting for it.
    static FilterEngine engine(Resources::path(QStringLiteral("Filters.plist")));
    return engine;
}

FilterEngine::FilterEngine(const QString& catalogPath)
{
    registerAllEffects();
    EffectCatalog catalog = EffectCatalog::load(catalogPath);
    filters_ = std::move(catalog.filters);
    distortions_ = std::move(catalog.distortions);
}

gpu::GpuFilterPtr FilterEngine::instantiate(const FilterWrapper& filter, QSize size)
{
    registerAllEffects();
    if (filter.configuration)
        return BaseFilter::createWithFilter(filter, size);
    const gpu::EffectClass* effectClass = gpu::FilterRegistry::shared().find(filter.className);
    if (!effectClass)
        return nullptr;
    if (effectClass->createWithThumbSize)
        return effectClass->createWithThumbSize(size);
    auto effect = effectClass->create ? effectClass->create() : nullptr;
    if (effect)
        effect->forceProcessingAtSize(size);
    return effect;
}

std::optional<EffectImage> FilterEngine::applyEffect(const FilterWrapper& filter, const EffectImage& image,
                                                     QSize thumbSize) const
{
    auto effect = instantiate(filter, thumbSize);
    if (!effect)
        return std::nullopt;
    return effect->imageByFilteringImage(image);
}

} // namespace gurnbox
