#pragma once
// A small HTTP server on 127.0.0.1 for the download tests, and the web a page must not reach:
// each path answers with a status and a body, or stalls without answering.
#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

namespace gaontest {

class HttpServer : public QObject {
    Q_OBJECT
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        bool stall = false;  // accept the request and never answer
        // Bytes of junk streamed after the body, without a length in the header, for as long
        // as the client keeps reading (an endless answer is a very large number here).
        qint64 junkAfter = 0;
    };

    HttpServer();
    bool ok() const { return server_.isListening(); }
    QString base() const;  // "http://127.0.0.1:<port>"
    void set(const QString& path, const Reply& reply) { replies_.insert(path, reply); }
    void close() { server_.close(); }
    // Decoded paths in the order they were asked for.
    QStringList requested;
    // Connections accepted, a request sent on them or not (an opened but silent connection
    // already tells the server someone is there).
    int connections = 0;
    // Bytes of junk written after the bodies, in all: a client that cuts an endless answer
    // off lets little of it go out.
    qint64 junkSent = 0;

private:
    void onConnection();
    void Stream(QTcpSocket* socket, const Reply& reply);
    QTcpServer server_;
    QHash<QString, Reply> replies_;
};

}  // namespace gaontest
