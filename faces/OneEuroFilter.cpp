/*
 * Smooths one value per call: the first sample is returned as it is, and each later one moves the
 * kept value toward the new sample by a share whose cut-off grows with a separately smoothed
 * speed.
 */
#include "faces/OneEuroFilter.h"

#include <cmath>
#include <numbers>

namespace gurnbox::faces {

OneEuroFilter::OneEuroFilter(double minimumCutoff, double speedCoefficient, double speedCutoff)
    : minimumCutoff_(minimumCutoff), speedCoefficient_(speedCoefficient), speedCutoff_(speedCutoff)
{
}

double OneEuroFilter::smoothing(double cutoff, double interval)
{
    // tau is the time constant of a first-order low-pass at `cutoff` hertz, and the share is
    // interval / (interval + tau): at 1 Hz and 1/30 s, tau ≈ 0.159 and the share ≈ 0.173.
    const double tau = 1.0 / (2 * std::numbers::pi * cutoff);
    return 1.0 / (1.0 + tau / interval);
}

double OneEuroFilter::filter(double value, double seconds)
{
    if (!started_) {
        value_ = value;
        speed_ = 0;
        seconds_ = seconds;
        started_ = true;
        return value_;
    }
    const double interval = seconds - seconds_;
    // A repeated or earlier time would divide by zero or flip the speed's sign, so such a sample
    // is ignored and the last value returned.
    if (interval <= 0)
        return value_;
    const double rawSpeed = (value - value_) / interval;
    speed_ += smoothing(speedCutoff_, interval) * (rawSpeed - speed_);
    // With the defaults, a speed of 0.3 raises the cut-off from 0.7 to 3.7 Hz.
    const double cutoff = minimumCutoff_ + speedCoefficient_ * std::abs(speed_);
    value_ += smoothing(cutoff, interval) * (value - value_);
    seconds_ = seconds;
    return value_;
}

} // namespace gurnbox::faces
