#pragma once
#include <map>
#include <optional>
#include <vector>

#include "faces/FaceFit.h"
#include "faces/OneEuroFilter.h"

namespace gurnbox::faces {

// One effect's fitted values following a face in a live picture: every
// number smoothed (One Euro filters), so the warp does not jitter while the
// face is still yet keeps up when it moves; and when the face has been
// missing for a second, faded back to the described defaults over half a
// second.
class FollowedFit {
public:
    explicit FollowedFit(gpu::EffectParameters described);

    // The values for a frame at `seconds`: `fit` is the face's fit in that
    // frame, none when no face was there. Empty until a face was first seen.
    FittedValues next(const std::optional<FittedValues>& fit, double seconds);

    static constexpr double keptWhileMissing = 1.0;
    static constexpr double fadeSeconds = 0.5;

private:
    gpu::EffectParameters described_;
    std::map<QString, std::vector<OneEuroFilter>> filters_;
    FittedValues last_;
    double lastSeen_ = 0;
};

} // namespace gurnbox::faces
