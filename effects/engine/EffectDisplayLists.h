#pragma once
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "effects/engine/CatalogRecords.h"
#include "effects/gpu/GpuNode.h"
#include "platform/EffectImage.h"

namespace gurnbox {

class FilterEngine;

// One distortion as shown to the user.
struct DistorionFilter {
    std::optional<bool> isSelected;
    std::optional<EffectImage> filteredImage;
    std::optional<Distortion> distortion;
    // A live instance for single-input classes; none for groups.
    gpu::GpuFilterPtr objEffectFilter;
};

// One colour filter as shown to the user.
struct PhotoEffect {
    std::optional<bool> isSelected;
    std::optional<EffectImage> effectedImage;
    std::optional<FilterWrapper> effect;
};

// The application-side display lists built at launch from the engine's
// catalogue (every entry previewed on a random sample face), and the two
// operations screens use on them. The app object and the command line share
// this one implementation.
class EffectDisplayLists {
public:
    // pick(n) returns a uniformly random index below n; tests fix it.
    using Picker = std::function<int(int)>;

    explicit EffectDisplayLists(const FilterEngine& engine, Picker pick = {});

    std::vector<DistorionFilter> arrDistortion;
    std::vector<PhotoEffect> arrEffect;
    const QStringList arrFaces{"Face1", "Face2", "Face3", "Face4", "Face5"};

    // Told after each catalogue entry of a build: entries done, entries in all.
    using Progress = std::function<void(int done, int total)>;

    // The distortion list, with its two console lines, the four zoomed
    // groups removed and NormalEffect selected.
    void buildDistortionList(const Progress& progress = {});
    // The colour-effect list, one entry per catalogue filter whose face loads.
    void buildColourEffectList(const Progress& progress = {});

    // The colour-effect list without previews: what a front end needs to
    // apply filters by name when it shows no list (the command line).
    void indexColourEffects();

    // Apply colour effect by name: the first entry whose name matches the
    // record's without regard to case, applied to the picture at its size.
    std::optional<PhotoEffect> applyColourEffectByName(const FilterWrapper& filter, const EffectImage& image) const;
    // Make distortion entry: runs the distortion's class once on the picture.
    // The picture itself stands in only when the class resolves to nothing or
    // is neither kind of node; when running the effect fails (no GL context,
    // a shader that does not build) the entry has no image at all, so that a
    // failure is never passed off as a result.
    DistorionFilter makeDistortionEntry(const Distortion& distortion, const EffectImage& image) const;

    // The classes culled from the user's list.
    static const QStringList& zoomedGroupClasses();

private:
    std::optional<EffectImage> randomFace() const;
    // True for an instance the distortion-list build can run: a single-input
    // filter or a filter group.
    static bool isRunnable(const gpu::GpuFilterPtr& instance);
    // The distortion-list build's preview step: a runnable instance run once
    // on `image`; none when running it yields no image.
    std::optional<EffectImage> runDistortionOnce(const gpu::GpuFilterPtr& instance, const EffectImage& image) const;

    const FilterEngine& engine_;
    Picker pick_;
};

} // namespace gurnbox
