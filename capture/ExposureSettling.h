#pragma once
#include <QImage>
#include <deque>
#include <optional>
#include <utility>

namespace gurnbox {

// A camera's first frames are dark: a webcam opens with its exposure far off
// and corrects it over its first frames, and a video may fade in. A still
// taken as soon as the camera runs is that first frame. This says when the
// stream has run long enough: once the frames' brightness has stopped
// changing (and is more than black), no sooner than minimumSeconds after the
// first frame and no later than maximumSeconds; or after a delay of the
// user's choosing.
class ExposureSettling {
public:
    static constexpr double minimumSeconds = 0.5;
    static constexpr double maximumSeconds = 3;
    // Steady: over the last steadySeconds the brightness moved by less than
    // steadyLevels of 255 or steadyShare of itself, whichever is more (a
    // moving scene changes the mean a little all the time).
    static constexpr double steadySeconds = 0.25;
    static constexpr double steadyLevels = 2;
    static constexpr double steadyShare = 0.03;
    // A steady picture no brighter than this is a camera still starting (or
    // covered): the wait goes on, to its end at most.
    static constexpr double darkLevel = 8;

    // Automatic, or a fixed delay in seconds after the first frame (0: the
    // first frame itself).
    explicit ExposureSettling(std::optional<double> fixedDelay = std::nullopt);

    // One frame's mean brightness (0-255) at `seconds` after the first
    // frame; true once the still may be taken.
    bool addFrame(double seconds, double brightness);
    bool isSettled() const { return settled_; }

private:
    std::optional<double> fixedDelay_;
    std::deque<std::pair<double, double>> recent_; // (seconds, brightness)
    bool settled_ = false;
};

// The mean brightness (luma, 0-255) of a picture, from a sparse grid of its
// pixels (at most 64 × 64 of them).
double meanBrightness(const QImage& picture);

// True when no pixel of the picture is brighter than a sensor's black (every
// colour channel at most 8 of 255): a covered lens, or a camera still
// starting.
bool isAllBlack(const QImage& picture);

} // namespace gurnbox
