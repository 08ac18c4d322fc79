#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/Outcome.h"

namespace gurnbox {

// A notification waiting for its calendar trigger: every day at hour:minute.
struct NotificationRequest {
    QString identifier;
    QString category;
    QString title;
    QString body;
    int hour = 0;
    int minute = 0;
    bool repeats = true;
};

// A notification the notification server is showing (or showed).
struct DeliveredNotification {
    QString identifier;
    QString category;
    uint serverId = 0;
    QDateTime date;
};

// Stands for the notification centre's lists of pending requests and
// delivered notifications: one JSON file in the data folder
// ("notifications.json"), written whole, so the app, the command line and the
// desktop timer's runs all see the same lists.
class NotificationRequests {
public:
    explicit NotificationRequests(QString filePath);
    // The file in the current data folder.
    static QString standardPath();

    std::vector<NotificationRequest> pending() const;
    std::vector<DeliveredNotification> delivered() const;

    // Adds a request (replacing one with the same identifier); fails when the
    // file cannot be written.
    Outcome<void> add(const NotificationRequest& request);
    Outcome<void> removePending(const QStringList& identifiers);
    Outcome<void> recordDelivered(const DeliveredNotification& notification);
    // Drops the delivered records with these identifiers and returns them
    // (so their notifications can be taken off the screen).
    std::vector<DeliveredNotification> removeDelivered(const QStringList& identifiers);

    QString filePath() const { return filePath_; }

private:
    struct Lists {
        std::vector<NotificationRequest> pending;
        std::vector<DeliveredNotification> delivered;
        // What the file holds when it is no notification list: kept in a
        // copy of its own before anything is written over it.
        std::optional<QByteArray> unreadable;
        // Why the file may not be written over (it could not be opened: a
        // FIFO, a folder); the file is left as it is.
        std::optional<QString> untouchable;
    };
    Lists read() const;
    Outcome<void> write(const Lists& lists) const;

    QString filePath_;
};

} // namespace gurnbox
