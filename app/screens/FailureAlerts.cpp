/*
 * Builds the alerts shown when something the user asked for could not be done. Each has a
 * localized Okay button and appears over the given presenter; one alert also offers a Settings
 * choice. Where an alert names a link or the support address, that text is first put on the
 * clipboard. A sentence saying so is added only when the copy worked.
 */
#include "app/screens/FailureAlerts.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>

#include "app/AppDelegate.h"
#include "app/Localization.h"
#include "app/NavigationController.h"
#include "app/screens/AlertVC.h"
#include "app/screens/GeneralVC.h"
#include "platform/AppLinks.h"

namespace gurnbox {

namespace {
QString okay()
{
    return Localization::shared().text(QStringLiteral("COkay"));
}
} // namespace

bool copyToClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // With no clipboard nothing is copied, and the callers leave out their note about copying.
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return true;
}

void showUnreadablePictureAlert(AppDelegate& app, ParentViewController* presenter, const QString& path)
{
    // Only the bare file name is shown. If the path gives an empty name, such as one ending in a
    // separator, the whole path is shown instead.
    const QString name = QFileInfo(path).fileName();
    showAlert(app, QStringLiteral("Cannot open the picture"),
              QStringLiteral("“%1” is empty, damaged or not a picture.").arg(name.isEmpty() ? path : name), okay(), {},
              presenter);
}

void showLinkNotOpenedAlert(AppDelegate& app, ParentViewController* presenter, const QString& link)
{
    // When copying fails, %2 becomes empty and the message ends right after the link.
    const QString copied = copyToClipboard(link) ? QStringLiteral(" The link is copied to the clipboard.") : QString();
    showAlert(app, QStringLiteral("No web browser"),
              QStringLiteral("No web browser could be opened for %1.%2").arg(link, copied), okay(), {}, presenter);
}

void showNoMailProgramAlert(AppDelegate& app, ParentViewController* presenter)
{
    const QString address = AppLinks::current().supportAddress;
    const QString copied = copyToClipboard(address) ? QStringLiteral(" (copied to the clipboard)") : QString();
    showAlert(
        app, std::nullopt,
        QStringLiteral("Device not found.\nNo mail program is set up here. Write to us at %1%2.").arg(address, copied),
        okay(), {}, presenter);
}

void showNoSettingsPageAlert(AppDelegate& app, ParentViewController* presenter)
{
    showAlert(app, QStringLiteral("No settings page"),
              QStringLiteral("This desktop has no settings page for Gurnbox. Notifications and camera access are "
                             "set in the desktop's own settings."),
              okay(), {}, presenter);
}

void showNoImageEditKeyAlert(AppDelegate& app, ParentViewController* presenter)
{
    // A guarded pointer: if the presenter is destroyed before Settings is tapped, the action finds
    // no navigation controller and pushes nothing.
    QPointer<ParentViewController> screen(presenter);
    showChoiceAlert(
        app, QStringLiteral("No image-edit key"),
        QStringLiteral("No image-edit key is set, so AI styles cannot be made. Paste your key in Settings → General, "
                       "or start the app with OPENAI_API_KEY set."),
        QStringLiteral("Cancel"), QStringLiteral("Settings"),
        [&app, screen] {
            if (auto* navigation = screen ? screen->navigationController() : nullptr)
                navigation->pushViewController(new GeneralVC(app), true);
        },
        presenter);
}

} // namespace gurnbox
