#pragma once
#include <QString>

#include "effects/engine/EffectDisplayLists.h"
#include "platform/Outcome.h"

namespace gurnbox::cli {

// Builds both of the app's display lists for `command`, every entry run once
// on its face, counting the entries on a terminal ("previews: distortion 3
// of 60"). Fails without a GL context, where every preview would be the bare
// face.
Outcome<void> buildDisplayLists(EffectDisplayLists& lists, const QString& command);

} // namespace gurnbox::cli
