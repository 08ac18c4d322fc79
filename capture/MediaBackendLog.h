#pragma once

namespace gurnbox {

// FFmpeg, under Qt Multimedia's media backend, prints its own lines on
// standard error (codec and hardware probing while a camera or video opens).
// This makes them lines of "gurnbox.libraries": fatal ones as problems, the
// rest as info, so they show with --verbose only. FFmpeg formats no line
// that category would drop. Call before the media backend is loaded; once is
// enough.
void routeMediaBackendLog();

} // namespace gurnbox
