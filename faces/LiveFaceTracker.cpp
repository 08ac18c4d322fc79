#include "faces/LiveFaceTracker.h"

#include <algorithm>

#include "faces/FaceFinder.h"

namespace gurnbox::faces {
namespace {

// A search's faces come from a frame some time back. A face followed since
// then has moved on: its search box moves on by as much. Faces the search no
// longer finds are lost, and faces it finds anew are taken as found.
std::vector<FoundFace> movedOnSince(std::vector<FoundFace> searched, const std::vector<FoundFace>& thenFollowed,
                                    const std::vector<FoundFace>& nowFollowed)
{
    for (FoundFace& found : searched)
        for (size_t i = 0; i < thenFollowed.size() && i < nowFollowed.size(); ++i)
            if (thenFollowed[i].box.intersects(found.box)) {
                found.box.translate(nowFollowed[i].box.center() - thenFollowed[i].box.center());
                break;
            }
    return searched;
}

} // namespace

LiveFaceTracker::LiveFaceTracker(double searchesPerSecond)
    : searchInterval_(1.0 / searchesPerSecond), thread_([this] { searchFrames(); })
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
        auto found = findFacesInLiveFrame(frame);
        lock.lock();
        searched_ = found ? std::move(*found) : std::vector<FoundFace>{};
        searching_ = false;
    }
}

} // namespace gurnbox::faces
