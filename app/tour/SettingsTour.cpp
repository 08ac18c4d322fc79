/*
 * Drives the settings screens for the screenshot tour from the navigation stack at the window's
 * root. It pushes the options screen and opens options by their numeric tags. After each panel or
 * alert it dismisses what was presented, unanimated, and settles before the next. It ends by
 * popping back to the root, so the next chapter starts from the stack's first screen.
 */
#include "app/AppDelegate.h"
#include "app/AppHost.h"
#include "app/NavigationController.h"
#include "app/screens/AlertVC.h"
#include "app/screens/CMSVC.h"
#include "app/screens/FailureAlerts.h"
#include "app/screens/GeneralVC.h"
#include "app/screens/ProfileVC.h"
#include "app/tour/TourChapters.h"
#include "app/tour/TourContext.h"

namespace gurnbox {

// The settings screens: options, general settings with the image-edit key,
// both pages, the disclaimer, sharing the app, the no-mail and no-settings
// alerts and the feedback screen.
// Nothing here opens the desktop's mail or browser.
void tourSettings(TourContext& tour)
{
    AppDelegate& app = tour.host().app();
    auto* stack = qobject_cast<NavigationController*>(tour.host().appWindow().rootViewController());
    if (!stack)
        return;
    auto* profile = new ProfileVC(app);
    stack->pushViewController(profile, true);
    tour.shot("40-settings", "options");

    // Tags 11, 7 and 1 pick the disclaimer, sharing and general options here, as the shot names
    // pair them.
    profile->btnProfileOptionsClicked(11);
    tour.shot("41-settings-disclaimer", "disclaimer alert");
    if (auto* alert = qobject_cast<AlertVC*>(profile->presentedViewController()))
        alert->dismiss(false);
    TourContext::settle(0.4);

    profile->btnProfileOptionsClicked(7);
    tour.shot("42-settings-share-app", "share the app");
    if (auto* sheet = profile->presentedViewController())
        sheet->dismiss(false);
    TourContext::settle(0.4);

    profile->btnProfileOptionsClicked(1);
    // Option 1 pushes the general screen; if anything else is on top, the chapter stops without
    // popping.
    auto* general = qobject_cast<GeneralVC*>(stack->topViewController());
    if (!general)
        return;
    tour.shot("43-general", "sound off, version and footer");
    general->btnSwitchValueChange(true);
    tour.shot("44-general-sound-on", "sound switch flipped");
    general->saveImageEditKey(QStringLiteral("sk-tour-not-a-real-key-0000"));
    tour.shot("44-general-image-edit-key", "image-edit key stored, shown masked");
    // A value containing a space is used for the refused shot.
    general->saveImageEditKey(QStringLiteral("two words"));
    tour.shot("44-general-image-edit-key-refused", "pasted key refused");
    // The stored key is removed again before moving on.
    general->removeImageEditKey();

    for (const auto& [tag, name, state] :
         {std::tuple{5, "45-cms-privacy", "privacy policy"}, std::tuple{6, "46-cms-terms", "terms of use"}}) {
        general->btnGeneralOptionsClicked(tag);
        tour.shot(name, state);
        if (auto* page = general->presentedViewController())
            page->dismiss(false);
        TourContext::settle(0.4);
    }

    // Each entry pairs an alert function with its shot name, and all are shown over the general
    // screen.
    const std::pair<void (*)(AppDelegate&, ParentViewController*), const char*> alerts[] = {
        {showNoMailProgramAlert, "47-general-no-mail"},
        {showNoSettingsPageAlert, "47-general-no-settings-page"},
        {showNoImageEditKeyAlert, "47-general-no-image-edit-key"},
    };
    for (const auto& [show, name] : alerts) {
        show(app, general);
        tour.shot(name, "alert");
        if (auto* alert = general->presentedViewController())
            alert->dismiss(false);
        TourContext::settle(0.4);
    }

    // The quick action brings up the feedback screen over general, so it is dismissed from there.
    app.performQuickAction("delete_app", {});
    tour.shot("48-holdup", "feedback before deleting");
    if (auto* feedback = general->presentedViewController())
        feedback->dismiss(false);
    stack->popToRootViewController(false);
    TourContext::settle(0.5);
}

} // namespace gurnbox
