#include "platform/AppInstanceChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include "platform/DataFolder.h"

namespace gurnbox {

namespace {
// Longer messages are not ours.
constexpr qint64 maximumMessageBytes = 64 * 1024;
// A Unix socket path must fit in sun_path (108 bytes with its end).
constexpr int maximumSocketPathBytes = 100;
// How long a start waits for another that is claiming the socket.
constexpr int claimTimeoutMs = 5000;
} // namespace

AppInstanceChannel::AppInstanceChannel(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath))
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &AppInstanceChannel::accept);
}

AppInstanceChannel::~AppInstanceChannel()
{
    server_.close();
}

QString AppInstanceChannel::standardPath()
{
    const QString inData = DataFolder::filePath("gurnbox-app.socket");
    if (inData.toLocal8Bit().size() <= maximumSocketPathBytes)
        return inData;
    // A data folder too deep for a socket: one per folder in the runtime folder.
    const QByteArray key =
        QCryptographicHash::hash(DataFolder::path().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return QDir(runtime).filePath("gurnbox-app-" + QString::fromLatin1(key) + ".socket");
}

Outcome<void> AppInstanceChannel::listen()
{
    // Two starts at once must not both find the place free.
    QLockFile claim(socketPath_ + QStringLiteral(".lock"));
    claim.tryLock(claimTimeoutMs);
    if (QFileInfo::exists(socketPath_)) {
        // Qt makes a socket with access options beside the path and renames it
        // into place, over whatever is there: a running app would lose its
        // socket. So ask first; only a socket nobody answers is stale.
        if (appAnswers(socketPath_)) {
            answeringApp_ = true;
            return Failure(QStringLiteral("another Gurnbox app is running on this data folder"));
        }
        QLocalServer::removeServer(socketPath_);
    }
    if (server_.listen(socketPath_))
        return {};
    return Failure(server_.errorString());
}

bool AppInstanceChannel::appAnswers(const QString& socketPath)
{
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    // A listening socket is taken by the system at once, however busy its app.
    return probe.waitForConnected(500);
}

void AppInstanceChannel::accept()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > maximumMessageBytes)
                    socket->abort();
                return;
            }
            const QJsonDocument document = QJsonDocument::fromJson(socket->readLine(maximumMessageBytes));
            socket->write(document.isObject() ? "ok\n" : "bad\n");
            socket->flush();
            socket->disconnectFromServer();
            if (document.isObject())
                emit messageReceived(document.object());
        });
    }
}

bool AppInstanceChannel::send(const QJsonObject& message, const QString& socketPath, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    return socket.readLine().trimmed() == "ok";
}

} // namespace gurnbox
