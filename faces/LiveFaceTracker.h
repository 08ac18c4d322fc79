#pragma once
#include <QImage>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "faces/FaceFinder.h"
#include "faces/FoundFace.h"
#include "platform/Outcome.h"

namespace gurnbox::faces {

// Follows the faces of a live picture without holding its frames up: a
// thread of its own searches the newest frame a few times a second
// (findFacesInLiveFrame: a small copy, upright only), and
// every frame gets the 68 points anew inside the boxes last found (a few
// milliseconds a face). Frames are offered from one thread.
class LiveFaceTracker {
public:
    using Search = std::function<Outcome<std::vector<FoundFace>>(const QImage&)>;

    // `search` finds the faces of a whole frame; the live search unless a
    // caller needs another (a slower one, to see how following copes).
    explicit LiveFaceTracker(double searchesPerSecond = 4, Search search = findFacesInLiveFrame);
    ~LiveFaceTracker();
    LiveFaceTracker(const LiveFaceTracker&) = delete;
    LiveFaceTracker& operator=(const LiveFaceTracker&) = delete;

    // The faces of an upright frame taken at `seconds`, in its pixels; none
    // until the first search is done (and when the face model is missing).
    std::vector<FoundFace> track(const QImage& frame, double seconds);

private:
    void searchFrames();

    const double searchInterval_;
    const Search search_;
    std::mutex mutex_;
    std::condition_variable wake_;
    QImage toSearch_;
    bool searching_ = false;
    bool stopping_ = false;
    std::optional<std::vector<FoundFace>> searched_;
    double lastSearch_ = 0;
    bool searchedOnce_ = false;
    // The offering thread's own: the faces of the last frame, and those of
    // the frame being searched.
    std::vector<FoundFace> faces_;
    std::vector<FoundFace> facesAtSearch_;
    std::thread thread_;
};

} // namespace gurnbox::faces
