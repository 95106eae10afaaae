/*
 * Downloads several addresses side by side behind one blocking call. Each address keeps its index
 * through the results, the replies and the too-large marks. Unusable addresses and local files are
 * settled in the starting loop; the others start a request whose signals fill their result. A
 * nested event loop then runs until the last finished signal brings the pending count to zero.
 * Limits met during a transfer abort the reply, so these requests too end in the finished handler.
 */
#include "net_fetch.h"

#include "file_read.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace gaon {
namespace {

QString TooLarge(qint64 maxBytes) {
    return QStringLiteral("서버에서 받은 내용이 너무 큽니다. (%1 바이트 넘음)").arg(maxBytes);
}

// A local file, read by the platform's rule: a pipe or a device cannot block the caller.
FetchResult ReadLocalFile(const QString& path, qint64 maxBytes) {
    FetchResult r;
    ReadResult<QByteArray> bytes = ReadFileBytes(path, maxBytes);
    if (!bytes) {
        r.error = bytes.error().fault == ReadFault::TooLarge ? TooLarge(maxBytes) : bytes.error().Describe();
        return r;
    }
    r.body = std::move(bytes).value();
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
    // A null entry has no request running: it was settled at once or has already finished.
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
        // Redirects are followed, but not from https down to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(timeoutMs);
        QNetworkReply* reply = manager.get(request);
        replies[i] = reply;
        ++pending;
        // The body is taken as it arrives, so an endless or oversized answer is cut off at
        // the limit instead of being held whole.
        auto refuse = [&, i, reply] {
            // The mark comes before the abort, because aborting finishes the reply as cancelled,
            // and the finished handler must already know that size was the reason.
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
            // One byte past the limit is enough to prove excess: with a limit of 100 and 60 bytes
            // held, at most 41 are read, and a body of 101 is refused.
            results[i].body += reply->read(maxBytes + 1 - results[i].body.size());
            if (results[i].body.size() > maxBytes) refuse();
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&, i, reply] {
            FetchResult& r = results[i];
            r.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const auto error = reply->error();
            const bool badStatus = r.httpStatus != 0 && (r.httpStatus < 200 || r.httpStatus > 299);
            if (!tooLarge[i] && error == QNetworkReply::NoError) {
                // Takes what arrived after the last readyRead. The reply has already ended, so an
                // excess is only marked here, with nothing left to abort.
                r.body += reply->read(maxBytes + 1 - r.body.size());
                if (r.body.size() > maxBytes) tooLarge[i] = true;
            }
            // Size is tested first, since a refused reply also reports a cancelled operation and
            // would otherwise be called a timeout.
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
            // Cleared so that the overall timer skips this reply; deletion is deferred because the
            // reply is still emitting its signal.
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
