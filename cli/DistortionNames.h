#pragma once
#include <QString>
#include <optional>

namespace gurnbox::cli {

// The effect class of a distortion named on the command line: a catalogue
// display name in any letter case, or a registered class name. None, with
// the nearest known names in `error`, for anything else (colour filters
// never run live).
std::optional<QString> distortionClassNamed(const QString& name, QString* error);

} // namespace gurnbox::cli
