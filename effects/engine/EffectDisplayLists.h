#pragma once
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "effects/CatalogRecords.h"
#include "effects/gpu/GpuNode.h"
#include "platform/EffectImage.h"

namespace gurnbox {

class FilterEngine;
class PreviewCache;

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
    ~EffectDisplayLists();

    // The largest a preview is shown (a list cell, in device pixels):
    // sample faces are fitted into it before an effect runs on them.
    static constexpr QSize previewBounds{220, 300};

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

    // Both lists as the app builds them at launch, without making anyone
    // wait: every entry is there at once (with the two console lines), its
    // preview, selection and objEffectFilter still unset. A worker thread
    // then makes the previews in list order, distortions first, taking each
    // from `cache` when an earlier launch made it (and storing what it
    // renders), and hands them over on the calling thread in small batches,
    // calling `arrived` after each batch. The objEffectFilter instances
    // follow the last preview. Random faces are picked here, as the
    // synchronous builds pick them.
    void buildInBackground(std::shared_ptr<const PreviewCache> cache, std::function<void()> arrived);
    // False only while a background build still has something to hand over.
    bool previewsComplete() const { return complete_; }
    // Background builds of any lists still handing over (what a caller
    // that must see finished lists waits for).
    static int backgroundBuildsRunning();

    // The colour-effect list without previews: what a front end needs to
    // apply filters by name when it shows no list (the command line).
    void indexColourEffects();

    // Apply colour effect by name: the first entry whose name matches the
    // record's without regard to case, applied to the picture at its size.
    // Both operations take the picture by value: a caller that moves its only
    // copy in has the pixels freed once they are uploaded (a full-size photo
    // is large).
    std::optional<PhotoEffect> applyColourEffectByName(const FilterWrapper& filter, EffectImage image) const;
    // Make distortion entry: runs the distortion's class once on the picture.
    // The picture itself stands in only when the class resolves to nothing or
    // is neither kind of node; when running the effect fails (no GL context,
    // a shader that does not build) the entry has no image at all, so that a
    // failure is never passed off as a result.
    // `setUp`, when given, sets the fresh instance's properties before it runs.
    using InstanceSetUp = std::function<void(gpu::GpuFilter& instance)>;
    DistorionFilter makeDistortionEntry(const Distortion& distortion, EffectImage image,
                                        const InstanceSetUp& setUp = {}) const;
    // Starts making, on the GPU's thread, the two frames makeDistortionEntry
    // will take for an upright picture of `size`: the picture's texture and
    // the frame drawn. A caller that knows the size from a file's header calls
    // this before decoding the picture, and the two go on side by side.
    // Nothing is made for a picture the GPU cannot take. (Colour filters are
    // chains of frames and textures of their own: theirs are not guessed.)
    static void prepareDistortionFrames(const Distortion& distortion, QSize size);

    // The classes culled from the user's list.
    static const QStringList& zoomedGroupClasses();

private:
    struct Background;
    struct Arrival;

    // A random sample face, fitted into previewBounds.
    std::optional<EffectImage> randomFace() const;
    static std::optional<EffectImage> previewFace(const QString& name);
    // The distortion-list preview and selection of one record.
    struct DistortionPreview {
        std::optional<EffectImage> image;
        bool selected = false;
    };
    DistortionPreview previewDistortion(const Distortion& distortion, const std::optional<EffectImage>& face) const;
    void receive(std::vector<Arrival> arrivals, bool last);
    void stopBackgroundBuild();
    // True for an instance the distortion-list build can run: a single-input
    // filter or a filter group.
    static bool isRunnable(const gpu::GpuFilterPtr& instance);
    // The distortion-list build's preview step: a runnable instance run once
    // on `image`; none when running it yields no image.
    std::optional<EffectImage> runDistortionOnce(const gpu::GpuFilterPtr& instance, EffectImage image) const;

    const FilterEngine& engine_;
    Picker pick_;
    std::unique_ptr<Background> background_;
    std::function<void()> arrived_;
    bool complete_ = true;
};

} // namespace gurnbox
