#pragma once
// Downloads of whole responses with a time limit: what the classic Internet transfer control
// gave the program, the bytes of an address once the transfer has ended.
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
// has passed (each one then fails). User input is held back meanwhile.
QList<FetchResult> FetchAll(const QList<QUrl>& urls, int timeoutMs);

}  // namespace gaon
