#pragma once

namespace gurnbox {

class TourContext;

// The screenshot tour's chapters, run in this order on every device. Each
// starts from whatever the previous one left on screen and shoots its own
// screens; add a new screen's chapter in a file of its own and one line here
// and in ScreenshotTour.cpp.
void tourExplore(TourContext& tour);
void tourSaveAndLibrary(TourContext& tour);
void tourLimitPopups(TourContext& tour);
void tourMainFlow(TourContext& tour);
void tourCamera(TourContext& tour);
void tourSettings(TourContext& tour);
void tourLiveBooth(TourContext& tour);

} // namespace gurnbox
