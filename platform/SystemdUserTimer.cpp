/*
 * Manages a daily systemd user timer and its service as two unit files in
 * configHome_/systemd/user, running `systemctl --user` as a child process with a 15 s limit on
 * each wait. install() checks the command and the user manager and returns early when identical
 * files are already enabled; otherwise it writes, reloads and enables. remove() disables, deletes
 * and reloads, and status() reports. The unit text comes from timerUnit() and serviceUnit(), which
 * quotes the command through execLine().
 */
#include "platform/SystemdUserTimer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "platform/AtomicFile.h"

namespace gurnbox {

namespace {
constexpr int systemctlTimeoutMs = 15000;

QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

SystemdUserTimer::SystemdUserTimer(QString unitName, QStringList command, QString configHome, QString systemctl)
    : unitName_(std::move(unitName)), command_(std::move(command)), configHome_(std::move(configHome)),
      systemctl_(std::move(systemctl))
{
    // An empty configHome means Qt's writable generic config location.
    if (configHome_.isEmpty())
        configHome_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString SystemdUserTimer::unitFolder() const
{
    return QDir(configHome_).filePath("systemd/user");
}

QString SystemdUserTimer::timerPath() const
{
    return QDir(unitFolder()).filePath(unitName_ + ".timer");
}

QString SystemdUserTimer::servicePath() const
{
    return QDir(unitFolder()).filePath(unitName_ + ".service");
}

QString SystemdUserTimer::timerUnit(int hour, int minute) const
{
    // Hour 7, minute 5 give "OnCalendar=*-*-* 07:05:00"; Persistent=false means a time missed
    // while the machine was off is not made up later.
    return QStringLiteral("[Unit]\n"
                          "Description=Gurnbox daily reminder\n"
                          "\n"
                          "[Timer]\n"
                          "OnCalendar=*-*-* %1:%2:00\n"
                          "Persistent=false\n"
                          "Unit=%3.service\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=timers.target\n")
        .arg(hour, 2, 10, QChar('0'))
        .arg(minute, 2, 10, QChar('0'))
        .arg(unitName_);
}

QString SystemdUserTimer::serviceUnit() const
{
    return QStringLiteral("[Unit]\n"
                          "Description=Gurnbox daily reminder notification\n"
                          "\n"
                          "[Service]\n"
                          "Type=simple\n"
                          "ExecStart=%1\n")
        .arg(execLine(command_));
}

// Each word goes in double quotes. Inside it, a backslash or quote gets a backslash, '%' and '$'
// are doubled, and control characters become \xNN: `say "hi" 5%` becomes `"say \"hi\" 5%%"`, and a
// newline becomes \x0a.
QString SystemdUserTimer::execLine(const QStringList& words)
{
    QStringList quoted;
    for (const QString& word : words) {
        QString escaped;
        for (const QChar c : word) {
            if (c == u'\\' || c == u'"')
                escaped += u'\\' + QString(c);
            else if (c == u'%' || c == u'$')
                escaped += QString(2, c);
            else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                // A line break would end the line: systemd reads the C escape.
                escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
            else
                escaped += c;
        }
        quoted << u'"' + escaped + u'"';
    }
    return quoted.join(u' ');
}

Outcome<void> SystemdUserTimer::checkCommand(const QStringList& words)
{
    for (const QString& word : words)
        // A name whose bytes were not UTF-8 arrives changed: the unit would
        // run something else.
        if (word.contains(QChar::ReplacementCharacter) || word.contains(QChar(u'\0')))
            return Failure(QStringLiteral("the reminder's command holds a name a systemd unit cannot carry"));
    return {};
}

Outcome<void> SystemdUserTimer::systemctl(const QStringList& args, QString* output) const
{
    QProcess process;
    process.start(systemctl_, QStringList{"--user"} + args);
    if (!process.waitForStarted(systemctlTimeoutMs))
        return Failure(QStringLiteral("%1 cannot be run").arg(systemctl_));
    // A process still running after the limit is killed and waited for before the failure returns.
    if (!process.waitForFinished(systemctlTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return Failure(QStringLiteral("%1 --user %2 did not answer").arg(systemctl_, args.join(' ')));
    }
    // Output is captured before the exit check because is-enabled reports states such as
    // "disabled" with a non-zero exit.
    const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (output)
        *output = out;
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    // The reason is stderr's first line, else the whole stdout, else a generic "<systemctl> --user
    // <args> failed".
    QString why = QString::fromUtf8(process.readAllStandardError()).trimmed().section('\n', 0, 0);
    if (why.isEmpty())
        why = out.isEmpty() ? QStringLiteral("%1 --user %2 failed").arg(systemctl_, args.join(' ')) : out;
    return Failure(why);
}

Outcome<void> SystemdUserTimer::managerAvailable() const
{
    if (const Outcome<void> shown = systemctl({"show-environment"}); !shown)
        return Failure(QStringLiteral("no systemd user manager (%1)").arg(shown.error()));
    return {};
}

Outcome<void> SystemdUserTimer::install(int hour, int minute)
{
    if (Outcome<void> command = checkCommand(command_); !command)
        return command;
    if (Outcome<void> manager = managerAvailable(); !manager)
        return manager;
    const QString timer = timerUnit(hour, minute);
    const QString service = serviceUnit();
    // The same units, already enabled: nothing to do.
    QString enabled;
    // Reading both files back and asking is-enabled skips rewriting and reloading when nothing
    // changed; any difference writes both again.
    if (readFile(timerPath()) == timer && readFile(servicePath()) == service &&
        systemctl({"is-enabled", unitName_ + ".timer"}, &enabled) && enabled == "enabled")
        return {};
    if (!QDir().mkpath(unitFolder()))
        return Failure(QStringLiteral("cannot create %1").arg(unitFolder()));
    // The service is written before the timer that starts it, so a failure between the two writes
    // leaves no new timer.
    if (Outcome<void> written = writeFileAtomically(servicePath(), service.toUtf8()); !written)
        return written;
    if (Outcome<void> written = writeFileAtomically(timerPath(), timer.toUtf8()); !written)
        return written;
    // daemon-reload makes the manager read the new files before enable --now links the timer into
    // timers.target and starts it.
    if (Outcome<void> reloaded = systemctl({"daemon-reload"}); !reloaded)
        return reloaded;
    return systemctl({"enable", "--now", unitName_ + ".timer"});
}

Outcome<void> SystemdUserTimer::remove()
{
    // With neither file present there is nothing to undo, and systemctl is not run.
    if (!QFile::exists(timerPath()) && !QFile::exists(servicePath()))
        return {};
    Outcome<void> disabled;
    // Without a manager the files are still deleted and `disabled` stays a success.
    if (managerAvailable())
        disabled = systemctl({"disable", "--now", unitName_ + ".timer"});
    QFile::remove(timerPath());
    QFile::remove(servicePath());
    // Only tidies the manager's view of the deleted files; the timer is off
    // already or there is no manager to tell.
    if (managerAvailable())
        (void)systemctl({"daemon-reload"});
    // The answer is the disable step's; deleting the files and the reload do not change it.
    return disabled;
}

QString SystemdUserTimer::status() const
{
    if (const Outcome<void> manager = managerAvailable(); !manager)
        return "not installed: " + manager.error();
    if (!QFile::exists(timerPath()))
        return QStringLiteral("not installed: no timer in %1").arg(unitFolder());
    // A disabled timer fails `is-enabled`; its output says which state it is in.
    QString enabled;
    (void)systemctl({"is-enabled", unitName_ + ".timer"}, &enabled);
    // An empty output means is-enabled printed nothing, reported as "not enabled".
    if (enabled != "enabled")
        return QStringLiteral("not installed: the timer is %1").arg(enabled.isEmpty() ? "not enabled" : enabled);
    return QStringLiteral("installed");
}

} // namespace gurnbox
