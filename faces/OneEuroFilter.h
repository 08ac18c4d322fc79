#pragma once

namespace gurnbox::faces {

// A low-pass filter whose cut-off rises with the speed of the signal (the
// "One Euro" filter of Casiez, Roussel and Vogel, CHI 2012): a value held
// still stays still despite jitter, a value that moves follows with little
// lag.
class OneEuroFilter {
public:
    // Cut-offs in hertz; `speedCoefficient` is how much the cut-off rises per
    // unit of speed (units per second). The defaults suit values in shares
    // of a picture: a face's landmarks jitter by about 0.002 when still and
    // move at 0.3 and more when the head turns or walks.
    explicit OneEuroFilter(double minimumCutoff = 0.7, double speedCoefficient = 10.0, double speedCutoff = 1.0);

    // The filtered value for a sample taken at `seconds` (rising).
    double filter(double value, double seconds);
    void reset() { started_ = false; }

private:
    static double smoothing(double cutoff, double interval);

    double minimumCutoff_;
    double speedCoefficient_;
    double speedCutoff_;
    bool started_ = false;
    double value_ = 0;
    double speed_ = 0;
    double seconds_ = 0;
};

} // namespace gurnbox::faces
