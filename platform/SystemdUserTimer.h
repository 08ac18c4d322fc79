#pragma once
#include <QString>
#include <QStringList>

#include "platform/Outcome.h"

namespace gurnbox {

// Stands for the notification centre's repeating calendar trigger: a systemd
// user timer and the service it starts, written to
// $XDG_CONFIG_HOME/systemd/user/ and enabled through `systemctl --user`.
// Where no user manager runs (containers, CI) nothing is installed and the
// answers say why.
class SystemdUserTimer {
public:
    // `unitName` without suffix; `command` is what the service runs (program
    // first). `configHome` defaults to the user's config folder and
    // `systemctl` to the one on the PATH (tests bring their own of both).
    SystemdUserTimer(QString unitName, QStringList command, QString configHome = {},
                     QString systemctl = QStringLiteral("systemctl"));

    QString unitFolder() const;
    QString timerPath() const;
    QString servicePath() const;

    // The unit files' contents.
    QString timerUnit(int hour, int minute) const;
    QString serviceUnit() const;
    // A systemd command line: every word quoted, with systemd's own
    // specifiers and variables escaped and control characters (line breaks)
    // as C escapes, so paths with spaces, "%", "$" or a newline run as they
    // are.
    static QString execLine(const QStringList& words);
    // Refuses words no unit can carry as they are (a name whose bytes were
    // not UTF-8); install() asks first.
    static Outcome<void> checkCommand(const QStringList& words);

    // Writes, reloads and enables the timer for every day at hour:minute.
    Outcome<void> install(int hour, int minute);
    // Stops and disables the timer and deletes both files.
    Outcome<void> remove();
    // "installed", or "not installed: <why>".
    QString status() const;

    void setCommand(const QStringList& command) { command_ = command; }

private:
    // Runs `systemctl --user args`; `output` gets what it printed, also
    // when it failed (`is-enabled` says "disabled" through a failure).
    Outcome<void> systemctl(const QStringList& args, QString* output = nullptr) const;
    Outcome<void> managerAvailable() const;

    QString unitName_;
    QStringList command_;
    QString configHome_;
    QString systemctl_;
};

} // namespace gurnbox
