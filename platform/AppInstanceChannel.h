#pragma once
#include <QJsonObject>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include "platform/Outcome.h"

namespace gurnbox {

// Stands for the platform handing a running app what the user chose outside
// it (a tapped notification, a quick action): one app per data folder
// listens on a local socket there, and whoever has something for it sends
// one JSON line. Only this user can connect.
class AppInstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit AppInstanceChannel(QString socketPath = standardPath(), QObject* parent = nullptr);
    ~AppInstanceChannel() override;

    // The socket of the current data folder.
    static QString standardPath();

    // Starts listening; fails when another app already listens (see
    // otherAppListens) or the socket cannot be made. A socket left by a
    // crashed app is replaced; a live one is never touched.
    Outcome<void> listen();
    // After a failed listen: whether an app answers on the socket, so the
    // wish goes to it rather than to a second app.
    bool otherAppListens() const { return answeringApp_; }
    // Whether an app listens on socketPath.
    static bool appAnswers(const QString& socketPath = standardPath());

    // Hands a message to the app listening on socketPath; true once it has
    // taken it.
    static bool send(const QJsonObject& message, const QString& socketPath = standardPath(), int timeoutMs = 3000);

signals:
    void messageReceived(const QJsonObject& message);

private:
    void accept();

    QString socketPath_;
    QLocalServer server_;
    bool answeringApp_ = false;
};

} // namespace gurnbox
