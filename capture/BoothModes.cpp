#include "capture/BoothModes.h"

namespace gurnbox {

BoothVisibility boothVisibility(BoothMode mode)
{
    BoothVisibility v;
    switch (mode) {
    case BoothMode::Camera:
        v.btnFlash = v.btnFlipCamera = v.viewTopGridView = v.viewBottom = true;
        v.cameraFilterView = v.btnCamera = true;
        break;
    case BoothMode::Taken:
        v.btnCross = v.imgFinal = v.viewSave = true;
        v.collectionType = 1;
        break;
    case BoothMode::Library:
        // The shutter stays: it takes the library photo into taken mode.
        v.btnCross = v.imgFinal = v.btnCamera = true;
        break;
    }
    return v;
}

} // namespace gurnbox
