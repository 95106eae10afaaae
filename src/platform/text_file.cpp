#include "text_file.h"

#include "cp949.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <limits>
#include <system_error>

namespace gaon::TextFile {
namespace {

constexpr qint64 kPiece = 64 * 1024;
constexpr qint64 kNoLimit = std::numeric_limits<qint64>::max() - 1;

// The disk of the write seam: the room left (-1: no seam) and the folder it is mounted on.
struct SeamDisk {
    qint64 room = -1;
    QString folder;
};

SeamDisk& Seam() {
    static SeamDisk disk;
    return disk;
}

// The room the seam leaves for a file, or nothing when the file lies on the real disk.
qint64* RoomFor(const QFileDevice& file) {
    SeamDisk& disk = Seam();
    if (disk.room < 0) return nullptr;
    const QString folder = QFileInfo(file.fileName()).absolutePath();
    if (disk.folder.isEmpty() || folder == disk.folder || folder.startsWith(disk.folder + u'/')) return &disk.room;
    return nullptr;
}

QString PathAndWhy(const QString& path, const QString& why) { return QStringLiteral("%1: %2").arg(path, why); }

// Writes every byte to an open file; a full disk, real or the seam's, ends it with the
// system's reason.
Status WriteAll(QFileDevice& file, const QByteArray& bytes) {
    qint64* room = RoomFor(file);
    qint64 done = 0;
    while (done < bytes.size()) {
        qint64 piece = qMin(kPiece, bytes.size() - done);
        const bool diskFull = room && *room < piece;
        if (diskFull) piece = *room;
        const qint64 written = piece > 0 ? file.write(bytes.constData() + done, piece) : 0;
        if (written < 0) return Fail(file.errorString());
        if (room) *room -= written;
        done += written;
        if (diskFull) return Fail(QString::fromStdString(std::generic_category().message(ENOSPC)));
        if (written < piece) return Fail(file.errorString());
    }
    return {};
}

}  // namespace

LineLimits LineLimits::FirstLines(int count, qint64 maxLineBytes, qint64 maxBytes) {
    return LineLimits{count, true, maxBytes, maxLineBytes};
}

LineLimits LineLimits::WholeFile(int maxLines, qint64 maxLineBytes, qint64 maxBytes) {
    return LineLimits{maxLines, false, maxBytes, maxLineBytes};
}

ReadResult<QList<QByteArray>> ReadRawLines(QIODevice& device, const LineLimits& limits, const QString& path) {
    QList<QByteArray> lines;
    if (limits.firstLinesOnly && limits.maxLines == 0) return lines;
    const auto refusal = [&](ReadFault fault, qint64 limit) { return ReadError{fault, path, limit, {}}; };
    QByteArray current;
    QByteArray piece(kPiece, Qt::Uninitialized);
    qint64 consumed = 0;   // bytes of the device taken so far
    bool afterCr = false;  // a LF right after a CR belongs to the same line end
    for (;;) {
        // One byte past the limit is read, to tell a file that ends there from a longer one.
        const qint64 got = device.read(piece.data(), qMin(kPiece, limits.maxBytes + 1 - consumed));
        if (got < 0) return ReadError{ReadFault::Unreadable, path, 0, device.errorString()};
        if (got == 0) break;
        const qint64 usable = qMin(got, limits.maxBytes - consumed);
        consumed += got;
        const char* p = piece.constData();
        qint64 start = 0;
        for (qint64 i = 0; i < usable; ++i) {
            const char c = p[i];
            if (c == '\n' && afterCr) {
                afterCr = false;
                start = i + 1;
                continue;
            }
            afterCr = false;
            if (c != '\r' && c != '\n') continue;
            if (current.size() + (i - start) > limits.maxLineBytes)
                return refusal(ReadFault::LineTooLong, limits.maxLineBytes);
            current.append(p + start, i - start);
            lines.append(current);
            current.clear();
            if (lines.size() >= limits.maxLines) {
                if (limits.firstLinesOnly) return lines;
                if (lines.size() > limits.maxLines) return refusal(ReadFault::TooManyLines, limits.maxLines);
            }
            afterCr = c == '\r';
            start = i + 1;
        }
        if (current.size() + (usable - start) > limits.maxLineBytes)
            return refusal(ReadFault::LineTooLong, limits.maxLineBytes);
        current.append(p + start, usable - start);
        if (usable < got) return refusal(ReadFault::TooLarge, limits.maxBytes);
    }
    if (!current.isEmpty()) {
        lines.append(current);
        if (!limits.firstLinesOnly && lines.size() > limits.maxLines)
            return refusal(ReadFault::TooManyLines, limits.maxLines);
    }
    return lines;
}

QList<QByteArray> ReadRawLines(QIODevice& device, int maxLines) {
    const LineLimits unbounded = maxLines < 0
                                     ? LineLimits::WholeFile(std::numeric_limits<int>::max() - 1, kNoLimit, kNoLimit)
                                     : LineLimits::FirstLines(maxLines, kNoLimit, kNoLimit);
    return ReadRawLines(device, unbounded).value_or({});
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

ReadResult<QStringList> ReadLines(const QString& path, const LineLimits& limits) {
    QFile file;
    if (std::optional<ReadError> refused = OpenForReading(path, file)) return *refused;
    if (!limits.firstLinesOnly && file.size() > limits.maxBytes)
        return ReadError{ReadFault::TooLarge, path, limits.maxBytes, {}};
    ReadResult<QList<QByteArray>> raw = ReadRawLines(file, limits, path);
    if (!raw) return raw.error();
    QStringList lines;
    lines.reserve(raw->size());
    for (const QByteArray& line : *raw) lines.append(Cp949::Decode(line));
    return lines;
}

ReadResult<QStringList> ReadLines(const QString& path, int maxLines) {
    LineLimits limits;
    if (maxLines >= 0) {
        limits.maxLines = maxLines;
        limits.firstLinesOnly = true;
    }
    return ReadLines(path, limits);
}

void SetDiskRoomSeam(qint64 bytes, const QString& folder) {
    Seam() = SeamDisk{bytes, folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath()};
}

Status WriteBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so a full disk shows in write() itself: a buffered write that fails only
    // at the final flush would still be committed over the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Fail(PathAndWhy(path, file.errorString()));
    const Status written = WriteAll(file, bytes);
    if (!written || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString why = written ? file.errorString() : written.error();
        file.cancelWriting();
        return Fail(PathAndWhy(path, why));
    }
    if (!file.commit()) return Fail(PathAndWhy(path, file.errorString()));
    return {};
}

Status WriteBytesQuickly(const QString& path, const QByteArray& bytes) {
    // Beside the old file, on the same file system, so the new one takes its place by a rename.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open()) return Fail(PathAndWhy(path, file.errorString()));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    if (const Status written = WriteAll(file, bytes); !written) return Fail(PathAndWhy(path, written.error()));
    if (!file.flush()) return Fail(PathAndWhy(path, file.errorString()));
    file.close();
    // The old file goes first and the new one is renamed to a free name: renaming a file over
    // another makes the file system flush it to the disk there and then, which would cost
    // more than all the rest of the click. Only the rename itself lies between the two.
    const QFileInfo old(path);
    if ((old.exists() || old.isSymLink()) && !QFile::remove(path)) {
        return Fail(PathAndWhy(path, QStringLiteral("the old file cannot be removed")));
    }
    if (!file.rename(path)) return Fail(PathAndWhy(path, file.errorString()));
    file.setAutoRemove(false);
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
