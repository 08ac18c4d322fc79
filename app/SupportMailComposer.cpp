/*
 * Builds support mail drafts with the support address and device details, hands a draft to the
 * desktop mail program, and opens the system settings page for the app.
 */
#include "app/SupportMailComposer.h"

#include "app/screens/FailureAlerts.h"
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
    if (DesktopMail::canSendMail()) {
        if (DesktopMail::compose(draft))
            return;
        logProblem(lcApp, "Mail: the mail program could not be started");
    }
    // Reached when no mail program exists or it fails to start; the user is told there is none.
    showNoMailProgramAlert(app, screen);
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

bool openAppSettingsPage()
{
    return SystemSettingsPage::openForApplication(QString::fromLatin1(kAppId));
}

} // namespace gurnbox
