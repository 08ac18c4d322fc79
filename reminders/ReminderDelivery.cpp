/*
 * Shows the one pending daily reminder as a desktop notification and waits until it is clicked,
 * closed or the wait runs out. deliver posts the notification and starts the single-shot wait. The
 * notifier's signals for that server id lead to onAction or onClosed. Every path ends in finish,
 * which acts once: it removes the delivered record and emits finished. A click on the default
 * action opens the booth first.
 */
#include "reminders/ReminderDelivery.h"

#include <QDateTime>
#include <QJsonObject>
#include <QProcess>

#include "platform/AppInstanceChannel.h"
#include "platform/DataFolder.h"
#include "platform/DesktopNotifier.h"
#include "platform/Log.h"
#include "platform/NotificationRequests.h"
#include "reminders/DailyReminder.h"

namespace gurnbox {

ReminderDelivery::ReminderDelivery(NotificationRequests& requests, DesktopNotifier& notifier, QString appProgram,
                                   QObject* parent)
    : QObject(parent), requests_(requests), notifier_(notifier), appProgram_(std::move(appProgram))
{
    wait_.setSingleShot(true);
    connect(&wait_, &QTimer::timeout, this, &ReminderDelivery::finish);
    // The notifier reports every notification, not only this one, so the handlers compare the id
    // with serverId_.
    connect(&notifier_, &DesktopNotifier::actionInvoked, this, &ReminderDelivery::onAction);
    connect(&notifier_, &DesktopNotifier::closed, this, [this](uint id, uint) { onClosed(id); });
}

Outcome<void> ReminderDelivery::deliver()
{
    // If several pending requests share the category, the last one in list order wins.
    std::optional<NotificationRequest> reminder;
    for (const auto& request : requests_.pending())
        if (request.category == DailyReminder::category)
            reminder = request;
    if (!reminder)
        return Failure(QStringLiteral("no reminder is scheduled"));
    // Yesterday's notification, if still shown, makes way for today's.
    for (const auto& old : requests_.removeDelivered({reminder->identifier}))
        if (old.serverId != 0)
            notifier_.close(old.serverId);

    const Outcome<uint> shown = notifier_.notify(
        DesktopNotification{reminder->title, reminder->body, reminder->category, QStringLiteral("Open the booth")});
    if (!shown)
        return Failure(QStringLiteral("the notification could not be shown: %1").arg(shown.error()));
    serverId_ = *shown;
    identifier_ = reminder->identifier;
    category_ = reminder->category;
    // The record only lets tomorrow's run take this notification off the
    // screen; the reminder itself is shown either way.
    (void)requests_.recordDelivered(
        DeliveredNotification{identifier_, category_, *serverId_, QDateTime::currentDateTimeUtc()});
    // The wait starts only after a successful notify. With the default of 12 hours, finish runs
    // that long after posting if no signal comes.
    wait_.start(maximumWaitMs_);
    return {};
}

void ReminderDelivery::onAction(uint id, const QString& actionKey)
{
    // Ignores signals that arrive before deliver has posted, signals for other notifications, and
    // anything after finish.
    if (!serverId_ || id != *serverId_ || finished_)
        return;
    if (actionKey == "default")
        openBooth();
    // Servers close a clicked notification themselves; some wait for us.
    notifier_.close(id);
    finish();
}

void ReminderDelivery::onClosed(uint id)
{
    if (serverId_ && id == *serverId_)
        finish();
}

void ReminderDelivery::openBooth()
{
    const QJsonObject message{
        {"notification",
         QJsonObject{{"identifier", identifier_}, {"category", category_}, {"userInfo", QJsonObject()}}}};
    if (AppInstanceChannel::send(message)) {
        openedThrough_ = QStringLiteral("running app");
        return;
    }
    if (QProcess::startDetached(appProgram_, {"--data", DataFolder::path(), "--booth"})) {
        openedThrough_ = QStringLiteral("started app");
        return;
    }
    logProblem(lcApp, "Reminder: " + appProgram_ + " could not be started");
}

void ReminderDelivery::finish()
{
    if (finished_)
        return;
    finished_ = true;
    wait_.stop();
    if (!identifier_.isEmpty())
        requests_.removeDelivered({identifier_});
    emit finished();
}

} // namespace gurnbox
