#pragma once

namespace gurnbox {

// What the booth's shutter takes: one still, a burst of four on a 2 × 2
// sheet, or a clip (press to start, press again or wait for its longest
// length to stop).
enum class ShutterKind {
    Photo,
    Burst,
    Clip
};

// A booth clip stops by itself after this many seconds.
constexpr double boothClipSeconds = 10;

} // namespace gurnbox
