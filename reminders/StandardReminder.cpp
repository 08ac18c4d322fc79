/*
 * Wires the daily reminder to the user's real services and finds the helper programs it runs.
 * Members are built in declaration order, so the notifier exists before the reminder takes its
 * address.
 */
#include "reminders/StandardReminder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/DataFolder.h"

namespace gurnbox {

namespace {
QStringList fireCommand()
{
    return {companionProgram("gurnbox"), "--data", DataFolder::path(), "reminder", "fire"};
}
} // namespace

QString companionProgram(const QString& name)
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo(beside).isExecutable())
        return beside;
    const QString onPath = QStandardPaths::findExecutable(name);
    // If the program is neither beside this one nor found on the PATH, the bare name is returned
    // as it stands.
    return onPath.isEmpty() ? name : onPath;
}

StandardReminder::StandardReminder() : StandardReminder(QString()) {}

StandardReminder::StandardReminder(const QString& configHome)
    : requests(NotificationRequests::standardPath()), timer("gurnbox-reminder", fireCommand(), configHome),
      reminder(requests, timer, &notifier)
{
}

} // namespace gurnbox
