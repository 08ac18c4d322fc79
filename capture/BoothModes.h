#pragma once

namespace gurnbox {

// The booth's three modes: the live camera with the distortion strip, a
// taken still with the colour-effect strip, and a library photo with the
// distortion strip (the shutter turns it into a taken still).
enum class BoothMode {
    Camera,
    Taken,
    Library
};

// What each mode shows. The strip itself is always there; what it lists
// follows `collectionType` (0 distortions, 1 colour effects).
struct BoothVisibility {
    bool viewGrid = false;
    bool btnCross = false;
    bool btnFlash = false; // at most: the front camera hides it again
    bool btnFlipCamera = false;
    bool viewTopGridView = false;
    bool viewBottom = false;
    bool cameraFilterView = false;
    bool imgFinal = false;
    bool viewSave = false;
    bool btnCamera = false;
    int collectionType = 0;
};

BoothVisibility boothVisibility(BoothMode mode);

} // namespace gurnbox
