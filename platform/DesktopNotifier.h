#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QString>

#include "platform/Outcome.h"

namespace gurnbox {

// What the notification server shows: a title, a body, our category and the
// label of the action a click on the notification runs.
struct DesktopNotification {
    QString title;
    QString body;
    QString category;
    QString defaultActionLabel;
};

// Stands for the phone's user-notification centre delivering a notification
// and its tap: the freedesktop notification server on the session bus
// (org.freedesktop.Notifications). A click arrives as actionInvoked, and a
// notification that goes away as closed.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    bool busConnected() const { return bus_.isConnected(); }
    // Why there is no bus (empty when there is one).
    QString busProblem() const;
    // Is there a notification server on the bus, running or startable? This
    // is the desktop's answer to "may the app notify?".
    bool serverAvailable() const;

    // Posts a notification; the server's id.
    Outcome<uint> notify(const DesktopNotification& notification);
    // Takes a posted notification away.
    bool close(uint id);

signals:
    void actionInvoked(uint id, const QString& actionKey);
    void closed(uint id, uint reason);

private slots:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    QDBusConnection bus_;
};

} // namespace gurnbox
