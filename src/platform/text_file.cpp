#include "text_file.h"

#include "cp949.h"
#include "paths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The room the seam leaves for a file written in the place of `path`, or nothing when it lies
// on the real disk.
qint64* RoomFor(const QString& path) {
    SeamDisk& disk = Seam();
    if (disk.room < 0) return nullptr;
    const QString folder = QFileInfo(path).absolutePath();
    if (disk.folder.isEmpty() || folder == disk.folder || folder.startsWith(disk.folder + u'/')) return &disk.room;
    return nullptr;
}

QString PathAndWhy(const QString& path, const QString& why) { return QStringLiteral("%1: %2").arg(path, why); }

QString SystemWords(int error) { return QString::fromStdString(std::generic_category().message(error)); }

// Writes every byte to an open file that will take the place of `path`; a full disk, real or
// the seam's, ends it with the system's reason.
Status WriteAll(QFileDevice& file, const QByteArray& bytes, const QString& path) {
    qint64* room = RoomFor(path);
    qint64 done = 0;
    while (done < bytes.size()) {
        qint64 piece = qMin(kPiece, bytes.size() - done);
        const bool diskFull = room && *room < piece;
        if (diskFull) piece = *room;
        const qint64 written = piece > 0 ? file.write(bytes.constData() + done, piece) : 0;
        if (written < 0) return Fail(file.errorString());
        if (room) *room -= written;
        done += written;
        if (diskFull) return Fail(SystemWords(ENOSPC));
        if (written < piece) return Fail(file.errorString());
    }
    return {};
}

enum class Durability { OnDisk, Later };

// Writes the bytes to a new file beside `path`, on the same file system, so that it can take
// the name by a rename; its name, or the reason when it could not be written whole, in which
// case nothing is left behind. The file is made under a name nothing held (O_EXCL), so no
// link or pipe lying in wait is ever written through. `mode`: the permissions to give it, or
// none for those the user's file mask leaves.
Result<QString> WriteBeside(const QString& path, const QByteArray& bytes, std::optional<mode_t> mode,
                            Durability durability) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        QString suffix(6, u'x');
        for (QChar& c : suffix)
            c = QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
        name = path + u'.' + suffix;
        fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return Fail(SystemWords(errno));
    }
    if (fd < 0) return Fail(SystemWords(EEXIST));
    const QByteArray encoded = QFile::encodeName(name);
    const auto discard = [&](const QString& why) {
        ::unlink(encoded.constData());
        return Fail(why);
    };
    if (mode && ::fchmod(fd, *mode) != 0) {
        const int error = errno;
        ::close(fd);
        return discard(SystemWords(error));
    }
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return discard(file.errorString());
    }
    if (const Status written = WriteAll(file, bytes, path); !written) return discard(written.error());
    // Every byte on the disk before the name moves: a crash then leaves the old file or the
    // new one, never a short one.
    if (durability == Durability::OnDisk && ::fsync(fd) != 0) return discard(SystemWords(errno));
    file.close();
    return name;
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

namespace {

// Whether a name under the program folder really lies outside it: its folder, or with
// `fileItself` the file when it is there, with every link resolved, against the program
// folder's own real path. A data folder replaced by a link to another place lies outside,
// while a program folder that is itself reached through a link is inside, since both sides
// are compared resolved. A place that is not there is left to the write or the open, which
// says so itself; a name outside the program folder is not its concern.
bool LeadsOutsideProgramFolder(const QString& path, bool fileItself) {
    const QString root = QDir::cleanPath(QFileInfo(ProgramFolder()).absoluteFilePath());
    const QString name = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!name.startsWith(root + u'/')) return false;
    struct stat st {};
    const bool useFile = fileItself && ::lstat(QFile::encodeName(name).constData(), &st) == 0;
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    const QString real = QFileInfo(useFile ? name : QFileInfo(name).absolutePath()).canonicalFilePath();
    if (realRoot.isEmpty() || real.isEmpty()) return false;
    return real != realRoot && !real.startsWith(realRoot + u'/');
}

// Why a file meant for the program folder would land outside it, if so.
std::optional<QString> RefusalOutsideProgramFolder(const QString& path) {
    if (!LeadsOutsideProgramFolder(path, false)) return std::nullopt;
    return QStringLiteral("폴더가 프로그램 폴더 밖에 있어서 쓰지 않습니다.");
}

// What the name holds now, looked at without following a link (nothing: no file there, or
// one the write itself will say it cannot reach); why it may not be written, if so.
std::optional<QString> RefusalToWrite(const QString& path, std::optional<struct stat>& found) {
    struct stat st {};
    found.reset();
    if (std::optional<QString> outside = RefusalOutsideProgramFolder(path)) return outside;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    found = st;
    if (S_ISLNK(st.st_mode)) return QStringLiteral("심볼릭 링크여서 쓰지 않습니다.");
    if (!S_ISREG(st.st_mode)) return QStringLiteral("일반 파일이 아니어서 쓰지 않습니다.");
    return std::nullopt;
}

}  // namespace

std::optional<QString> CheckBeforeWriting(const QString& path) {
    std::optional<struct stat> found;
    return RefusalToWrite(path, found);
}

std::optional<QString> CheckInsideProgramFolder(const QString& path) {
    if (!LeadsOutsideProgramFolder(path, true)) return std::nullopt;
    return QStringLiteral("프로그램 폴더 밖에 있어서 열지 않습니다.");
}

Status WriteBytes(const QString& path, const QByteArray& bytes) {
    std::optional<struct stat> old;
    if (const std::optional<QString> refused = RefusalToWrite(path, old)) return Fail(PathAndWhy(path, *refused));
    // The old file's permissions carry over; a new file gets what the user's file mask leaves.
    const Result<QString> fresh = WriteBeside(
        path, bytes, old ? std::optional<mode_t>(old->st_mode & 07777) : std::nullopt, Durability::OnDisk);
    if (!fresh) return Fail(PathAndWhy(path, fresh.error()));
    // rename() puts the new file in the place of whatever the name holds by then, a link
    // included, and never writes through it.
    if (::rename(QFile::encodeName(*fresh).constData(), QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        ::unlink(QFile::encodeName(*fresh).constData());
        return Fail(PathAndWhy(path, SystemWords(error)));
    }
    return {};
}

Status WriteBytesQuickly(const QString& path, const QByteArray& bytes) {
    if (const std::optional<QString> refused = CheckBeforeWriting(path)) return Fail(PathAndWhy(path, *refused));
    const Result<QString> fresh = WriteBeside(path, bytes, mode_t(0644), Durability::Later);
    if (!fresh) return Fail(PathAndWhy(path, fresh.error()));
    const QByteArray freshName = QFile::encodeName(*fresh);
    const QByteArray name = QFile::encodeName(path);
    // The old file goes first and the new one is renamed to a free name: renaming a file over
    // another makes the file system flush it to the disk there and then, which would cost
    // more than all the rest of the click. Only the rename itself lies between the two.
    if (::unlink(name.constData()) != 0 && errno != ENOENT) {
        ::unlink(freshName.constData());
        return Fail(PathAndWhy(path, QStringLiteral("the old file cannot be removed")));
    }
    if (::rename(freshName.constData(), name.constData()) != 0) {
        const int error = errno;
        ::unlink(freshName.constData());
        return Fail(PathAndWhy(path, SystemWords(error)));
    }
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
