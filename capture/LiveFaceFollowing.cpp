#include "capture/LiveFaceFollowing.h"

#include <algorithm>

#include "capture/EffectPerFace.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/GpuContext.h"
#include "faces/FaceFinder.h"
#include "faces/LiveFaceTracker.h"
#include "platform/Log.h"

namespace gurnbox {
namespace {

// The long side of the copy a live frame is tracked on (as long as the
// copy the tracker's search looks at).
constexpr int trackedLongSide = 640;

// Which of a frame's faces each followed face is now: the one whose middle
// lies nearest the middle of the box it was last seen in, inside that box
// (a frame's faces move by a few pixels from the last frame's). Faces that
// are none of them are left over.
std::vector<std::optional<size_t>> followedFacesAmong(const std::vector<QRectF>& boxes,
                                                      const std::vector<faces::FoundFace>& faces)
{
    std::vector<std::optional<size_t>> taken(boxes.size());
    std::vector<bool> used(faces.size(), false);
    for (size_t s = 0; s < boxes.size(); ++s) {
        double nearest = 0;
        for (size_t f = 0; f < faces.size(); ++f) {
            const QPointF middle = faces[f].box.center();
            if (used[f] || !boxes[s].contains(middle))
                continue;
            const double distance = QLineF(middle, boxes[s].center()).length();
            if (!taken[s] || distance < nearest) {
                taken[s] = f;
                nearest = distance;
            }
        }
        if (taken[s])
            used[*taken[s]] = true;
    }
    return taken;
}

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
    const size_t facesAtMost = std::dynamic_pointer_cast<EffectPerFace>(effect) ? EffectPerFace::maximumInstances : 1;
    std::lock_guard lock(mutex_);
    for (const Followed& f : followed_)
        if (f.effect.lock() == effect)
            return;
    followed_.push_back({effect, described, facesAtMost, {}, {}});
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
        auto perFace = std::dynamic_pointer_cast<EffectPerFace>(effect);
        if (perFace)
            perFace->useInstances(1);
        const gpu::GpuFilterPtr drawing = perFace ? perFace->instance(0) : effect;
        for (const gpu::EffectParameter& parameter : described)
            if (!parameter.initial.isNull())
                drawing->setProperty(parameter.name, parameter.initial);
    });
}

std::vector<faces::FittedValues> LiveFaceFollowing::fittedNow(const gpu::GpuFilter* effect) const
{
    std::lock_guard lock(mutex_);
    for (const Followed& f : followed_)
        if (f.effect.lock().get() == effect)
            return f.now;
    return {};
}

std::vector<faces::FoundFace> LiveFaceFollowing::track(const QImage& frame, bool mirrored)
{
    if (!faces::isFaceModelReady() || frame.isNull())
        return {};
    {
        std::lock_guard lock(mutex_);
        if (followed_.empty())
            return {};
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
    std::vector<faces::FoundFace> found = tracker_->track(gray, now());
    if (found.size() != facesTracked_) {
        facesTracked_ = found.size();
        logLine(lcCapture, QStringLiteral("Faces followed: %1").arg(facesTracked_));
    }
    if (gray.isNull())
        return {};
    const double sx = double(frame.width()) / gray.width(), sy = double(frame.height()) / gray.height();
    for (faces::FoundFace& face : found) {
        face.box = QRectF(face.box.x() * sx, face.box.y() * sy, face.box.width() * sx, face.box.height() * sy);
        for (QPointF& point : face.points)
            point = QPointF(point.x() * sx, point.y() * sy);
    }
    return found;
}

void LiveFaceFollowing::fit(const std::vector<faces::FoundFace>& faces, QSize frameSize)
{
    const double seconds = now();
    std::lock_guard lock(mutex_);
    for (Followed& f : followed_)
        fitEffect(f, faces, frameSize, seconds);
}

void LiveFaceFollowing::fitEffect(Followed& f, const std::vector<faces::FoundFace>& found, QSize frameSize,
                                  double seconds)
{
    const auto effect = f.effect.lock();
    if (!effect)
        return;
    std::vector<QRectF> boxes;
    for (const FollowedFace& slot : f.followedFaces)
        boxes.push_back(slot.box);
    std::vector<std::optional<size_t>> faceOf = followedFacesAmong(boxes, found);
    // Faces new to the picture, largest first: to a followed face missing in
    // this frame (a face found again elsewhere, or another one), else to an
    // instance of their own while there is room.
    std::vector<bool> taken(found.size(), false);
    for (const auto& face : faceOf)
        if (face)
            taken[*face] = true;
    for (size_t face = 0; face < found.size(); ++face) {
        if (taken[face])
            continue;
        size_t slot = 0;
        while (slot < f.followedFaces.size() && faceOf[slot])
            ++slot;
        if (slot == f.followedFaces.size()) {
            if (f.followedFaces.size() >= f.facesAtMost)
                continue;
            f.followedFaces.emplace_back(f.described);
            faceOf.emplace_back();
        }
        faceOf[slot] = face;
    }

    f.now.clear();
    for (size_t slot = 0; slot < f.followedFaces.size();) {
        FollowedFace& s = f.followedFaces[slot];
        std::optional<faces::FittedValues> fitted;
        if (faceOf[slot]) {
            const faces::FoundFace& face = found[*faceOf[slot]];
            fitted = faces::fittedValues(f.described, face, frameSize);
            s.box = face.box;
            s.lastSeen = seconds;
        }
        faces::FittedValues now = s.smoothed.next(fitted, seconds);
        // A face gone for good lets its instance go; the last one left fades
        // back to the fixed positions instead.
        if (!faceOf[slot] && seconds - s.lastSeen > faces::FollowedFit::keptWhileMissing &&
            f.followedFaces.size() > 1) {
            f.followedFaces.erase(f.followedFaces.begin() + slot);
            faceOf.erase(faceOf.begin() + slot);
            continue;
        }
        if (!now.empty())
            f.now.push_back(std::move(now));
        ++slot;
    }

    const auto perFace = std::dynamic_pointer_cast<EffectPerFace>(effect);
    if (perFace)
        perFace->useInstances(f.now.size());
    for (size_t i = 0; i < f.now.size(); ++i) {
        const gpu::GpuFilterPtr drawing = perFace ? perFace->instance(i) : effect;
        if (!drawing)
            break;
        for (const faces::FittedValue& value : f.now[i])
            drawing->setProperty(value.name, value.value);
    }
}

} // namespace gurnbox
