/*
 * Schedules one daily reminder. It logs the pending requests, removes every pending or delivered
 * request of its own category, adds a new request with a random push message at the fixed hour and
 * minute, and installs the systemd timer. cancel() removes the same requests and the timer, and
 * status() reports pending requests and the timer's state as JSON. Delivered notifications still
 * on screen are closed through the notifier when one is given.
 */
#include "reminders/DailyReminder.h"

#include <QHash>
#include <QJsonArray>

#include "platform/DesktopNotifier.h"
#include "platform/Log.h"
#include "platform/NotificationRequests.h"
#include "platform/SystemdUserTimer.h"
#include "reminders/PushMessage.h"

namespace gurnbox {

namespace {
const QString separator = QStringLiteral("--=-=-=-=-=-=-=-=-=-=-=-=-=-=-==-=-==-=-=-=-=-=-=-=-=-=-=-=-==");

QString describe(const NotificationRequest& request)
{
    return QStringLiteral("%1: \"%2\" \"%3\" (%4, daily at %5:%6)")
        .arg(request.identifier, request.title, request.body, request.category)
        .arg(request.hour, 2, 10, QChar('0'))
        .arg(request.minute, 2, 10, QChar('0'));
}
} // namespace

DailyReminder::DailyReminder(NotificationRequests& requests, SystemdUserTimer& timer, DesktopNotifier* notifier)
    : requests_(requests), timer_(timer), notifier_(notifier)
{
}

QString DailyReminder::requestIdentifier()
{
    // The identifier depends only on hour and minute, hashed with seed 0, so a reminder at the
    // same time gets the same identifier.
    return QString::number(qHashMulti(0, hour, minute));
}

// Pending requests are picked by category; delivered ones of that category are added unless
// already listed, so each identifier appears once.
QStringList DailyReminder::ourIdentifiers(const std::vector<NotificationRequest>& pending) const
{
    QStringList ours;
    for (const auto& request : pending)
        if (request.category == category)
            ours << request.identifier;
    // A delivered reminder may outlive its request.
    for (const auto& delivered : requests_.delivered())
        if (delivered.category == category && !ours.contains(delivered.identifier))
            ours << delivered.identifier;
    return ours;
}

void DailyReminder::removeOurs(const QStringList& identifiers)
{
    if (identifiers.isEmpty())
        return;
    // A list that cannot be written now fails the add that follows, which
    // says so.
    (void)requests_.removePending(identifiers);
    // Each removed delivered notification also closes its on-screen copy, but only with a notifier
    // and a non-zero server id.
    for (const auto& delivered : requests_.removeDelivered(identifiers))
        if (notifier_ && delivered.serverId != 0)
            notifier_->close(delivered.serverId);
}

void DailyReminder::scheduleDailyReminder()
{
    const auto pending = requests_.pending();
    logLine(lcApp, separator);
    logLine(lcApp, QStringLiteral("Pending Notifications:- %1").arg(pending.size()));
    for (const auto& request : pending)
        logLine(lcApp, describe(request));
    logLine(lcApp, separator);
    // Removing before adding keeps a single reminder of this category: a second call replaces the
    // first instead of adding another.
    removeOurs(ourIdentifiers(pending));

    const PushMessage text = randomPushMessage();
    const NotificationRequest request{requestIdentifier(), category, text.title, text.message, hour, minute, true};

    // The desktop's permission is "is there a notification server?"; the
    // request is added whatever the answer.
    if (notifier_ && notifier_->busConnected() && !notifier_->serverAvailable())
        logProblem(
            lcApp,
            "Notifications: no notification server on the session bus; the reminder is kept for when there is one");
    // When the request cannot be stored, the timer is left as it was.
    if (!requests_.add(request)) {
        logProblem(lcApp, "Error found while adding notification request");
        return;
    }
    if (const Outcome<void> installed = timer_.install(hour, minute); !installed)
        logProblem(lcApp, "Reminder: the desktop timer could not be installed: " + installed.error());
}

void DailyReminder::cancel()
{
    removeOurs(ourIdentifiers(requests_.pending()));
    // The requests go first; a timer that cannot be removed is only logged.
    if (const Outcome<void> removed = timer_.remove(); !removed)
        logProblem(lcApp, "Reminder: the desktop timer could not be removed: " + removed.error());
}

QJsonObject DailyReminder::status() const
{
    QJsonArray pending;
    for (const auto& request : requests_.pending())
        pending.append(QJsonObject{{"id", request.identifier},
                                   {"category", request.category},
                                   {"hour", request.hour},
                                   {"minute", request.minute},
                                   {"repeats", request.repeats},
                                   {"title", request.title},
                                   {"body", request.body}});
    // "timer" holds the timer's status text, "installed" or "not installed: <why>".
    return QJsonObject{{"pending", pending}, {"timer", timer_.status()}};
}

} // namespace gurnbox
