/*
 * Answers HTTP requests on the loopback address from a table of prepared replies. Each accepted
 * connection gathers bytes until its request header is complete, then the decoded path is recorded
 * and looked up. A plain reply goes out at once and closes, a stalled one leaves the client
 * waiting, and one with junk is fed out piece by piece as the socket drains.
 */
#include "http_server.h"

#include <QTcpSocket>
#include <QUrl>

namespace gaontest {

HttpServer::HttpServer() {
    // Port 0 lets the system pick a free port, so test programs running side by side do not
    // collide.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &HttpServer::onConnection);
}

QString HttpServer::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

void HttpServer::onConnection() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections;
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // A request may arrive in several pieces; nothing is parsed until the blank line that
            // ends the header is there.
            if (!buffer->contains("\r\n\r\n")) return;
            // "GET /a%20b HTTP/1.1" splits into three parts, and the middle one is recorded as "/a
            // b".
            const QList<QByteArray> first = buffer->left(buffer->indexOf("\r\n")).split(' ');
            const QString path = first.size() > 1 ? QUrl::fromPercentEncoding(first[1]) : QString();
            requested.append(path);
            const Reply reply = replies_.value(path, Reply{404, "not found", false});
            if (reply.stall) return;
            if (reply.junkAfter > 0) {
                Stream(socket, reply);
                return;
            }
            QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nContent-Length: " +
                             QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
            socket->write(out);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HttpServer::Stream(QTcpSocket* socket, const Reply& reply) {
    socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nConnection: close\r\n\r\n" + reply.body);
    auto left = std::make_shared<qint64>(reply.junkAfter);
    const QByteArray junk(64 * 1024, 'j');
    // Writes only as fast as the client reads, so the server itself holds little.
    auto more = [this, socket, left, junk] {
        // At most four pieces (256 KiB) wait in the socket before another is added. A junkAfter of
        // 100000 goes out as 65536 and then 34464 bytes.
        while (*left > 0 && socket->bytesToWrite() < 4 * junk.size() &&
               socket->state() == QAbstractSocket::ConnectedState) {
            const qint64 n = std::min<qint64>(*left, junk.size());
            socket->write(junk.constData(), n);
            *left -= n;
            junkSent += n;
        }
        if (*left == 0 && socket->bytesToWrite() == 0) socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

}  // namespace gaontest
