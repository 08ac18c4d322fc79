/*
 * Maps the option rows' tags to actions. 1 pushes general settings, 2 opens the store page, 7
 * presents a text-only share sheet, 11 shows the disclaimer and 111 opens the app's settings page.
 * Other tags do nothing.
 */
#include "app/screens/ProfileVC.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/AppDelegate.h"
#include "app/Localization.h"
#include "app/NavigationController.h"
#include "app/SupportMailComposer.h"
#include "app/screens/AlertVC.h"
#include "app/screens/FailureAlerts.h"
#include "app/screens/GeneralVC.h"
#include "app/screens/ShareSheetVC.h"
#include "platform/AppLinks.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"

namespace gurnbox {

// openUrl defaults to the desktop services, and tests can replace it to answer for themselves.
ProfileVC::ProfileVC(AppDelegate& app, QObject* parent)
    : ParentViewController(app, "ProfileVC", parent),
      openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

QString ProfileVC::shareText()
{
    return QStringLiteral("Check out this app Gurnbox. Download here:\n") + AppLinks::current().productPage;
}

void ProfileVC::viewWillAppear()
{
    ParentViewController::viewWillAppear();
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void ProfileVC::btnProfileOptionsClicked(int tag)
{
    const Localization& texts = Localization::shared();
    switch (tag) {
    case 1:
        if (auto* navigation = navigationController())
            navigation->pushViewController(new GeneralVC(app()), true);
        break;
    case 2: {
        const QString link = AppLinks::current().productPage;
        // A missing openUrl and a refusal take the same path: a log line and an alert that carries
        // the link.
        if (!openUrl || !openUrl(QUrl(link))) {
            logProblem(lcApp, "Rating: the store page could not be opened");
            showLinkNotOpenedAlert(app(), this, link);
        }
        break;
    }
    case 7: {
        // The share sheet gets a null picture, so it offers only the copy activity.
        auto* sheet = new ShareSheetVC(app(), shareText(), EffectImage());
        sheet->onActivityCompleted = [] { logLine(lcApp, "Complited"); };
        present(sheet, true);
        break;
    }
    case 11:
        showAlert(app(), texts.text("KDisclaimer"), texts.text("KDescDescription"), texts.text("KOkay"), {}, this);
        break;
    case 111:
        // Opening the settings page is queued for a later turn of the main queue; a false answer
        // shows the no-settings alert.
        app().queue().after(0, this, [this] {
            if (!openAppSettingsPage())
                showNoSettingsPageAlert(app(), this);
        });
        break;
    default:
        break;
    }
}

} // namespace gurnbox
