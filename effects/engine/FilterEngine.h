#pragma once
#include <QSize>
#include <optional>
#include <vector>

#include "effects/CatalogRecords.h"
#include "effects/gpu/GpuNode.h"
#include "platform/EffectImage.h"

namespace gurnbox {

// The effect catalogue in memory and the one image operation: apply a
// colour-filter record to a still picture.
class FilterEngine {
public:
    // The shared engine, loaded from the resource "Filters.plist" on first
    // use (exactly once, even under concurrent first calls).
    static FilterEngine& instance();

    FilterEngine() = default;
    // An engine over a catalogue file of one's own (tests, tools).
    explicit FilterEngine(const QString& catalogPath);

    const std::vector<FilterWrapper>& filters() const { return filters_; }
    const std::vector<Distortion>& distortions() const { return distortions_; }
    void setFilters(std::vector<FilterWrapper> filters) { filters_ = std::move(filters); }
    void setDistortions(std::vector<Distortion> distortions) { distortions_ = std::move(distortions); }

    // Catalogue look-ups by display name (without regard to case) or by
    // class name; the first match in file order, or none.
    const FilterWrapper* filterNamed(const QString& name) const;
    const Distortion* distortionNamed(const QString& name) const;
    const FilterWrapper* filterOfClass(const QString& className) const;
    const Distortion* distortionOfClass(const QString& className) const;

    // applyEffectsWithEffectFilter:forImageToFilter:forThumbSize: — makes a
    // fresh effect for the record by the instantiation rule with thumbSize,
    // filters the picture once through it and discards it. None when the
    // class resolves to nothing or the effect yields no image. A caller that
    // moves its only copy of the picture in has its pixels freed once they
    // are uploaded.
    std::optional<EffectImage> applyEffect(const FilterWrapper& filter, EffectImage image, QSize thumbSize) const;

    // The instantiation rule: a configuration builds a BaseFilter with
    // thumbnail textures at `size`; else the class is created with the
    // thumbnail size when it supports that, else plainly with its processing
    // size forced to `size`. None for a class name that resolves to nothing.
    static gpu::GpuFilterPtr instantiate(const FilterWrapper& filter, QSize size);

    // What an effect class lets callers set, read from the registry without
    // making an instance; empty for an unknown class, a class without
    // settable properties and a configured filter (no class name).
    static gpu::EffectParameters parametersOfClass(const QString& className);

private:
    std::vector<FilterWrapper> filters_;
    std::vector<Distortion> distortions_;
};

} // namespace gurnbox
