/*
 * Holds off the desktop screen saver while the app is active by calling Inhibit on the session bus
 * and keeping the returned cookie. It sends UnInhibit with that cookie when the app goes inactive
 * or the object is destroyed.
 */
#include "platform/ScreenSaverInhibitor.h"

#include <QDBusMessage>
#include <QDBusReply>

#include "platform/AppIdentity.h"
#include "platform/Log.h"

namespace gurnbox {

namespace {
const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
constexpr int callTimeoutMs = 2000;
} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QDBusConnection bus) : bus_(std::move(bus)) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    setAppActive(false);
}

void ScreenSaverInhibitor::setAppActive(bool active)
{
    // A repeated state returns here, so the UnInhibit below only runs while a cookie is held.
    if (active == inhibiting())
        return;
    if (!bus_.isConnected()) {
        if (!saidNoBus_)
            logLine(lcPlatform,
                    "Idle timer: no session bus, so the screen saver cannot be held off while the app is in front");
        // saidNoBus_ limits each object to one such line, shared with the failed-Inhibit message.
        saidNoBus_ = true;
        return;
    }
    if (active) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, "Inhibit");
        call << QString::fromLatin1(kAppId) << QStringLiteral("Taking funny pictures");
        const QDBusReply<uint> reply = bus_.call(call, QDBus::Block, callTimeoutMs);
        if (reply.isValid())
            cookie_ = reply.value();
        else if (!saidNoBus_) {
            logProblem(lcPlatform, "Idle timer: the screen saver cannot be held off (" + reply.error().message() + ")");
            saidNoBus_ = true;
        }
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, "UnInhibit");
    call << *cookie_;
    cookie_.reset();
    // Sent without waiting for a reply; the cookie is already dropped.
    bus_.call(call, QDBus::NoBlock);
}

} // namespace gurnbox
