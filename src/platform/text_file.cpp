#include "text_file.h"

#include "cp949.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace gaon::TextFile {

QList<QByteArray> SplitLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (bytes[i] != '\r') continue;
        lines.append(bytes.mid(start, i - start));
        if (i + 1 < n && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(bytes.mid(start));
    return lines;
}

std::optional<QStringList> ReadLines(const QString& path, int maxLines) {
    QFileInfo info(path);
    if (!info.isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    QStringList lines;
    for (const QByteArray& raw : SplitLines(bytes)) {
        if (maxLines >= 0 && lines.size() >= maxLines) break;
        lines.append(Cp949::Decode(raw));
    }
    return lines;
}

Status WriteBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return Fail(QStringLiteral("%1: %2").arg(path, why));
    }
    if (!file.commit()) return Fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return {};
}

Status WriteLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        const std::optional<QByteArray> encoded = Cp949::Encode(line);
        if (!encoded)
            return Fail(QStringLiteral("\"%1\": code page 949 has no code for a character of this text")
                            .arg(line));
        bytes += *encoded;
        bytes += "\r\n";
    }
    return WriteBytes(path, bytes);
}

}  // namespace gaon::TextFile
