#include <QQuickItem>

#include "app/AppDelegate.h"
#include "app/AppHost.h"
#include "app/NavigationController.h"
#include "app/screens/ListMainVC.h"
#include "app/screens/ListVC.h"
#include "app/screens/OnboardingVC.h"
#include "app/tour/TourChapters.h"
#include "app/tour/TourContext.h"

namespace gurnbox {

// Onboarding, the consent panel and the explore list.
void tourExplore(TourContext& tour)
{
    tour.shot("01-onboarding", "first page");
    if (auto* onboarding = tour.topScreen<OnboardingVC>())
        onboarding->btnNext();
    TourContext::settle(0.6);
    tour.shot("02-consent", "cloud consent");
    auto* main = tour.mainScreen();
    if (!main)
        return;
    main->btnAgree();
    tour.shot("03-explore", "top");
    if (auto* rows = tour.host().findVisibleItem("tblCategories"))
        rows->setProperty("contentY", 420);
    tour.shot("04-explore-rows", "rows scrolled");
    // The list's own end, as a finger leaves it: the last row laid out, then
    // its bottom margin clear of the tab bar. Past it a list draws nothing.
    if (auto* rows = tour.host().findVisibleItem("tblCategories")) {
        QMetaObject::invokeMethod(rows, "positionViewAtEnd");
        const double end = rows->property("originY").toDouble() + rows->property("contentHeight").toDouble() +
                           rows->property("bottomMargin").toDouble() - rows->height();
        rows->setProperty("contentY", end);
    }
    tour.shot("05-explore-bottom", "end of list");
    if (main->vc1())
        main->vc1()->openRowItem(1, 0);
    tour.shot("06-style-chosen", "style chosen");
    if (auto* navigation = main->navigationController())
        navigation->popToRootViewController(false);
}

} // namespace gurnbox
