#pragma once
#include <QString>

#include "platform/Outcome.h"

namespace gurnbox::cli {

// The effect class of a distortion named on the command line: a catalogue
// display name in any letter case, or a registered class name. Anything else
// fails with the nearest known names (colour filters never run live).
Outcome<QString> distortionClassNamed(const QString& name);

} // namespace gurnbox::cli
