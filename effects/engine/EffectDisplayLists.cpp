/*
 * Builds the two lists a picker shows, distortions and colour filters, each entry carrying a
 * preview: a randomly picked face run through the effect. The synchronous builders fill a list in
 * one go and report progress per entry. buildInBackground instead fills placeholders at once and
 * lets a worker thread compute previews and instances. The worker delivers them in timed batches
 * to receive, which runs on the building thread. stopBackgroundBuild runs before every rebuild; it
 * cancels and joins the worker and keeps a process-wide count of unfinished background builds
 * balanced.
 */
#include "effects/engine/EffectDisplayLists.h"

#include <QMetaObject>
#include <QObject>
#include <atomic>
#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "effects/distortions/NormalEffect.h"
#include "effects/engine/EffectClasses.h"
#include "effects/engine/FilterEngine.h"
#include "effects/engine/PreviewCache.h"
#include "effects/gpu/CameraSource.h"
#include "effects/gpu/FilterGroup.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/Framebuffer.h"
#include "effects/gpu/GpuContext.h"
#include "effects/gpu/ShaderFilter.h"
#include "effects/gpu/StillImageSource.h"
#include "effects/mesh/LFFTriangularDrawingEffect.h"
#include "platform/Log.h"
#include "platform/QuarterTurn.h"
#include "platform/Resources.h"

namespace gurnbox {

// One finished piece of the background build, handed to the building thread.
struct EffectDisplayLists::Arrival {
    // True for the distortion list and false for the colour list; this decides which vector index
    // addresses.
    bool distortion = true;
    size_t index = 0;
    // Empty when neither the cache nor a run produced a picture; receive then leaves the entry's
    // picture as it was.
    std::optional<EffectImage> preview;
    // Set only by the second pass; preview arrivals leave it empty, so they never touch a
    // selection.
    std::optional<bool> selected;
    // Null in preview arrivals; receive replaces an entry's instance only when this is non-null.
    gpu::GpuFilterPtr instance;
};

namespace {
// Counts background builds that have started but have neither delivered their last batch nor been
// stopped; every list shares it.
std::atomic<int> runningBackgroundBuilds{0};
} // namespace

int EffectDisplayLists::backgroundBuildsRunning()
{
    return runningBackgroundBuilds;
}

// The worker of buildInBackground. Hand-overs are queued to `receiver`,
// which lives on the building thread: once it is gone, so are they.
struct EffectDisplayLists::Background {
    // Members are destroyed after the destructor body, so the receiver outlives the join and no
    // hand-over can target a destroyed receiver.
    QObject receiver;
    std::atomic<bool> cancelled{false};
    std::thread worker;

