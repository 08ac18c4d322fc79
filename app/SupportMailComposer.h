#pragma once
#include "platform/DesktopMail.h"

namespace gurnbox {

class AppDelegate;
class ParentViewController;

// The mail step of the settings and feedback screens: the draft goes to the
// desktop's mail handler, or, without one, `screen` shows the one-button
// "Device not found." alert.
void composeSupportMail(AppDelegate& app, ParentViewController* screen, const MailDraft& draft);

// The bug report and contact mails with this app's address, machine and version.
MailDraft bugReportMail();
MailDraft contactMail();

// The desktop's settings page of this app, where there is one.
void openAppSettingsPage();

} // namespace gurnbox
