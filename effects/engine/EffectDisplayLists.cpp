#include "effects/engine/EffectDisplayLists.h"

#include <random>

#include "effects/distortions/NormalEffect.h"
#include "effects/engine/EffectClasses.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/CameraSource.h"
#include "effects/gpu/FilterGroup.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/ShaderFilter.h"
#include "effects/gpu/StillImageSource.h"
#include "effects/mesh/LFFTriangularDrawingEffect.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace gurnbox {

EffectDisplayLists::EffectDisplayLists(const FilterEngine& engine, Picker pick)
    : engine_(engine), pick_(std::move(pick))
{
    registerAllEffects();
    if (!pick_) {
        pick_ = [](int n) {
            static std::mt19937 generator{std::random_device{}()};
            return std::uniform_int_distribution<int>(0, n - 1)(generator);
        };
    }
}

const QStringList& EffectDisplayLists::zoomedGroupClasses()
{
    static const QStringList names{"ButternutZoomed", "PuppyZoomed", "ConeheadZoomed", "BulgeZoomed"};
    return names;
}

std::optional<EffectImage> EffectDisplayLists::randomFace() const
{
    return Resources::image(arrFaces.at(pick_(int(arrFaces.size()))));
}

namespace {

// Mesh warps are laid out for portrait camera frames (rotation codes 2 and
// 5); a still picture (code 0) would come out transposed.
bool drawsThroughMesh(const gpu::GpuFilterPtr& instance)
{
    if (std::dynamic_pointer_cast<LFFTriangularDrawingEffect>(instance))
        return true;
    if (auto group = std::dynamic_pointer_cast<gpu::FilterGroup>(instance))
        for (const auto& first : group->initialFilters())
            if (std::dynamic_pointer_cast<LFFTriangularDrawingEffect>(first))
                return true;
    return false;
}

// Feeds the picture as a back camera held in portrait would: a quarter turn
// to the left, delivered with rotation code 2, which turns it upright again.
std::optional<EffectImage> runAsCameraFrame(const gpu::GpuFilterPtr& instance, const EffectImage& image)
{
    auto camera = std::make_shared<gpu::CameraSource>();
    camera->setRotation(gpu::Rotation::RotateRight);
    camera->addTarget(instance->asInput());
    camera->processFrame(image.bitmap().transformed(QTransform().rotate(-90)), 0);
    auto frame = instance->imageFromCurrentFramebuffer();
    camera->removeAllTargets();
    return frame;
}

} // namespace

bool EffectDisplayLists::isRunnable(const gpu::GpuFilterPtr& instance)
{
    return std::dynamic_pointer_cast<gpu::ShaderFilter>(instance)
        || std::dynamic_pointer_cast<gpu::FilterGroup>(instance);
}

std::optional<EffectImage> EffectDisplayLists::runDistortionOnce(const gpu::GpuFilterPtr& instance,
                                                                 const EffectImage& image) const
{
    if (!isRunnable(instance))
        return std::nullopt;
    std::optional<EffectImage> frame;
    if (drawsThroughMesh(instance)) {
        frame = runAsCameraFrame(instance, image);
    } else {
        auto source = std::make_shared<gpu::StillImageSource>(image);
        if (!source->isValid())
            return std::nullopt;
        source->addTarget(instance->asInput());
        source->processImage();
        frame = instance->imageFromCurrentFramebuffer();
        source->removeAllTargets();
    }
    // Taken upright at the picture's own size and scale, single filters and
    // groups alike (a group's frame is as upright as a single filter's).
    if (!frame)
        return std::nullopt;
    return EffectImage(frame->bitmap(), image.scale());
}

void EffectDisplayLists::buildDistortionList(const Progress& progress)
{
    std::vector<DistorionFilter> list;
    const int total = int(engine_.distortions().size());
    for (const Distortion& d : engine_.distortions()) {
        DistorionFilter entry;
        auto instance = gpu::FilterRegistry::shared().create(d.className);
        if (auto face = randomFace()) {
            entry.filteredImage = *face;
            if (auto preview = runDistortionOnce(instance, *face))
                entry.filteredImage = *preview;
        }
        entry.distortion = d;
        entry.isSelected = std::dynamic_pointer_cast<NormalEffect>(instance) != nullptr;
        list.push_back(std::move(entry));
        if (progress)
            progress(int(list.size()), total);
    }
    logLine(lcEffects, QStringLiteral("COUNT BEFORE: %1").arg(list.size()));
    std::erase_if(list, [](const DistorionFilter& e) {
        return e.distortion && zoomedGroupClasses().contains(e.distortion->className);
    });
    logLine(lcEffects, QStringLiteral("COUNT AFTER: %1").arg(list.size()));
    for (auto& entry : list) {
        auto instance = gpu::FilterRegistry::shared().create(entry.distortion->className);
        if (std::dynamic_pointer_cast<gpu::ShaderFilter>(instance))
            entry.objEffectFilter = instance;
    }
    arrDistortion = std::move(list);
}

void EffectDisplayLists::buildColourEffectList(const Progress& progress)
{
    std::vector<PhotoEffect> list;
    const int total = int(engine_.filters().size());
    int done = 0;
    for (const FilterWrapper& f : engine_.filters()) {
        if (auto face = randomFace()) {
            PhotoEffect entry;
            entry.isSelected = false;
            entry.effect = f;
            entry.effectedImage = engine_.applyEffect(f, *face, face->pixelSize());
            list.push_back(std::move(entry));
        }
        if (progress)
            progress(++done, total);
    }
    arrEffect = std::move(list);
}

void EffectDisplayLists::indexColourEffects()
{
    std::vector<PhotoEffect> list;
    for (const FilterWrapper& f : engine_.filters())
        list.push_back({false, std::nullopt, f});
    arrEffect = std::move(list);
}

std::optional<PhotoEffect> EffectDisplayLists::applyColourEffectByName(const FilterWrapper& filter,
                                                                       const EffectImage& image) const
{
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
    auto instance = gpu::FilterRegistry::shared().create(distortion.className);
    entry.filteredImage = isRunnable(instance) ? runDistortionOnce(instance, image) : image;
    return entry;
}

} // namespace gurnbox
