/*
 * Builds mailto: links and finds the desktop's default mail handler. mailtoUrl percent-encodes
 * each part into a strict URL that compose() hands to the desktop. defaultHandler asks xdg-mime
 * first; when that program is missing, fails, times out or answers nothing, it reads the
 * mimeapps.list files itself in precedence order and takes the first that names a mailto: handler.
 * canSendMail is just a non-empty answer from that search.
 */
#include "platform/DesktopMail.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace gurnbox {

namespace {
const QString mailtoType = QStringLiteral("x-scheme-handler/mailto");

QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The [Default Applications] entry for mailto: in one mimeapps.list.
QString handlerIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    bool inDefaults = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // A section header turns matching on only inside [Default Applications]; mailto: entries
        // in other sections are ignored.
        if (line.startsWith('['))
            inDefaults = line == "[Default Applications]";
        else if (inDefaults && line.startsWith(mailtoType + '='))
            return line.section('=', 1).section(';', 0, 0).trimmed();
    }
    return {};
}

QStringList searchPath(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // An unset or empty variable falls back to the freedesktop defaults; empty entries from
    // doubled colons are dropped.
    return (value.isEmpty() ? fallback : value).split(':', Qt::SkipEmptyParts);
}

// The mimeapps.list files in the freedesktop order of precedence.
QStringList mimeappsLists()
{
    QStringList lists;
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    lists << QDir(configHome).filePath("mimeapps.list");
    for (const auto& dir : searchPath("XDG_CONFIG_DIRS", "/etc/xdg"))
        lists << QDir(dir).filePath("mimeapps.list");
    lists << QDir(dataHome).filePath("applications/mimeapps.list");
    for (const auto& dir : searchPath("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        lists << QDir(dir).filePath("applications/mimeapps.list");
    return lists;
}
} // namespace

QUrl DesktopMail::mailtoUrl(const MailDraft& draft)
{
    QStringList recipients;
    for (const auto& address : draft.recipients)
        recipients << QString::fromLatin1(QUrl::toPercentEncoding(address, "@"));
    QStringList fields;
    if (!draft.subject.isEmpty())
        fields << "subject=" + encoded(draft.subject);
    if (!draft.body.isEmpty())
        fields << "body=" + encoded(draft.body);
    QString text = "mailto:" + recipients.join(',');
    if (!fields.isEmpty())
        text += '?' + fields.join('&');
    // After encoding every character is ASCII, so the Latin-1 conversion loses nothing.
    return QUrl::fromEncoded(text.toLatin1(), QUrl::StrictMode);
}

QString DesktopMail::defaultHandler()
{
    const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
    if (!xdgMime.isEmpty()) {
        QProcess process;
        process.start(xdgMime, {"query", "default", mailtoType});
        if (process.waitForFinished(5000) && process.exitCode() == 0) {
            const QString answer = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
            if (!answer.isEmpty())
                return answer;
        }
    }
    // Without xdg-utils, read the same lists it reads.
    for (const auto& list : mimeappsLists()) {
        const QString handler = handlerIn(list);
        if (!handler.isEmpty())
            return handler;
    }
    return {};
}

bool DesktopMail::canSendMail()
{
    return !defaultHandler().isEmpty();
}

bool DesktopMail::compose(const MailDraft& draft)
{
    return QDesktopServices::openUrl(mailtoUrl(draft));
}

} // namespace gurnbox
