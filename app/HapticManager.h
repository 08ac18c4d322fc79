#pragma once

namespace gurnbox {

// The soft tap the screens give on a touch. A desktop has no haptic engine;
// the taps are only counted (tests read the count).
class HapticManager {
public:
    void impactSoft() { ++taps_; }
    int taps() const { return taps_; }

private:
    int taps_ = 0;
};

} // namespace gurnbox
