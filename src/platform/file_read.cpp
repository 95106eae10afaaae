/*
 * Opens and reads files under one rule: regular files only, within a byte limit, with each failure
 * returned as a ReadError that Describe turns into a message. ReadFileBytes builds on
 * OpenForReading, which judges the opened descriptor, while CheckBeforeOpening and FileIsMissing
 * ask about a path without opening it. System error numbers pass through SystemRefusal, which
 * separates an absent file from one that cannot be read.
 */
#include "file_read.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gaon {
namespace {

constexpr qint64 kPiece = 64 * 1024;

QString SystemWords(int error) { return QString::fromStdString(std::generic_category().message(error)); }

ReadError Refusal(ReadFault fault, const QString& path, qint64 limit = 0) { return ReadError{fault, path, limit, {}}; }

// ENOTDIR counts as missing too: for "a/b" where "a" is a plain file, nothing can exist under that
// name.
ReadError SystemRefusal(int error, const QString& path) {
    if (error == ENOENT || error == ENOTDIR) return Refusal(ReadFault::Missing, path);
    return ReadError{ReadFault::Unreadable, path, 0, SystemWords(error)};
}

}  // namespace

QString SizeText(qint64 bytes) {
    // A larger unit is used only when it divides evenly, so no message rounds a limit: 65536 gives
    // "64 KB", but 1536 stays "1536 바이트".
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return QStringLiteral("%1 MB").arg(bytes / (1024 * 1024));
    if (bytes >= 1024 && bytes % 1024 == 0) return QStringLiteral("%1 KB").arg(bytes / 1024);
    return QStringLiteral("%1 바이트").arg(bytes);
}

QString ReadError::Describe() const {
    QString what;
    switch (fault) {
    case ReadFault::Missing: what = QStringLiteral("파일이 없습니다."); break;
    case ReadFault::NotRegularFile: what = QStringLiteral("일반 파일이 아니어서 읽지 않습니다."); break;
    case ReadFault::TooLarge:
        what = QStringLiteral("파일이 너무 큽니다. (%1까지 읽습니다)").arg(SizeText(limit));
        break;
    case ReadFault::LineTooLong:
        what = QStringLiteral("한 줄이 너무 깁니다. (한 줄에 %1까지 읽습니다)").arg(SizeText(limit));
        break;
    // Here the limit counts lines, so it is printed as it stands and not through SizeText.
    case ReadFault::TooManyLines: what = QStringLiteral("줄이 너무 많습니다. (%1줄까지 읽습니다)").arg(limit); break;
    case ReadFault::Damaged: what = QStringLiteral("파일이 손상되었습니다."); break;
    case ReadFault::OtherNames: what = QStringLiteral("하드 링크여서 읽지 않습니다."); break;
    case ReadFault::Unreadable:
        what = detail.isEmpty() ? QStringLiteral("파일을 읽을 수 없습니다.")
                                : QStringLiteral("파일을 읽을 수 없습니다. (%1)").arg(detail);
        break;
    }
    return path.isEmpty() ? what : what + u' ' + QDir::toNativeSeparators(path);
}

std::optional<ReadError> OpenForReading(const QString& path, QFile& file, FileNames names) {
    if (path.isEmpty()) return Refusal(ReadFault::Missing, path);
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return SystemRefusal(errno, path);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first, since close() may overwrite errno.
        const int error = errno;
        ::close(fd);
        return SystemRefusal(error, path);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Refusal(ReadFault::NotRegularFile, path);
    }
    if (names == FileNames::OneOnly && st.st_nlink > 1) {
        ::close(fd);
        return Refusal(ReadFault::OtherNames, path);
    }
    // Once this succeeds, the QFile owns the descriptor and closes it; on every earlier way out it
    // must be closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ReadError{ReadFault::Unreadable, path, 0, file.errorString()};
    }
    return std::nullopt;
}

ReadResult<QByteArray> ReadFileBytes(const QString& path, qint64 maxBytes, FileNames names) {
    QFile file;
    if (std::optional<ReadError> refused = OpenForReading(path, file, names)) return *refused;
    // A file that reports size 0 passes here whatever it holds, so the loop below checks the limit
    // again.
    if (file.size() > maxBytes) return Refusal(ReadFault::TooLarge, path, maxBytes);
    // Room for the size the file had and one byte more, so a file that grew shows at once;
    // a file that tells no size (as some system files do) is read a piece at a time.
    QByteArray bytes(qMin(file.size(), maxBytes) + 1, Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        // A full buffer means there may be more. With a limit of 1000 and a reported size of 100,
        // the buffer starts at 101 bytes; if all 101 fill, it grows to 1001, and filling that
        // proves the file too long.
        if (got == bytes.size()) {
            if (got > maxBytes) return Refusal(ReadFault::TooLarge, path, maxBytes);
            bytes.resize(qMin(got + kPiece, maxBytes + 1));
        }
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        // Bytes already read are dropped, so a partial file is never returned as a whole one.
        if (n < 0) return ReadError{ReadFault::Unreadable, path, 0, file.errorString()};
        if (n == 0) break;
        got += n;
    }
    if (got > maxBytes) return Refusal(ReadFault::TooLarge, path, maxBytes);
    bytes.resize(got);
    return bytes;
}

std::optional<ReadError> CheckBeforeOpening(const QString& path, qint64 maxBytes) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return std::nullopt;
        return SystemRefusal(error, path);
    }
    if (!S_ISREG(st.st_mode)) return Refusal(ReadFault::NotRegularFile, path);
    // A negative maxBytes skips the size check.
    if (maxBytes >= 0 && st.st_size > maxBytes) return Refusal(ReadFault::TooLarge, path, maxBytes);
    return std::nullopt;
}

bool FileIsMissing(const QString& path) {
    struct stat st {};
    // stat() looks and never opens, so it cannot wait on a pipe.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) return false;
    // Other failures, such as a folder that may not be searched, answer false, leaving the later
    // read to report them.
    return errno == ENOENT || errno == ENOTDIR;
}

}  // namespace gaon