    // The worker checks the flag only between jobs, so destruction can block until the preview in
    // progress has finished.
    ~Background()
    {
        cancelled = true;
        if (worker.joinable())
            worker.join();
    }
};

// The worker captures this, so it must be stopped before the lists it writes to disappear.
EffectDisplayLists::~EffectDisplayLists()
{
    stopBackgroundBuild();
}

EffectDisplayLists::EffectDisplayLists(const FilterEngine& engine, Picker pick)
    : engine_(engine), pick_(std::move(pick))
{
    // Registration happens only once per process, and from here on every catalogue class name can
    // be created through the registry.
    registerAllEffects();
    if (!pick_) {
        // The default picker draws a uniform index in [0, n − 1] from one generator that every
        // default picker shares; it needs n ≥ 1.
        pick_ = [](int n) {
            static std::mt19937 generator{std::random_device{}()};
            return std::uniform_int_distribution<int>(0, n - 1)(generator);
        };
    }
}

const QStringList& EffectDisplayLists::zoomedGroupClasses()
{
    // Entries with these class names are dropped from the distortion list by both builders.
    static const QStringList names{"ButternutZoomed", "PuppyZoomed", "ConeheadZoomed", "BulgeZoomed"};
    return names;
}

std::optional<EffectImage> EffectDisplayLists::previewFace(const QString& name)
{
    auto face = Resources::image(name);
    // A missing image comes back as it is, and so does one that fits previewBounds in both
    // dimensions. Only larger images are scaled down, keeping the aspect ratio, scale and
    // orientation. With 200×200 bounds, a 1000×500 face becomes 200×100.
    if (!face ||
        (face->pixelSize().width() <= previewBounds.width() && face->pixelSize().height() <= previewBounds.height()))
        return face;
    return EffectImage(face->bitmap().scaled(previewBounds, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                       face->scale(), face->orientation());
}

std::optional<EffectImage> EffectDisplayLists::randomFace() const
{
    // Picks a name from arrFaces through pick_, so arrFaces needs at least one name.
    return previewFace(arrFaces.at(pick_(int(arrFaces.size()))));
}

namespace {

// Feeds the picture as a back camera held in portrait would: a quarter turn
// to the left, delivered with rotation code 2, which turns it upright again.
// Takes the picture so that neither copy outlives its use: at full size each
// is a whole picture's worth of memory.
std::optional<EffectImage> runAsCameraFrame(const gpu::GpuFilterPtr& instance, EffectImage image)
{
    auto camera = std::make_shared<gpu::CameraSource>();
    // RotateRight undoes the quarter turn to the left applied below.
    camera->setRotation(gpu::Rotation::RotateRight);
    camera->addTarget(instance->asInput());
    QImage turned = quarterTurnLeft(image.bitmap());
    image = EffectImage();
    camera->processFrame(std::move(turned), 0);
    // The frame is read before the filter is detached from the camera; the camera is dropped when
    // this function returns.
    auto frame = instance->imageFromCurrentFramebuffer();
    camera->removeAllTargets();
    return frame;
}

} // namespace

// Asks the shared framebuffer pool to prepare buffers of this size for both values of its flag.
// This is queued on the GPU context. Nothing happens when the GPU is unavailable or the size is
// empty or larger than the maximum texture size in either dimension.
void EffectDisplayLists::prepareDistortionFrames(const Distortion& distortion, QSize size)
{
    auto& context = gpu::GpuContext::shared();
    const int limit = context.maxTextureSize();
    if (!context.isAvailable() || size.isEmpty() || size.width() > limit || size.height() > limit)
        return;
    // A mesh warp first turns the picture on the CPU (runAsCameraFrame): the
    // picture, its turned copy and two frames made ahead would be four
    // full-size pictures at once.
    if (drawsThroughMesh(gpu::FilterRegistry::shared().create(distortion.className)))
        return;
    // Runs asynchronously, so it captures size by value and looks up the context again instead of
    // using the local reference.
    context.runAsync([size] {
        auto& pool = gpu::GpuContext::shared().framebuffers();
        pool.prepare(size, false);
        pool.prepare(size, true);
    });
}

bool EffectDisplayLists::isRunnable(const gpu::GpuFilterPtr& instance)
{
    // A null instance fails both casts, so unknown class names count as not runnable.
    return std::dynamic_pointer_cast<gpu::ShaderFilter>(instance) ||
           std::dynamic_pointer_cast<gpu::FilterGroup>(instance);
}

std::optional<EffectImage> EffectDisplayLists::runDistortionOnce(const gpu::GpuFilterPtr& instance,
                                                                 EffectImage image) const
{
    if (!isRunnable(instance))
        return std::nullopt;
    // Read before image is moved away, because the result keeps the input's scale.
    const double scale = image.scale();
    std::optional<EffectImage> frame;
    // Mesh warps go through the turned camera frame. Everything else goes through a still-image
    // source, which can reject the picture; then no frame is made.
    if (drawsThroughMesh(instance)) {
        frame = runAsCameraFrame(instance, std::move(image));
    } else {
        auto source = std::make_shared<gpu::StillImageSource>(std::move(image));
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
    return EffectImage(frame->bitmap(), scale);
}

EffectDisplayLists::DistortionPreview
EffectDisplayLists::previewDistortion(const Distortion& distortion, const std::optional<EffectImage>& face) const
{
    DistortionPreview result;
    // A fresh instance per call; unknown classes give a null instance, which runDistortionOnce
    // turns down.
    auto instance = gpu::FilterRegistry::shared().create(distortion.className);
    if (face) {
        // The face itself is the fallback when the distortion cannot run or gives no frame;
        // without a face the image stays empty.
        result.image = *face;
        if (auto preview = runDistortionOnce(instance, *face))
            result.image = *preview;
    }
    // Only the pass-through NormalEffect is marked, so the unchanged entry starts out chosen.
    result.selected = std::dynamic_pointer_cast<NormalEffect>(instance) != nullptr;
    return result;
}

namespace {

void logCounts(size_t before, size_t after)
{
    logLine(lcEffects, QStringLiteral("COUNT BEFORE: %1").arg(before));
    logLine(lcEffects, QStringLiteral("COUNT AFTER: %1").arg(after));
}

bool isZoomedGroup(const Distortion& distortion)
{
    return EffectDisplayLists::zoomedGroupClasses().contains(distortion.className);
}

// The instance an entry keeps: single-input classes only.
gpu::GpuFilterPtr singleInputInstance(const QString& className)
{
    auto instance = gpu::FilterRegistry::shared().create(className);
    // Group classes and any other class that is not a ShaderFilter give null, so their entries
    // keep no instance.
    return std::dynamic_pointer_cast<gpu::ShaderFilter>(instance) ? instance : nullptr;
}

} // namespace

void EffectDisplayLists::stopBackgroundBuild()
{
    // Resetting cancels and joins the worker before the count is touched.
    background_.reset();
    // Decrements only for a build that never delivered its last batch. Setting complete_
    // afterwards makes a repeated call leave the count alone.
    if (!complete_)
        --runningBackgroundBuilds;
    complete_ = true;
}

void EffectDisplayLists::buildDistortionList(const Progress& progress)
{
    stopBackgroundBuild();
    std::vector<DistorionFilter> list;
    // Progress counts every catalogue distortion, including the zoomed groups removed later, so it
    // still reaches total.
    const int total = int(engine_.distortions().size());
    for (const Distortion& d : engine_.distortions()) {
        DistorionFilter entry;
        auto preview = previewDistortion(d, randomFace());
        entry.filteredImage = preview.image;
        entry.distortion = d;
        entry.isSelected = preview.selected;
        list.push_back(std::move(entry));
        if (progress)
            progress(int(list.size()), total);
    }
    const size_t before = list.size();
    // The zoomed groups' previews were already computed and are thrown away here; the background
    // build skips them before doing any work.
    std::erase_if(list, [](const DistorionFilter& e) { return e.distortion && isZoomedGroup(*e.distortion); });
    logCounts(before, list.size());
    // Instances are made only after the removal, so dropped entries never get one.
    for (auto& entry : list)
        entry.objEffectFilter = singleInputInstance(entry.distortion->className);
    arrDistortion = std::move(list);
}

// Fills both lists at once with placeholders, so they can be shown right away, and queues one job
// per entry. Job indices are positions in those lists; receive writes by index, so the lists must
// keep their order until the build finishes or another build stops this one.
void EffectDisplayLists::buildInBackground(std::shared_ptr<const PreviewCache> cache, std::function<void()> arrived)
{
    stopBackgroundBuild();
    arrived_ = std::move(arrived);
    // Set after stopping the previous build, so that build's decrement happens before this one's
    // increment.
    complete_ = false;
    ++runningBackgroundBuilds;
    // Each of the five faces is loaded once, here, and shared with the worker.
    std::map<QString, std::optional<EffectImage>> faces;
    // std::map never moves its elements, so the returned reference stays valid while more faces
    // are added; the map itself lives only during this call.
    auto face = [&](const QString& name) -> const std::optional<EffectImage>& {
        auto found = faces.find(name);
        if (found == faces.end())
            found = faces.emplace(name, previewFace(name)).first;
        return found->second;
    };
    struct Job {
        std::optional<Distortion> distortion;
        std::optional<FilterWrapper> filter;
        size_t index = 0;
        std::optional<EffectImage> face;
    };
    std::vector<Job> jobs;
    arrDistortion.clear();
    for (const Distortion& d : engine_.distortions()) {
        // A face is picked even for zoomed groups that are then skipped, so the picker runs once
        // per catalogue entry.
        const auto& picked = face(arrFaces.at(pick_(int(arrFaces.size()))));
        if (isZoomedGroup(d))
            continue;
        jobs.push_back({d, std::nullopt, arrDistortion.size(), picked});
        // A distortion placeholder is added even when its face failed to load. Only receive fills
        // in its preview, selection and instance later.
        arrDistortion.push_back({std::nullopt, picked, d, nullptr});
    }
    logCounts(engine_.distortions().size(), arrDistortion.size());
    arrEffect.clear();
    for (const FilterWrapper& f : engine_.filters()) {
        const auto& picked = face(arrFaces.at(pick_(int(arrFaces.size()))));
        // Unlike distortions, a filter whose face failed to load is left out of the list
        // altogether.
        if (!picked)
            continue;
        jobs.push_back({std::nullopt, f, arrEffect.size(), picked});
        arrEffect.push_back({false, std::nullopt, f});
    }

    background_ = std::make_unique<Background>();
    // A raw pointer is enough for the worker: Background's destructor joins the thread before the
    // object goes away.
    Background* background = background_.get();
    background->worker = std::thread([this, background, cache, jobs = std::move(jobs)] {
        using Clock = std::chrono::steady_clock;
        // Often enough that the list fills visibly, rarely enough that it is
        // not rebuilt for every single preview.
        constexpr auto batchInterval = std::chrono::milliseconds(150);
        std::vector<Arrival> batch;
        auto lastHandOver = Clock::now();
        // Moves the whole batch into a lambda queued on the receiver, so receive always runs on
        // the building thread and never on the worker. The batch is cleared because a moved-from
        // vector's contents are unspecified.
        auto handOver = [&](bool last) {
            QMetaObject::invokeMethod(
                &background->receiver,
                [this, arrivals = std::move(batch), last]() mutable { receive(std::move(arrivals), last); },
                Qt::QueuedConnection);
            batch.clear();
            lastHandOver = Clock::now();
        };
        auto add = [&](Arrival arrival) {
            batch.push_back(std::move(arrival));
            // Checked only when an arrival is added, so a slow preview can stretch a batch past
            // 150 ms; anything left over goes out with the final hand-over.
            if (Clock::now() - lastHandOver >= batchInterval)
                handOver(false);
        };
        // First pass: previews for every job, distortions before filters. Each is looked up in the
        // cache under its list name and index, computed only on a miss and stored back on success.
        for (const Job& job : jobs) {
            if (background->cancelled)
                return;
            const QString list = job.distortion ? QStringLiteral("distortion") : QStringLiteral("filter");
            Arrival arrival{job.distortion.has_value(), job.index,
                            cache ? cache->load(list, int(job.index)) : std::nullopt, std::nullopt, nullptr};
            // A job without a face still sends an arrival, which stays empty unless the cache had
            // a picture.
            if (!arrival.preview && job.face) {
                arrival.preview = job.distortion ? previewDistortion(*job.distortion, job.face).image
                                                 : engine_.applyEffect(*job.filter, *job.face, job.face->pixelSize());
                if (arrival.preview && cache)
                    cache->store(list, int(job.index), *arrival.preview);
            }
            add(std::move(arrival));
        }
        // Second pass, after all pictures: the instances and the initial selection, for
        // distortions only.
        for (const Job& job : jobs) {
            if (background->cancelled)
                return;
            if (!job.distortion)
                continue;
            auto instance = singleInputInstance(job.distortion->className);
            const bool selected = std::dynamic_pointer_cast<NormalEffect>(instance) != nullptr;
            add({true, job.index, std::nullopt, selected, std::move(instance)});
        }
        // Sent even with an empty batch, because it is what marks the build complete. A cancelled
        // worker returns without it, and stopBackgroundBuild settles the count instead.
        handOver(true);
    });
}

void EffectDisplayLists::receive(std::vector<Arrival> arrivals, bool last)
{
    for (Arrival& a : arrivals) {
        // Indices outside the current lists are ignored, as are colour arrivals without a picture.
        if (a.distortion && a.index < arrDistortion.size()) {
            DistorionFilter& entry = arrDistortion[a.index];
            if (a.preview)
                entry.filteredImage = std::move(a.preview);
            // A screen that chose meanwhile keeps its choice.
            if (a.selected && !entry.isSelected)
                entry.isSelected = a.selected;
            if (a.instance)
                entry.objEffectFilter = std::move(a.instance);
        } else if (!a.distortion && a.index < arrEffect.size() && a.preview) {
            arrEffect[a.index].effectedImage = std::move(a.preview);
        }
    }
    // complete_ guards the decrement, so a later stopBackgroundBuild does not decrement again.
    if (last && !complete_) {
        complete_ = true;
        --runningBackgroundBuilds;
    }
    // Called after every batch, not only after the last one.
    if (arrived_)
        arrived_();
}

void EffectDisplayLists::buildColourEffectList(const Progress& progress)
{
    stopBackgroundBuild();
    std::vector<PhotoEffect> list;
    const int total = int(engine_.filters().size());
    int done = 0;
    for (const FilterWrapper& f : engine_.filters()) {
        // A filter whose picked face fails to load is left out, but still counts towards progress,
        // so done reaches total.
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

// Lists every catalogue filter without computing any previews.
void EffectDisplayLists::indexColourEffects()
{
    std::vector<PhotoEffect> list;
    for (const FilterWrapper& f : engine_.filters())
        list.push_back({false, std::nullopt, f});
    arrEffect = std::move(list);
}

std::optional<PhotoEffect> EffectDisplayLists::applyColourEffectByName(const FilterWrapper& filter,
                                                                       EffectImage image) const
{
    // Names are compared ignoring case against the current colour list, and the first match wins.
    const QString wanted = filter.name.toLower();
    for (const auto& entry : arrEffect) {
        if (entry.effect && entry.effect->name.toLower() == wanted) {
            PhotoEffect result;
            result.effect = filter;
            // The size is read before image is moved into the call.
            const QSize size = image.pixelSize();
            // Runs the list entry's filter, while the result records the filter passed in.
            result.effectedImage = engine_.applyEffect(*entry.effect, std::move(image), size);
            return result;
        }
    }
    return std::nullopt;
}

DistorionFilter EffectDisplayLists::makeDistortionEntry(const Distortion& distortion, EffectImage image,
                                                        const InstanceSetUp& setUp) const
{
    DistorionFilter entry;
    auto instance = gpu::FilterRegistry::shared().create(distortion.className);
    // setUp can configure the fresh instance before the run; a null instance skips it.
    if (instance && setUp)
        setUp(*instance);
    // A class that cannot run leaves the picture unchanged, while a runnable one that gives no
    // frame leaves it empty. Only filteredImage is filled in.
    entry.filteredImage = isRunnable(instance) ? runDistortionOnce(instance, std::move(image)) : std::move(image);
    return entry;
}

} // namespace gurnbox
