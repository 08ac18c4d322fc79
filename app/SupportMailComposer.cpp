#include "app/SupportMailComposer.h"

#include "app/Localization.h"
#include "app/screens/AlertVC.h"
#include "platform/AppIdentity.h"
#include "platform/AppLinks.h"
#include "platform/Log.h"
#include "platform/SystemSettingsPage.h"
#include "support/DeviceModelName.h"
#include "support/SupportMail.h"
#include "widgets/DeviceValues.h"

namespace gurnbox {

void composeSupportMail(AppDelegate& app, ParentViewController* screen, const MailDraft& draft)
{
    if (!DesktopMail::canSendMail()) {
        showAlert(app, std::nullopt, QStringLiteral("Device not found."), Localization::shared().text("COkay"), {},
                  screen);
        return;
    }
    if (!DesktopMail::compose(draft))
        logProblem(lcApp, "Mail: the mail program could not be started");
}

MailDraft bugReportMail()
{
    return SupportMail::bugReport(AppLinks::current().supportAddress, deviceModelName(), SupportMail::systemVersion(),
                                  DeviceValues::current().appVersion());
}

MailDraft contactMail()
{
    return SupportMail::contact(AppLinks::current().supportAddress);
}

void openAppSettingsPage()
{
    SystemSettingsPage::openForApplication(QString::fromLatin1(kAppId));
}

} // namespace gurnbox
