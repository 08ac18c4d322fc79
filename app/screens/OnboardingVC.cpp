/*
 * First-run screen: it hides the navigation bar, sets the Next button's bottom margin by device,
 * and on Next records onboardingSeen, resets the root screen and pops its own stack.
 */
#include "app/screens/OnboardingVC.h"

#include "app/AppDelegate.h"
#include "app/NavigationController.h"
#include "platform/PreferencesStore.h"
#include "widgets/DeviceValues.h"

namespace gurnbox {

OnboardingVC::OnboardingVC(AppDelegate& app, QObject* parent) : ParentViewController(app, "OnboardingVC", parent) {}

void OnboardingVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    emit layoutChanged();
}

void OnboardingVC::layoutForDevice()
{
    ParentViewController::layoutForDevice();
    // The margin is 24 points on is667 devices and 40 points elsewhere.
    cnBottomOfNext_ = DeviceValues::current().is667() ? 24 : 40;
}

void OnboardingVC::btnNext()
{
    app().haptics().impactSoft();
    // Each write of the store is already on disk when it returns.
    app().preferences().set(preference::onboardingSeen, true);
    // The stack is held weakly before resetRootScreen, which may destroy it; the pop is then
    // skipped.
    QPointer<NavigationController> ownStack = navigationController();
    app().resetRootScreen();
    if (ownStack)
        ownStack->popViewController(true);
}

} // namespace gurnbox
