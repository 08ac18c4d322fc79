#include "app/screens/BoothStandInVC.h"

#include "app/AppDelegate.h"
#include "app/NavigationController.h"
#include "app/screens/ProfileVC.h"
#include "app/screens/StoreProductSheetVC.h"
#include "reminders/DailyReminder.h"

namespace gurnbox {

BoothStandInVC::BoothStandInVC(AppDelegate& app, QObject* parent) : ParentViewController(app, "BoothStandInVC", parent)
{
}

void BoothStandInVC::viewWillAppear()
{
    ParentViewController::viewWillAppear();
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    // Without a reminder service nothing is scheduled.
    if (auto* reminder = app().reminder())
        reminder->scheduleDailyReminder();
}

void BoothStandInVC::btnSetting()
{
    // Outside a navigation stack the settings button does nothing.
    if (auto* navigation = navigationController())
        navigation->pushViewController(new ProfileVC(app()), true);
}

void BoothStandInVC::btnRedirectToJestreel()
{
    StoreProductSheetVC::btnRedirectToJestreel(app(), this);
}

void BoothStandInVC::btnHome()
{
    app().resetRootScreen();
}

} // namespace gurnbox
