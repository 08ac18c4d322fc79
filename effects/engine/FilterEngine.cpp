/*
 * Holds the effect catalogue as a filter list and a distortion list, answers look-ups over them,
 * and turns a colour-filter record into a live GPU effect. The constructor registers every effect
 * class before it reads the catalogue. The static instantiate and parametersOfClass register again
 * on their own, so they also work when no engine was built. applyEffect joins the parts: it
 * instantiates the record, then filters once.
 */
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

namespace {
// A linear scan in vector order that returns the address of the first record whose key equals
// `wanted` ignoring case. The pointer is only good until setFilters or setDistortions replaces the
// vector.
template <class Record, class Key>
const Record* firstMatch(const std::vector<Record>& records, Key key, const QString& wanted)
{
    for (const auto& record : records)
        if (key(record).compare(wanted, Qt::CaseInsensitive) == 0)
            return &record;
    return nullptr;
}
} // namespace

const FilterWrapper* FilterEngine::filterNamed(const QString& name) const
{
    return firstMatch(
        filters_, [](const FilterWrapper& f) { return f.name; }, name);
}

const Distortion* FilterEngine::distortionNamed(const QString& name) const
{
    return firstMatch(
        distortions_, [](const Distortion& d) { return d.name; }, name);
}

// Unlike the name look-ups, this match is case-sensitive, and it skips records with a
// configuration, which instantiate builds as a BaseFilter rather than by class.
const FilterWrapper* FilterEngine::filterOfClass(const QString& className) const
{
    for (const auto& f : filters_)
        if (!f.configuration && f.className == className)
            return &f;
    return nullptr;
}

const Distortion* FilterEngine::distortionOfClass(const QString& className) const
{
    for (const auto& d : distortions_)
        if (d.className == className)
            return &d;
    return nullptr;
}

gpu::GpuFilterPtr FilterEngine::instantiate(const FilterWrapper& filter, QSize size)
{
    // Registration happens here too because this static can run before any engine is constructed.
    registerAllEffects();
    if (filter.configuration)
        return BaseFilter::createWithFilter(filter, size);
    const gpu::EffectClass* effectClass = gpu::FilterRegistry::shared().find(filter.className);
    if (!effectClass)
        return nullptr;
    // The thumb-size factory wins. Only a class without one falls back to create plus
    // forceProcessingAtSize, and a class with neither gives null.
    if (effectClass->createWithThumbSize)
        return effectClass->createWithThumbSize(size);
    auto effect = effectClass->create ? effectClass->create() : nullptr;
    if (effect)
        effect->forceProcessingAtSize(size);
    return effect;
}

gpu::EffectParameters FilterEngine::parametersOfClass(const QString& className)
{
    registerAllEffects();
    const gpu::EffectClass* effectClass = gpu::FilterRegistry::shared().find(className);
    // An unknown class gives default-constructed parameters.
    return effectClass ? effectClass->parameters : gpu::EffectParameters();
}

std::optional<EffectImage> FilterEngine::applyEffect(const FilterWrapper& filter, EffectImage image,
                                                     QSize thumbSize) const
{
    // The instance is local, so each call builds the whole chain again and drops it on return.
    auto effect = instantiate(filter, thumbSize);
    if (!effect)
        return std::nullopt;
    return effect->imageByFilteringImage(std::move(image));
}

} // namespace gurnbox
