#include "app/AppDelegate.h"
#include "app/AppHost.h"
#include "app/NavigationController.h"
#include "app/screens/BoothStandInVC.h"
#include "app/tour/TourChapters.h"
#include "app/tour/TourContext.h"

namespace gurnbox {

// A tapped reminder's booth (the stand-in until the live booth exists) and
// the sibling app's promotion sheet, then back to the main screen.
void tourBoothAndPromotion(TourContext& tour)
{
    AppDelegate& app = tour.host().app();
    app.didReceiveNotificationResponse("RandomNotification", {});
    TourContext::settle(0.5);
    auto* booth = tour.topScreen<BoothStandInVC>();
    if (!booth)
        return;
    tour.shot("50-booth", "opened by the daily reminder");
    booth->btnRedirectToJestreel();
    tour.shot("51-promotion-sheet", "sibling app's product sheet");
    if (auto* sheet = booth->presentedViewController())
        sheet->dismiss(false);
    app.resetRootScreen();
    TourContext::settle(0.5);
}

} // namespace gurnbox
