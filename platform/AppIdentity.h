#pragma once

namespace gurnbox {

// The id (reverse DNS) the desktop knows the app by: the desktop entry is
// "<id>.desktop", and notifications, the screen-saver inhibitor and the
// system settings page name the app by it.
inline constexpr char kAppId[] = "io.github.gurnbox.Gurnbox";

} // namespace gurnbox
