/*
 * Chooses the hand-off delay in seconds. For example, camera with a distortion gives 1.0, and
 * camera with a colour filter gives 0.
 */
#include "styling/catalog/PhotoHandOff.h"

namespace gurnbox {

double handOffDelay(StyleRoute route, PhotoSource source)
{
    switch (source) {
    case PhotoSource::library:
        return 0;
    case PhotoSource::album:
        return route == StyleRoute::ColourFilter ? 1.0 : 0;
    case PhotoSource::camera:
        return route == StyleRoute::ColourFilter ? 0 : 1.0;
    }
    return 0;
}

} // namespace gurnbox
