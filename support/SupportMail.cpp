/*
 * Builds the two support mail drafts, both addressed only to the given support address, and reads
 * the system name through QSysInfo. The bug report body puts the user's greeting first, then seven
 * line breaks for them to write in, then a line with the model, system and app version.
 */
#include "support/SupportMail.h"

#include <QSysInfo>

namespace gurnbox {

MailDraft SupportMail::bugReport(const QString& supportAddress, const QString& modelName, const QString& systemVersion,
                                 const QString& appVersion)
{
    const QString body = QStringLiteral("Hi! I am reporting a bug. What’s happening is...") + QString(7, '\n') +
                         QStringLiteral("“My phone is ") + modelName + QStringLiteral(" & ") + systemVersion +
                         QStringLiteral(". Gurnbox App Version is ") + appVersion + QStringLiteral("\"");
    return MailDraft{{supportAddress}, QStringLiteral("Report Bug"), body};
}

MailDraft SupportMail::contact(const QString& supportAddress)
{
    return MailDraft{{supportAddress}, QString(), QString()};
}

QString SupportMail::systemVersion()
{
    return QSysInfo::prettyProductName();
}

} // namespace gurnbox
