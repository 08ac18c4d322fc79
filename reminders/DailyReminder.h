#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace gurnbox {

class DesktopNotifier;
class NotificationRequests;
class SystemdUserTimer;
struct NotificationRequest;

// The daily 19:00 reminder with a freshly drawn text: one pending request
// of the category "RandomNotification" in the notification lists, and the
// desktop timer that delivers it (`gurnbox reminder fire`). The booth
// schedules it each time it appears; the command line can too.
class DailyReminder {
public:
    static constexpr const char* category = "RandomNotification";
    static constexpr int hour = 19;
    static constexpr int minute = 0;

    // The notifier may be null (no session bus to talk to).
    DailyReminder(NotificationRequests& requests, SystemdUserTimer& timer, DesktopNotifier* notifier);

    // Drops the pending and delivered reminders of our category, then adds a
    // new one and makes sure the desktop timer is there.
    void scheduleDailyReminder();
    // Removes the reminder and the timer.
    void cancel();
    // {"pending": [...], "timer": "installed" | "not installed: <why>"}
    QJsonObject status() const;

    // The request identifier: the decimal text of a hash of the trigger's
    // date components (hour and minute).
    static QString requestIdentifier();

private:
    QStringList ourIdentifiers(const std::vector<NotificationRequest>& pending) const;
    void removeOurs(const QStringList& identifiers);

    NotificationRequests& requests_;
    SystemdUserTimer& timer_;
    DesktopNotifier* notifier_;
};

} // namespace gurnbox
