#pragma once
#include <QElapsedTimer>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "effects/gpu/GpuNode.h"
#include "faces/FollowedFit.h"
#include "faces/FoundFace.h"

namespace gurnbox {

namespace faces {
class LiveFaceTracker;
}

// Fits the live effects of one camera to the faces in front of it: the
// booth's "Follow faces". The camera's frames are tracked on the thread that
// delivers them (faces::LiveFaceTracker: a search a few times a second on a
// thread of its own, the 68 points every frame). On the processing queue,
// just before an effect draws a frame, each face gets its own fit, smoothed
// (faces::FollowedFit): an EffectPerFace draws an instance on every face, any
// other effect follows one face. A face keeps its instance while it moves; a
// face lost for a second lets its instance go, and the last one goes back to
// the fixed positions. Until the face model has been read (the app reads it
// in the background at start) nothing is tracked and effects draw at their
// fixed positions.
class LiveFaceFollowing {
public:
    LiveFaceFollowing();
    ~LiveFaceFollowing();
    LiveFaceFollowing(const LiveFaceFollowing&) = delete;
    LiveFaceFollowing& operator=(const LiveFaceFollowing&) = delete;

    // Starts or stops fitting an effect of the class `className` (an
    // EffectPerFace, or a plain instance); an effect that cannot be fitted
    // is left alone. Stopping puts the effect's fixed positions back before
    // its next frame. Any thread.
    void follow(const gpu::GpuFilterPtr& effect, const QString& className);
    void stopFollowing(const gpu::GpuFilterPtr& effect);
    void stopFollowingAll();

    // The values each instance of an effect drew its last frame with, one
    // set per face in the order drawn; none while it draws at its fixed
    // positions. Fresh instances given these, one on the picture of the one
    // before, draw what the screen shows (the shutter's still).
    std::vector<faces::FittedValues> fittedNow(const gpu::GpuFilter* effect) const;

    // The camera's side. `track` sees each frame on the thread that delivers
    // it, upright as the camera gives it (a mirrored camera's effects see it
    // mirrored); `fit` runs on the processing queue with its answer, before
    // the frame is drawn. Time is this object's own: a camera's frame times
    // start again with every camera opened (a flip, a rebuilt booth) while
    // what follows the face goes on.
    std::vector<faces::FoundFace> track(const QImage& frame, bool mirrored);
    void fit(const std::vector<faces::FoundFace>& faces, QSize frameSize);

private:
    // One face followed by one instance.
    struct FollowedFace {
        explicit FollowedFace(const gpu::EffectParameters& described) : smoothed(described) {}
        faces::FollowedFit smoothed;
        QRectF box; // where the face was last seen, in frame pixels
        double lastSeen = 0;
    };
    struct Followed {
        std::weak_ptr<gpu::GpuFilter> effect;
        gpu::EffectParameters described;
        size_t facesAtMost = 1;
        std::vector<FollowedFace> followedFaces;
        std::vector<faces::FittedValues> now;
    };
    void fitEffect(Followed& followed, const std::vector<faces::FoundFace>& found, QSize frameSize, double seconds);
    static void putFixedPositionsBack(const std::shared_ptr<gpu::GpuFilter>& effect,
                                      const gpu::EffectParameters& described);

    double now() const { return clock_.nsecsElapsed() / 1e9; }

    QElapsedTimer clock_;
    mutable std::mutex mutex_;
    std::vector<Followed> followed_;
    // Made with the first frame after the face model is ready. A camera
    // that is being replaced may still deliver a last frame on its own
    // thread while the new one starts: the tracker takes one at a time.
    std::mutex trackingMutex_;
    std::unique_ptr<faces::LiveFaceTracker> tracker_;
    // How many faces the last frame had (the log says when that changes).
    size_t facesTracked_ = 0;
};

} // namespace gurnbox
