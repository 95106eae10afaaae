#include "text_file.h"

#include "cp949.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace gaon::TextFile {
namespace {

constexpr qint64 kPiece = 64 * 1024;

}  // namespace

QList<QByteArray> ReadRawLines(QIODevice& device, int maxLines) {
    QList<QByteArray> lines;
    if (maxLines == 0) return lines;
    QByteArray current;
    QByteArray piece(kPiece, Qt::Uninitialized);
    bool afterCr = false;  // a LF right after a CR belongs to the same line end
    for (;;) {
        const qint64 got = device.read(piece.data(), kPiece);
        if (got <= 0) break;
        const char* p = piece.constData();
        qint64 start = 0;
        for (qint64 i = 0; i < got; ++i) {
            const char c = p[i];
            if (c == '\n' && afterCr) {
                afterCr = false;
                start = i + 1;
                continue;
            }
            afterCr = false;
            if (c != '\r' && c != '\n') continue;
            current.append(p + start, i - start);
            lines.append(current);
            current.clear();
            if (maxLines > 0 && lines.size() >= maxLines) return lines;
            afterCr = c == '\r';
            start = i + 1;
        }
        current.append(p + start, got - start);
    }
    if (!current.isEmpty()) lines.append(current);
    return lines;
}

QList<QByteArray> SplitLines(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return ReadRawLines(buffer);
}

QStringList ReadLines(QIODevice& device, int maxLines) {
    QStringList lines;
    for (const QByteArray& raw : ReadRawLines(device, maxLines)) lines.append(Cp949::Decode(raw));
    return lines;
}

std::optional<QStringList> ReadLines(const QString& path, int maxLines) {
    // A FIFO or a device would block the reader or never end.
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return ReadLines(file, maxLines);
}

Status WriteBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so a full disk shows in write() itself: a buffered write that fails only
    // at the final flush would still be committed over the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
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
