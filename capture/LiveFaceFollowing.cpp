#include "capture/LiveFaceFollowing.h"

#include <algorithm>

#include "effects/engine/FilterEngine.h"
#include "effects/gpu/GpuContext.h"
#include "faces/FaceFinder.h"
#include "faces/LiveFaceTracker.h"

namespace gurnbox {
namespace {

// The long side of the copy a live frame is tracked on (as long as the
// copy the tracker's search looks at).
constexpr int trackedLongSide = 640;

} // namespace

LiveFaceFollowing::LiveFaceFollowing()
{
    clock_.start();
}

LiveFaceFollowing::~LiveFaceFollowing() = default;

void LiveFaceFollowing::follow(const gpu::GpuFilterPtr& effect, const QString& className)
{
    if (!effect)
        return;
    gpu::EffectParameters described = FilterEngine::parametersOfClass(className);
    if (!faces::canBeFitted(described))
        return;
    std::lock_guard lock(mutex_);
    for (const Followed& f : followed_)
        if (f.effect.lock() == effect)
            return;
    followed_.push_back({effect, described, faces::FollowedFit(described), {}});
}

void LiveFaceFollowing::stopFollowing(const gpu::GpuFilterPtr& effect)
{
    std::lock_guard lock(mutex_);
    for (auto f = followed_.begin(); f != followed_.end(); ++f)
        if (f->effect.lock() == effect) {
            if (!f->now.empty())
                putFixedPositionsBack(effect, f->described);
            followed_.erase(f);
            return;
        }
}

void LiveFaceFollowing::stopFollowingAll()
{
    std::lock_guard lock(mutex_);
    for (const Followed& f : followed_)
        if (const auto effect = f.effect.lock(); effect && !f.now.empty())
            putFixedPositionsBack(effect, f.described);
    followed_.clear();
}

void LiveFaceFollowing::putFixedPositionsBack(const std::shared_ptr<gpu::GpuFilter>& effect,
                                              const gpu::EffectParameters& described)
{
    // On the processing queue, after any frame already being fitted: the
    // effect's properties are only ever set there while it runs live.
    gpu::GpuContext::shared().runAsync([effect, described] {
        for (const gpu::EffectParameter& parameter : described)
            if (!parameter.initial.isNull())
                effect->setProperty(parameter.name, parameter.initial);
    });
}

faces::FittedValues LiveFaceFollowing::fittedNow(const gpu::GpuFilter* effect) const
{
    std::lock_guard lock(mutex_);
    for (const Followed& f : followed_)
        if (f.effect.lock().get() == effect)
            return f.now;
    return {};
}

std::optional<faces::FoundFace> LiveFaceFollowing::track(const QImage& frame, bool mirrored)
{
    if (!faces::isFaceModelReady() || frame.isNull())
        return std::nullopt;
    {
        std::lock_guard lock(mutex_);
        if (followed_.empty())
            return std::nullopt;
    }
    std::lock_guard tracking(trackingMutex_);
    if (!tracker_)
        tracker_ = std::make_unique<faces::LiveFaceTracker>();
    // Tracked on a small grey copy: the search looks at no more than that,
    // the smoothed points move by less than a pixel of the frame, and
    // converting, turning and copying a whole 720p frame every frame would
    // cost more than placing the points. Turned round, the copy shows the
    // face where the effects see it.
    const int longSide = std::max(frame.width(), frame.height());
    const QImage small = longSide > trackedLongSide ? frame.scaled(frame.size() * (double(trackedLongSide) / longSide),
                                                                   Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                                    : frame;
    QImage gray = small.convertToFormat(QImage::Format_Grayscale8);
    if (mirrored)
        gray = std::move(gray).mirrored(true, false);
    const std::vector<faces::FoundFace> found = tracker_->track(gray, now());
    if (found.empty() || gray.isNull())
        return std::nullopt;
    faces::FoundFace face = found.front();
    const double sx = double(frame.width()) / gray.width(), sy = double(frame.height()) / gray.height();
    face.box = QRectF(face.box.x() * sx, face.box.y() * sy, face.box.width() * sx, face.box.height() * sy);
    for (QPointF& point : face.points)
        point = QPointF(point.x() * sx, point.y() * sy);
    return face;
}

void LiveFaceFollowing::fit(const std::optional<faces::FoundFace>& face, QSize frameSize)
{
    const double seconds = now();
    std::lock_guard lock(mutex_);
    for (Followed& f : followed_) {
        const auto effect = f.effect.lock();
        if (!effect)
            continue;
        std::optional<faces::FittedValues> values;
        if (face)
            values = faces::fittedValues(f.described, *face, frameSize);
        f.now = f.smoothed.next(values, seconds);
        for (const faces::FittedValue& value : f.now)
            effect->setProperty(value.name, value.value);
    }
}

} // namespace gurnbox
