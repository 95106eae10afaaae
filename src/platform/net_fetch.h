#pragma once
// Downloads of whole responses with a time limit: what the Internet transfer control's
// OpenURL gave the program, the bytes of an address once the transfer has ended.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace gaon {

struct FetchResult {
    bool ok = false;
    QByteArray body;
    int httpStatus = 0;  // 0 for addresses that are not http(s)
    QString error;       // why it failed, for the user
};

// Fetches every address at the same time and returns when all have ended or the time limit
// has passed (each one then fails). An answer longer than maxBytes fails as soon as it is
// known to be, and no more of it is read. A "file:" address is read only when it names a
// regular file, so a pipe or a device cannot block the caller. User input is held back
// meanwhile.
QList<FetchResult> FetchAll(const QList<QUrl>& urls, int timeoutMs, qint64 maxBytes);

}  // namespace gaon
