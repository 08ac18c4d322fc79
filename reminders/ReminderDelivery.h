#pragma once
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

#include "platform/Outcome.h"

namespace gurnbox {

class DesktopNotifier;
class NotificationRequests;

// What the desktop timer runs at 19:00 (`gurnbox reminder fire`): shows the
// pending reminder on the notification server and waits while it is shown.
// A click opens the booth: a running app of the same data folder is told
// through its channel, otherwise `gurnbox-app --booth` is started.
class ReminderDelivery : public QObject {
    Q_OBJECT
public:
    // `appProgram` is the gurnbox-app to start when none runs.
    ReminderDelivery(NotificationRequests& requests, DesktopNotifier& notifier, QString appProgram,
                     QObject* parent = nullptr);

    // Posts the reminder; fails when there is no pending reminder or the
    // server cannot be reached.
    Outcome<void> deliver();
    // How long to wait for a click when the server never closes the
    // notification (shorter than a day, so the next day's run is not held up).
    void setMaximumWait(int milliseconds) { maximumWaitMs_ = milliseconds; }

    // How the booth was opened after a click: "running app" or "started app".
    QString boothOpenedThrough() const { return openedThrough_; }

signals:
    // The notification is gone: clicked, closed, or waited for long enough.
    void finished();

private:
    void onAction(uint id, const QString& actionKey);
    void onClosed(uint id);
    void openBooth();
    void finish();

    NotificationRequests& requests_;
    DesktopNotifier& notifier_;
    QString appProgram_;
    QString identifier_;
    QString category_;
    std::optional<uint> serverId_;
    int maximumWaitMs_ = 12 * 60 * 60 * 1000;
    QTimer wait_;
    QString openedThrough_;
    bool finished_ = false;
};

} // namespace gurnbox
