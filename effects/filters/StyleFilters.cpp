/*
 * Registers every style filter, plus the standalone strong blur, with a filter registry, each
 * under a string that matches its class name. The numbered filters come first in number order,
 * then the named effects; numbers 04, 08, 14 and 26 have no numbered entry.
 */
#include "effects/filters/StyleFilters.h"

#include "effects/filters/BlingEffect.h"
#include "effects/filters/CreepEffect.h"
#include "effects/filters/Filter01.h"
#include "effects/filters/Filter02.h"
#include "effects/filters/Filter03.h"
#include "effects/filters/Filter05.h"
#include "effects/filters/Filter06.h"
#include "effects/filters/Filter07.h"
#include "effects/filters/Filter09.h"
#include "effects/filters/Filter10.h"
#include "effects/filters/Filter11.h"
#include "effects/filters/Filter12.h"
#include "effects/filters/Filter13.h"
#include "effects/filters/Filter15.h"
#include "effects/filters/Filter16.h"
#include "effects/filters/Filter17.h"
#include "effects/filters/Filter18.h"
#include "effects/filters/Filter19.h"
#include "effects/filters/Filter20.h"
#include "effects/filters/Filter21.h"
#include "effects/filters/Filter22.h"
#include "effects/filters/Filter23.h"
#include "effects/filters/Filter24.h"
#include "effects/filters/Filter25.h"
#include "effects/filters/Filter27.h"
#include "effects/filters/Filter28.h"
#include "effects/filters/Filter29.h"
#include "effects/filters/Filter30.h"
#include "effects/filters/Filter31.h"
#include "effects/filters/Filter32.h"
#include "effects/filters/Filter33.h"
#include "effects/filters/Filter34.h"
#include "effects/filters/GothicEffect.h"
#include "effects/filters/PlushEffect.h"
#include "effects/filters/StrongBlurFilter.h"

namespace gurnbox {

// Adds thirty-five entries in place to the registry passed in; a new style filter needs both an
// include above and a line here.
void registerStyleFilters(gpu::FilterRegistry& registry)
{
    // Names are written out by hand, not taken from the type, so renaming a class does not change
    // its registered name.
    registry.add<Filter01>("Filter01");
    registry.add<Filter02>("Filter02");
    registry.add<Filter03>("Filter03");
    registry.add<Filter05>("Filter05");
    registry.add<Filter06>("Filter06");
    registry.add<Filter07>("Filter07");
    registry.add<Filter09>("Filter09");
    registry.add<Filter10>("Filter10");
    registry.add<Filter11>("Filter11");
    registry.add<Filter12>("Filter12");
    registry.add<Filter13>("Filter13");
    registry.add<Filter15>("Filter15");
    registry.add<Filter16>("Filter16");
    registry.add<Filter17>("Filter17");
    registry.add<Filter18>("Filter18");
    registry.add<Filter19>("Filter19");
    registry.add<Filter20>("Filter20");
    registry.add<Filter21>("Filter21");
    registry.add<Filter22>("Filter22");
    registry.add<Filter23>("Filter23");
    registry.add<Filter24>("Filter24");
    registry.add<Filter25>("Filter25");
    registry.add<Filter27>("Filter27");
    registry.add<Filter28>("Filter28");
    registry.add<Filter29>("Filter29");
    registry.add<Filter30>("Filter30");
    registry.add<Filter31>("Filter31");
    registry.add<Filter32>("Filter32");
    registry.add<Filter33>("Filter33");
    registry.add<Filter34>("Filter34");
    registry.add<BlingEffect>("BlingEffect");
    // GothicEffect loads lookup_26.png and the filter_26 border, so it covers number 26 under a
    // name of its own.
    registry.add<GothicEffect>("GothicEffect");
    registry.add<CreepEffect>("CreepEffect");
    // Each PlushEffect builds its own StrongBlurFilter inside, apart from the standalone blur
    // registered below.
    registry.add<PlushEffect>("PlushEffect");
    // The blur is registered as a pass in its own right and declares one number parameter,
    // blurSize.
    registry.add<StrongBlurFilter>("StrongBlurFilter");
}

} // namespace gurnbox
