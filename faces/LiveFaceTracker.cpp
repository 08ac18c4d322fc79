#include "faces/LiveFaceTracker.h"

#include <algorithm>

namespace gurnbox::faces {
namespace {

// A search's faces come from a frame some time back. A face followed since
// then has moved on: its box and points move on by as much. Both move, as
// the next frame's box is moved by how far its points went from these; a box
// moved alone would go on twice the way, off the face, and from there run
// away with points placed on no face. Faces the search no longer finds are
// lost, and faces it finds anew are taken as found.
std::vector<FoundFace> movedOnSince(std::vector<FoundFace> searched, const std::vector<FoundFace>& thenFollowed,
                                    const std::vector<FoundFace>& nowFollowed)
{
    for (FoundFace& found : searched)
        for (size_t i = 0; i < thenFollowed.size() && i < nowFollowed.size(); ++i)
            if (thenFollowed[i].box.intersects(found.box)) {
                const QPointF since = nowFollowed[i].box.center() - thenFollowed[i].box.center();
                found.box.translate(since);
                for (QPointF& point : found.points)
                    point += since;
                break;
            }
    return searched;
}

} // namespace

LiveFaceTracker::LiveFaceTracker(double searchesPerSecond, Search search)
    : searchInterval_(1.0 / searchesPerSecond), search_(std::move(search)), thread_([this] { searchFrames(); })
{
}

LiveFaceTracker::~LiveFaceTracker()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::vector<FoundFace> LiveFaceTracker::track(const QImage& frame, double seconds)
{
    if (frame.isNull())
        return faces_;
    // Grey once: the search's copy and the points' picture alike.
    const QImage gray = frame.convertToFormat(QImage::Format_Grayscale8);
    {
        std::lock_guard lock(mutex_);
        if (searched_) {
            faces_ = movedOnSince(std::move(*searched_), facesAtSearch_, faces_);
            searched_.reset();
        }
        if (!searching_ && (!searchedOnce_ || seconds - lastSearch_ >= searchInterval_)) {
            toSearch_ = gray;
            facesAtSearch_ = faces_;
            searching_ = true;
            searchedOnce_ = true;
            lastSearch_ = seconds;
            wake_.notify_one();
        }
    }
    if (!faces_.empty()) {
        if (auto moved = facesMovedFrom(gray, faces_))
            faces_ = std::move(*moved);
    }
    return faces_;
}

void LiveFaceTracker::searchFrames()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !toSearch_.isNull(); });
        if (stopping_)
            return;
        const QImage frame = std::move(toSearch_);
        toSearch_ = QImage();
        lock.unlock();
        auto found = search_(frame);
        lock.lock();
        searched_ = found ? std::move(*found) : std::vector<FoundFace>{};
        searching_ = false;
    }
}

} // namespace gurnbox::faces
