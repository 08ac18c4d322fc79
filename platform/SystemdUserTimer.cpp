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

QString SystemdUserTimer::execLine(const QStringList& words)
{
    QStringList quoted;
    for (QString word : words) {
        word.replace('\\', "\\\\").replace('"', "\\\"").replace('%', "%%").replace('$', "$$");
        quoted << '"' + word + '"';
    }
    return quoted.join(' ');
}

std::optional<QString> SystemdUserTimer::systemctl(const QStringList& args, QString* output) const
{
    QProcess process;
    process.start(systemctl_, QStringList{"--user"} + args);
    if (!process.waitForStarted(systemctlTimeoutMs))
        return QStringLiteral("%1 cannot be run").arg(systemctl_);
    if (!process.waitForFinished(systemctlTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("%1 --user %2 did not answer").arg(systemctl_, args.join(' '));
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (output)
        *output = out;
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return std::nullopt;
    QString why = QString::fromUtf8(process.readAllStandardError()).trimmed().section('\n', 0, 0);
    if (why.isEmpty())
        why = out.isEmpty() ? QStringLiteral("%1 --user %2 failed").arg(systemctl_, args.join(' ')) : out;
    return why;
}

std::optional<QString> SystemdUserTimer::managerProblem() const
{
    if (auto problem = systemctl({"show-environment"}))
        return QStringLiteral("no systemd user manager (%1)").arg(*problem);
    return std::nullopt;
}

std::optional<QString> SystemdUserTimer::install(int hour, int minute)
{
    if (auto problem = managerProblem())
        return problem;
    const QString timer = timerUnit(hour, minute);
    const QString service = serviceUnit();
    // The same units, already enabled: nothing to do.
    QString enabled;
    if (readFile(timerPath()) == timer && readFile(servicePath()) == service &&
        !systemctl({"is-enabled", unitName_ + ".timer"}, &enabled) && enabled == "enabled")
        return std::nullopt;
    if (!QDir().mkpath(unitFolder()))
        return QStringLiteral("cannot create %1").arg(unitFolder());
    QString error;
    if (!writeFileAtomically(servicePath(), service.toUtf8(), &error) ||
        !writeFileAtomically(timerPath(), timer.toUtf8(), &error))
        return error;
    if (auto problem = systemctl({"daemon-reload"}))
        return problem;
    return systemctl({"enable", "--now", unitName_ + ".timer"});
}

std::optional<QString> SystemdUserTimer::remove()
{
    if (!QFile::exists(timerPath()) && !QFile::exists(servicePath()))
        return std::nullopt;
    std::optional<QString> problem;
    if (!managerProblem())
        problem = systemctl({"disable", "--now", unitName_ + ".timer"});
    QFile::remove(timerPath());
    QFile::remove(servicePath());
    if (!managerProblem())
        systemctl({"daemon-reload"});
    return problem;
}

QString SystemdUserTimer::status() const
{
    if (auto problem = managerProblem())
        return "not installed: " + *problem;
    if (!QFile::exists(timerPath()))
        return QStringLiteral("not installed: no timer in %1").arg(unitFolder());
    QString enabled;
    systemctl({"is-enabled", unitName_ + ".timer"}, &enabled);
    if (enabled != "enabled")
        return QStringLiteral("not installed: the timer is %1").arg(enabled.isEmpty() ? "not enabled" : enabled);
    return QStringLiteral("installed");
}

} // namespace gurnbox
