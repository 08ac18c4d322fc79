/*
 * Talks to the freedesktop notification server over D-Bus. The constructor subscribes to the
 * server's click and close signals and relays them as Qt signals; notify() and close() are
 * blocking calls limited to five seconds. Each of them first checks the bus, so a missing bus
 * shows as a failure or false rather than a hang.
 */
#include "platform/DesktopNotifier.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

#include "platform/AppIdentity.h"

namespace gurnbox {

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
constexpr int callTimeoutMs = 5000;
} // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus))
{
    if (!bus_.isConnected())
        return;
    // Naming the service makes the bus deliver only the signals sent by the
    // current owner of the name: nobody else can fake a click.
    bus_.connect(service, path, interface, "ActionInvoked", this, SLOT(onActionInvoked(uint, QString)));
    bus_.connect(service, path, interface, "NotificationClosed", this, SLOT(onNotificationClosed(uint, uint)));
}

QString DesktopNotifier::busProblem() const
{
    if (bus_.isConnected())
        return {};
    const QString why = bus_.lastError().message();
    return why.isEmpty() ? QStringLiteral("no session bus") : QStringLiteral("no session bus (%1)").arg(why);
}

bool DesktopNotifier::serverAvailable() const
{
    // A server counts as available when it runs now or the bus can start it on demand, the second
    // checked through the bus's list of activatable names.
    if (!bus_.isConnected() || !bus_.interface())
        return false;
    if (bus_.interface()->isServiceRegistered(service).value())
        return true;
    const QDBusReply<QStringList> activatable = bus_.interface()->call("ListActivatableNames");
    return activatable.isValid() && activatable.value().contains(service);
}

Outcome<uint> DesktopNotifier::notify(const DesktopNotification& notification)
{
    if (!bus_.isConnected())
        return Failure(busProblem());
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, "Notify");
    QVariantMap hints;
    // Custom categories carry a vendor prefix, as freedesktop.org's
    // notification rules ask.
    hints.insert("category", QStringLiteral("x-gurnbox.%1").arg(notification.category));
    hints.insert("desktop-entry", QString::fromLatin1(kAppId));
    // By the notification rules the action keyed default is the one a click on the notification
    // itself runs; the label is shown where the server lists actions.
    const QStringList actions{QStringLiteral("default"), notification.defaultActionLabel};
    // Arguments in Notify's order: app name, zero so a new notification is made rather than one
    // replaced, icon, summary, body, actions, hints, and -1 to let the server choose how long it
    // stays.
    call << QStringLiteral("Gurnbox") << uint(0) << QString::fromLatin1(kAppId) << notification.title
         << notification.body << actions << hints << int(-1);
    const QDBusReply<uint> reply = bus_.call(call, QDBus::Block, callTimeoutMs);
    if (!reply.isValid())
        return Failure(reply.error().message());
    return reply.value();
}

bool DesktopNotifier::close(uint id)
{
    if (!bus_.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, "CloseNotification");
    call << id;
    // Any ordinary reply counts as success; an error reply or a timeout gives false.
    return bus_.call(call, QDBus::Block, callTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

void DesktopNotifier::onActionInvoked(uint id, const QString& actionKey)
{
    emit actionInvoked(id, actionKey);
}

void DesktopNotifier::onNotificationClosed(uint id, uint reason)
{
    emit closed(id, reason);
}

} // namespace gurnbox
