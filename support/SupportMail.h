#pragma once
#include <QString>

#include "platform/DesktopMail.h"

namespace gurnbox {

// The support mails of the settings and feedback screens, to the one
// support address.
class SupportMail {
public:
    // "Report Bug", with the machine, the system and the app version in the
    // body under seven empty-ish lines for the user to fill.
    static MailDraft bugReport(const QString& supportAddress, const QString& modelName, const QString& systemVersion,
                               const QString& appVersion);
    // No subject, no body.
    static MailDraft contact(const QString& supportAddress);

    // The system's name and version as a user would say it.
    static QString systemVersion();
};

} // namespace gurnbox
