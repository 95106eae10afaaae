#include "net_fetch.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gaon {
namespace {

QString TooLarge(qint64 maxBytes) {
    return QStringLiteral("서버에서 받은 내용이 너무 큽니다. (%1 바이트 넘음)").arg(maxBytes);
}

// A local file, opened without blocking and checked on the open file itself, so the answer
// is about the file that is read and not about whatever the name pointed to a moment before.
FetchResult ReadLocalFile(const QString& path, qint64 maxBytes) {
    FetchResult r;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.error = QStringLiteral("파일을 열 수 없습니다: %1").arg(path);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.error = QStringLiteral("일반 파일이 아니어서 읽지 않습니다: %1").arg(path);
        return r;
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        r.error = TooLarge(maxBytes);
        return r;
    }
    QByteArray body(maxBytes + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (got < body.size()) {
        const ssize_t n = ::read(fd, body.data() + got, size_t(body.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            r.error = QStringLiteral("파일을 읽을 수 없습니다: %1").arg(path);
            return r;
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    if (got > maxBytes) {
        r.error = TooLarge(maxBytes);
        return r;
    }
    body.resize(got);
    r.body = body;
    r.ok = true;
    return r;
}

}  // namespace

QList<FetchResult> FetchAll(const QList<QUrl>& urls, int timeoutMs, qint64 maxBytes) {
    QList<FetchResult> results(urls.size());
    if (urls.isEmpty()) return results;
    QNetworkAccessManager manager;
    QEventLoop loop;
    int pending = 0;
    QList<QNetworkReply*> replies(urls.size(), nullptr);
    QList<bool> tooLarge(urls.size(), false);
    for (int i = 0; i < urls.size(); ++i) {
        if (!urls[i].isValid() || urls[i].scheme().isEmpty()) {
            results[i].error = QStringLiteral("주소가 올바르지 않습니다: %1").arg(urls[i].toString());
            continue;
        }
        if (urls[i].isLocalFile()) {
            results[i] = ReadLocalFile(urls[i].toLocalFile(), maxBytes);
            continue;
        }
        QNetworkRequest request(urls[i]);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(timeoutMs);
        QNetworkReply* reply = manager.get(request);
        replies[i] = reply;
        ++pending;
        // The body is taken as it arrives, so an endless or oversized answer is cut off at
        // the limit instead of being held whole.
        auto refuse = [&, i, reply] {
            tooLarge[i] = true;
            results[i].body.clear();
            reply->abort();
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&, i, reply, refuse] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (!tooLarge[i] && length.isValid() && length.toLongLong() > maxBytes) refuse();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&, i, reply, refuse] {
            if (tooLarge[i]) return;
            results[i].body += reply->read(maxBytes + 1 - results[i].body.size());
            if (results[i].body.size() > maxBytes) refuse();
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&, i, reply] {
            FetchResult& r = results[i];
            r.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const auto error = reply->error();
            const bool badStatus = r.httpStatus != 0 && (r.httpStatus < 200 || r.httpStatus > 299);
            if (!tooLarge[i] && error == QNetworkReply::NoError) {
                r.body += reply->read(maxBytes + 1 - r.body.size());
                if (r.body.size() > maxBytes) tooLarge[i] = true;
            }
            if (tooLarge[i]) {
                r.error = TooLarge(maxBytes);
            } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
                r.error = QStringLiteral("서버의 응답 시간이 초과되었습니다.");
            } else if (badStatus) {
                r.error = QStringLiteral("서버가 오류를 알려 왔습니다. (HTTP %1)").arg(r.httpStatus);
            } else if (error != QNetworkReply::NoError) {
                r.error = QStringLiteral("서버에서 그림을 받을 수 없습니다. (%1)").arg(reply->errorString());
            } else {
                r.ok = true;
            }
            if (!r.ok) r.body.clear();
            replies[i] = nullptr;
            reply->deleteLater();
            if (--pending == 0) loop.quit();
        });
    }
    if (pending > 0) {
        // A stalled or endless answer: the transfer limit covers silence between bytes; this
        // covers the whole.
        QTimer::singleShot(timeoutMs + 500, &loop, [&] {
            for (QNetworkReply* reply : replies)
                if (reply && reply->isRunning()) reply->abort();
        });
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return results;
}

}  // namespace gaon
