/*
 * Builds the preview lists the effect pickers show, with each engine distortion and colour filter
 * applied to a face picked at random from arrFaces. runDistortionOnce is the single GPU pass: it
 * feeds a still image into a filter made by the registry and reads the framebuffer back.
 * buildDistortionList and makeDistortionEntry both use it. The colour list is either built with
 * previews or indexed without them. applyColourEffectByName searches that list, so one of the two
 * builders has to run first.
 */
#include "app/EffectDisplayLists.h"

#include <random>

#include "effects/distortions/NormalEffect.h"
#include "effects/engine/EffectClasses.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/FilterGroup.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/ShaderFilter.h"
#include "effects/gpu/StillImageSource.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace gurnbox {

EffectDisplayLists::EffectDisplayLists(const FilterEngine& engine, Picker pick)
    : engine_(engine), pick_(std::move(pick))
{
    registerAllEffects();
    // The picker maps a count n to an index in [0, n), for example 0 to 4 for n = 5. Without one
    // passed in, a uniform generator is used, seeded once and shared by every instance.
    if (!pick_) {
        pick_ = [](int n) {
            static std::mt19937 generator{std::random_device{}()};
            return std::uniform_int_distribution<int>(0, n - 1)(generator);
        };
    }
}

const QStringList& EffectDisplayLists::zoomedGroupClasses()
{
    // Class names removed from the distortion list after it is built.
    static const QStringList names{"ButternutZoomed", "PuppyZoomed", "ConeheadZoomed", "BulgeZoomed"};
    return names;
}

std::optional<EffectImage> EffectDisplayLists::randomFace() const
{
    // The picker chooses the face; nullopt when that resource image cannot be loaded.
    return Resources::image(arrFaces.at(pick_(int(arrFaces.size()))));
}

std::optional<EffectImage> EffectDisplayLists::runDistortionOnce(const gpu::GpuFilterPtr& instance,
                                                                 const EffectImage& image) const
{
    // A class name the registry could not make gives no preview.
    if (!instance)
        return std::nullopt;
    auto source = std::make_shared<gpu::StillImageSource>(image);
    if (!source->isValid())
        return std::nullopt;
    std::optional<EffectImage> result;
    // Single shaders and filter groups are read back differently, and any other filter kind leaves
    // the result empty. A group is read with Right orientation, and the image is tagged Right so
    // it keeps that orientation.
    if (std::dynamic_pointer_cast<gpu::ShaderFilter>(instance)) {
        source->addTarget(instance->asInput());
        source->processImage();
        // Redrawn upright at its own size and scale, which settles its orientation.
        if (auto frame = instance->imageFromCurrentFramebuffer())
            result = EffectImage(frame->upright().bitmap(), image.scale());
    } else if (std::dynamic_pointer_cast<gpu::FilterGroup>(instance)) {
        source->addTarget(instance->asInput());
        source->processImage();
        if (auto frame = instance->imageFromCurrentFramebuffer(ImageOrientation::Right))
            result = EffectImage(frame->bitmap(), image.scale(), ImageOrientation::Right);
    }
    // Detaches the filter after every run, whether or not a frame was read.
    source->removeAllTargets();
    return result;
}

void EffectDisplayLists::buildDistortionList()
{
    std::vector<DistorionFilter> list;
    for (const Distortion& d : engine_.distortions()) {
        DistorionFilter entry;
        auto instance = gpu::FilterRegistry::shared().create(d.className);
        // With no face the entry keeps an empty picture; with a face but a failed pass it shows
        // the unfiltered face.
        if (auto face = randomFace()) {
            entry.filteredImage = *face;
            if (auto preview = runDistortionOnce(instance, *face))
                entry.filteredImage = *preview;
        }
        entry.distortion = d;
        // Only the plain NormalEffect starts selected.
        entry.isSelected = std::dynamic_pointer_cast<NormalEffect>(instance) != nullptr;
        list.push_back(std::move(entry));
    }
    logLine(QStringLiteral("COUNT BEFORE: %1").arg(list.size()));
    // The zoomed group variants are built and then dropped. For example, with four of them among
    // 20 distortions the log shows 20, then 16.
    std::erase_if(list, [](const DistorionFilter& e) {
        return e.distortion && zoomedGroupClasses().contains(e.distortion->className);
    });
    logLine(QStringLiteral("COUNT AFTER: %1").arg(list.size()));
    // Only single-shader distortions keep a filter instance; groups leave objEffectFilter unset.
    for (auto& entry : list) {
        auto instance = gpu::FilterRegistry::shared().create(entry.distortion->className);
        if (std::dynamic_pointer_cast<gpu::ShaderFilter>(instance))
            entry.objEffectFilter = instance;
    }
    arrDistortion = std::move(list);
}

void EffectDisplayLists::buildColourEffectList()
{
    std::vector<PhotoEffect> list;
    for (const FilterWrapper& f : engine_.filters()) {
        auto face = randomFace();
        // Filters whose face fails to load are left out, so this list can be shorter than
        // engine_.filters().
        if (!face)
            continue;
        PhotoEffect entry;
        entry.isSelected = false;
        entry.effect = f;
        entry.effectedImage = engine_.applyEffect(f, *face, face->pixelSize());
        list.push_back(std::move(entry));
    }
    arrEffect = std::move(list);
}

void EffectDisplayLists::indexColourEffects()
{
    std::vector<PhotoEffect> list;
    // Each entry holds only the filter: unselected and with no preview image.
    for (const FilterWrapper& f : engine_.filters())
        list.push_back({false, std::nullopt, f});
    arrEffect = std::move(list);
}

std::optional<PhotoEffect> EffectDisplayLists::applyColourEffectByName(const FilterWrapper& filter,
                                                                       const EffectImage& image) const
{
    // Compared in lower case, so names differing only in case match. The result names the caller's
    // filter, but its image is made with the list's own entry.
    const QString wanted = filter.name.toLower();
    for (const auto& entry : arrEffect) {
        if (entry.effect && entry.effect->name.toLower() == wanted) {
            PhotoEffect result;
            result.effect = filter;
            result.effectedImage = engine_.applyEffect(*entry.effect, image, image.pixelSize());
            return result;
        }
    }
    return std::nullopt;
}

DistorionFilter EffectDisplayLists::makeDistortionEntry(const Distortion& distortion, const EffectImage& image) const
{
    DistorionFilter entry;
    auto result = runDistortionOnce(gpu::FilterRegistry::shared().create(distortion.className), image);
    // A failed pass falls back to the input image, so the entry always carries a picture; its
    // other fields keep their defaults.
    entry.filteredImage = result ? *result : image;
    return entry;
}

} // namespace gurnbox
