#include "net_fetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace gaon {

QList<FetchResult> FetchAll(const QList<QUrl>& urls, int timeoutMs) {
    QList<FetchResult> results(urls.size());
    if (urls.isEmpty()) return results;
    QNetworkAccessManager manager;
    QEventLoop loop;
    int pending = 0;
    QList<QNetworkReply*> replies(urls.size(), nullptr);
    for (int i = 0; i < urls.size(); ++i) {
        if (!urls[i].isValid() || urls[i].scheme().isEmpty()) {
            results[i].error = QStringLiteral("주소가 올바르지 않습니다: %1").arg(urls[i].toString());
            continue;
        }
        QNetworkRequest request(urls[i]);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(timeoutMs);
        QNetworkReply* reply = manager.get(request);
        replies[i] = reply;
        ++pending;
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&, i, reply] {
            FetchResult& r = results[i];
            r.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const auto error = reply->error();
            const bool badStatus = r.httpStatus != 0 && (r.httpStatus < 200 || r.httpStatus > 299);
            if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
                r.error = QStringLiteral("서버의 응답 시간이 초과되었습니다.");
            } else if (badStatus) {
                r.error = QStringLiteral("서버가 오류를 알려 왔습니다. (HTTP %1)").arg(r.httpStatus);
            } else if (error != QNetworkReply::NoError) {
                r.error = QStringLiteral("서버에서 그림을 받을 수 없습니다. (%1)").arg(reply->errorString());
            } else {
                r.body = reply->readAll();
                r.ok = true;
            }
            replies[i] = nullptr;
            reply->deleteLater();
            if (--pending == 0) loop.quit();
        });
    }
    if (pending > 0) {
        // A stalled server: the transfer limit covers silence between bytes; this covers the whole.
        QTimer::singleShot(timeoutMs + 500, &loop, [&] {
            for (QNetworkReply* reply : replies)
                if (reply && reply->isRunning()) reply->abort();
        });
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return results;
}

}  // namespace gaon
