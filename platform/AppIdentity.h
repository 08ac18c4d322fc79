#pragma once

namespace gurnbox {

inline constexpr char kAppId[] = "io.github.gurnbox.Gurnbox";

} // namespace gurnbox
