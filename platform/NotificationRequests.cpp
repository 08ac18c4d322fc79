/*
 * Keeps pending notification requests and delivered-notification records in one JSON object with
 * "pending" and "delivered" arrays. Each change reads the whole file through read, edits the lists
 * in memory and hands them to write, which replaces the file atomically. read splits a bad file
 * into two cases. If the file cannot be opened, it is left alone and every write fails. If it
 * opens but is no notification list, the next write copies it aside before writing over it.
 */
#include "platform/NotificationRequests.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/UnreadableCopy.h"

namespace gurnbox {

namespace {

QJsonObject toJson(const NotificationRequest& r)
{
    return QJsonObject{{"id", r.identifier}, {"category", r.category}, {"title", r.title},    {"body", r.body},
                       {"hour", r.hour},     {"minute", r.minute},     {"repeats", r.repeats}};
}

// A missing field reads as empty text or 0, except repeats, which reads as true to match the
// struct's default.
NotificationRequest requestFrom(const QJsonObject& o)
{
    return NotificationRequest{o.value("id").toString(),       o.value("category").toString(),
                               o.value("title").toString(),    o.value("body").toString(),
                               o.value("hour").toInt(),        o.value("minute").toInt(),
                               o.value("repeats").toBool(true)};
}

QJsonObject toJson(const DeliveredNotification& d)
{
    return QJsonObject{{"id", d.identifier},
                       {"category", d.category},
                       {"serverId", qint64(d.serverId)},
                       {"date", d.date.toString(Qt::ISODate)}};
}

// serverId is written as qint64 and read back through toInteger cast to uint. A date that does not
// parse gives an invalid QDateTime, not a failure.
DeliveredNotification deliveredFrom(const QJsonObject& o)
{
    return DeliveredNotification{o.value("id").toString(), o.value("category").toString(),
                                 uint(o.value("serverId").toInteger()),
                                 QDateTime::fromString(o.value("date").toString(), Qt::ISODate)};
}

} // namespace

NotificationRequests::NotificationRequests(QString filePath) : filePath_(std::move(filePath)) {}

QString NotificationRequests::standardPath()
{
    return DataFolder::filePath("notifications.json");
}

NotificationRequests::Lists NotificationRequests::read() const
{
    Lists lists;
    // A missing file reads as two empty lists; the next write creates it.
    if (!QFileInfo::exists(filePath_))
        return lists;
    // Without waiting on a FIFO planted under the name.
    const Outcome<QByteArray> bytes = readRegularFile(filePath_);
    // The lists stay empty, and untouchable makes any write from them fail with this same message.
    if (!bytes) {
        logProblem(lcPlatform, "Notifications: " + bytes.error());
        lists.untouchable = bytes.error();
        return lists;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
    // A NUL byte also counts as unreadable, since the JSON reader may stop there and leave the
    // rest unseen. The raw bytes travel in unreadable so that write can keep them.
    if (!document.isObject() || bytes->contains('\0')) {
        logProblem(lcPlatform, "Notifications: " + filePath_ + " is not a notification list; starting from none");
        lists.unreadable = *bytes;
        return lists;
    }
    for (const auto& value : document.object().value("pending").toArray())
        lists.pending.push_back(requestFrom(value.toObject()));
    for (const auto& value : document.object().value("delivered").toArray())
        lists.delivered.push_back(deliveredFrom(value.toObject()));
    return lists;
}

Outcome<void> NotificationRequests::write(const Lists& lists) const
{
    if (lists.untouchable)
        return Failure(*lists.untouchable);
    // If the copy cannot be made, nothing is written and the file keeps its contents.
    if (lists.unreadable) {
        const QFileInfo info(filePath_);
        const Outcome<QString> copy = keepUnreadableCopy(info.absolutePath(), info.fileName(), *lists.unreadable);
        if (!copy)
            return Failure(
                QStringLiteral("%1 cannot be read and could not be kept aside: %2").arg(filePath_, copy.error()));
        logProblem(lcPlatform, QStringLiteral("Notifications unreadable, kept a copy at %1").arg(*copy));
    }
    QJsonArray pending;
    for (const auto& request : lists.pending)
        pending.append(toJson(request));
    QJsonArray delivered;
    for (const auto& notification : lists.delivered)
        delivered.append(toJson(notification));
    const QJsonDocument document(QJsonObject{{"pending", pending}, {"delivered", delivered}});
    return writeFileAtomically(filePath_, document.toJson());
}

std::vector<NotificationRequest> NotificationRequests::pending() const
{
    return read().pending;
}

std::vector<DeliveredNotification> NotificationRequests::delivered() const
{
    return read().delivered;
}

Outcome<void> NotificationRequests::add(const NotificationRequest& request)
{
    Lists lists = read();
    // Replacing by identifier keeps identifiers unique in pending, and a replaced request moves to
    // the end of the list.
    std::erase_if(lists.pending, [&](const auto& r) { return r.identifier == request.identifier; });
    lists.pending.push_back(request);
    return write(lists);
}

Outcome<void> NotificationRequests::removePending(const QStringList& identifiers)
{
    Lists lists = read();
    // Identifiers that match nothing are ignored, yet the file is still rewritten.
    std::erase_if(lists.pending, [&](const auto& r) { return identifiers.contains(r.identifier); });
    return write(lists);
}

Outcome<void> NotificationRequests::recordDelivered(const DeliveredNotification& notification)
{
    Lists lists = read();
    // As in add, there is one record per identifier, with the newest at the end.
    std::erase_if(lists.delivered, [&](const auto& d) { return d.identifier == notification.identifier; });
    lists.delivered.push_back(notification);
    return write(lists);
}

std::vector<DeliveredNotification> NotificationRequests::removeDelivered(const QStringList& identifiers)
{
    Lists lists = read();
    std::vector<DeliveredNotification> removed;
    for (const auto& d : lists.delivered)
        if (identifiers.contains(d.identifier))
            removed.push_back(d);
    // When nothing matches, the file is not written, so an unreadable file is not copied aside for
    // a call that changes nothing.
    if (removed.empty())
        return removed;
    std::erase_if(lists.delivered, [&](const auto& d) { return identifiers.contains(d.identifier); });
    // A record left behind only has its notification closed once more later.
    (void)write(lists);
    return removed;
}

} // namespace gurnbox
