#include "app/AppDelegate.h"
#include "app/AppHost.h"
#include "app/NavigationController.h"
#include "app/screens/LimitPopupVC.h"
#include "app/tour/TourChapters.h"
#include "app/tour/TourContext.h"

namespace gurnbox {

// The quota pop-up in each of its four variants, over whatever is on top.
void tourLimitPopups(TourContext& tour)
{
    for (int code = 1; code <= 4; ++code) {
        auto* top = topMostScreen(tour.host().appWindow().rootViewController());
        auto* popup = new LimitPopupVC(tour.host().app(), code);
        top->present(popup, true);
        tour.shot(QStringLiteral("16-limit-popup-%1").arg(code), QStringLiteral("code %1").arg(code));
        popup->dismiss(false);
        TourContext::settle(0.4);
    }
}

} // namespace gurnbox
