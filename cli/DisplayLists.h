#pragma once
#include <QString>

#include "effects/engine/EffectDisplayLists.h"
#include "platform/Outcome.h"

namespace gurnbox::cli {

// Whether `command` can draw the display lists: without a GL context every
// preview would be the bare face. Asked before anything is written.
Outcome<void> checkGlContext(const QString& command);

// Builds both of the app's display lists for `command`, every entry run once
// on its face, counting the entries on a terminal ("previews: distortion 3
// of 60").
void buildDisplayLists(EffectDisplayLists& lists, const QString& command);

} // namespace gurnbox::cli
