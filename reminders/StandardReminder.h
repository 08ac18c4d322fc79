#pragma once
#include <QString>

#include "platform/DesktopNotifier.h"
#include "platform/NotificationRequests.h"
#include "platform/SystemdUserTimer.h"
#include "reminders/DailyReminder.h"

namespace gurnbox {

// The program `name` ("gurnbox", "gurnbox-app") beside the running one, else
// the one on the PATH.
QString companionProgram(const QString& name);

// The daily reminder over this user's real services: the lists in the
// current data folder, the user's systemd timer running
// `gurnbox --data <folder> reminder fire`, and the session bus.
struct StandardReminder {
    StandardReminder();
    // `configHome` replaces the user's config folder (tests, the tour).
    explicit StandardReminder(const QString& configHome);

    NotificationRequests requests;
    SystemdUserTimer timer;
    DesktopNotifier notifier;
    DailyReminder reminder;
};

} // namespace gurnbox
