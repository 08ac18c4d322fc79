#pragma once
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <sys/socket.h>

namespace gurnbox::test {

// A tiny HTTP/1.1 server on 127.0.0.1 for service tests: it keeps the raw
// bytes of every complete request and answers each with the canned reply,
// or holds the connection open without answering.
class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        bool hold = false;       // never answer
        QByteArray headers = {}; // extra header lines, each ending in CRLF
        bool reset = false;      // drop the connection (TCP reset) instead of answering
        bool endless = false;    // a body that goes on until the client leaves
    };

    LoopbackHttpServer()
    {
        server_.listen(QHostAddress::LocalHost);
        connect();
    }

    quint16 port() const { return server_.serverPort(); }
    QString root() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }
    void setReply(Reply reply) { reply_ = std::move(reply); }
    const QList<QByteArray>& requests() const { return requests_; }
    // Head (request line and header lines) and body of a recorded request.
    static QByteArray head(const QByteArray& request) { return request.left(request.indexOf("\r\n\r\n")); }
    static QByteArray body(const QByteArray& request) { return request.mid(request.indexOf("\r\n\r\n") + 4); }

private:
    void connect()
    {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    const qsizetype end = buffer->indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    qsizetype length = 0;
                    for (const QByteArray& line : buffer->left(end).split('\n'))
                        if (line.toLower().startsWith("content-length:"))
                            length = line.mid(15).trimmed().toLongLong();
                    if (buffer->size() < end + 4 + length)
                        return;
                    requests_.append(*buffer);
                    buffer->clear();
                    if (reply_.hold)
                        return;
                    if (reply_.reset) {
                        // Lingering for no time turns the close into a reset.
                        const linger off{1, 0};
                        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &off, sizeof off);
                        socket->abort();
                        return;
                    }
                    if (reply_.endless) {
                        socket->write("HTTP/1.1 200 Canned\r\nContent-Type: application/json\r\n"
                                      "Connection: close\r\n\r\n{\"data\":[{\"b64_json\":\"");
                        const QByteArray chunk(1 << 20, 'A');
                        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket, chunk] {
                            if (socket->bytesToWrite() < chunk.size())
                                socket->write(chunk);
                        });
                        socket->write(chunk);
                        return;
                    }
                    socket->write("HTTP/1.1 " + QByteArray::number(reply_.status) +
                                  " Canned\r\n"
                                  "Content-Type: application/json\r\nConnection: close\r\n" +
                                  reply_.headers + "Content-Length: " + QByteArray::number(reply_.body.size()) +
                                  "\r\n\r\n" + reply_.body);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QTcpServer server_;
    Reply reply_;
    QList<QByteArray> requests_;
};

} // namespace gurnbox::test
