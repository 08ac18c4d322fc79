#pragma once
#include "platform/DesktopMail.h"

namespace gurnbox {

class AppDelegate;
class ParentViewController;

// The mail step of the settings and feedback screens: the draft goes to the
// desktop's mail handler. Without one, or when it cannot be started, `screen`
// shows the one-button "Device not found." alert with the support address,
// which is copied to the clipboard so the user can write from elsewhere.
void composeSupportMail(AppDelegate& app, ParentViewController* screen, const MailDraft& draft);

// The bug report and contact mails with this app's address, machine and version.
MailDraft bugReportMail();
MailDraft contactMail();

// The desktop's settings page of this app, where there is one; false when
// none was opened.
bool openAppSettingsPage();

} // namespace gurnbox
