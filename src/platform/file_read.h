#pragma once
// The one rule by which the program reads its files. A file is read only when it is a regular
// file: a pipe, a device or a folder in its place is refused at once, never waited on. Each
// kind of file has a limit on its bytes, set well above any real file of that kind, and a
// longer file is refused before it is read. A read that fails says why: it never passes for
// an empty file or for "nothing found".
#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

class QFile;

namespace gaon {

// The largest page of the program folder, or file a page shows, that the browser view serves:
// far above any real one (a few kilobytes).
inline constexpr qint64 kMaxPageBytes = 16 * 1024 * 1024;

enum class ReadFault {
    Missing,         // no file of that name
    NotRegularFile,  // a folder, a pipe, a device or a socket in the file's place
    TooLarge,        // more bytes than its kind of file may have
    LineTooLong,     // a line longer than its kind of file may have
    TooManyLines,    // more lines than its kind of file may have
    Damaged,         // not what its kind of file holds (a picture that does not decode whole)
    Unreadable,      // the system would not open or read it
    OtherNames,      // another name besides its own (a hard link), where one name only is allowed
};

// Whether a file may be read when it has more names than the one it is opened by. A hard
// link is a regular file like any other, so a rule that judges a file by its name and place
// (the files the browser view serves to pages) needs the file to have that name only.
enum class FileNames { Any, OneOnly };

struct ReadError {
    ReadFault fault = ReadFault::Unreadable;
    QString path;
    qint64 limit = 0;  // the limit passed: bytes (TooLarge, LineTooLong) or lines (TooManyLines)
    QString detail;    // the system's own words (Unreadable)

    // One line for a message box: what is wrong, then the file.
    QString Describe() const;
    bool operator==(const ReadError&) const = default;
};

// What was read, or why nothing was.
template <class T>
class [[nodiscard]] ReadResult {
public:
    ReadResult(T value) : value_(std::move(value)) {}
    ReadResult(ReadError error) : error_(std::move(error)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // No file of that name: the one failure a reader may take for "not there".
    bool missing() const { return !ok() && error_.fault == ReadFault::Missing; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    T value_or(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
    T value_or(T fallback) && { return value_ ? std::move(*value_) : std::move(fallback); }
    const T* operator->() const { return &*value_; }
    const T& operator*() const { return *value_; }
    const ReadError& error() const { return error_; }

private:
    std::optional<T> value_;
    ReadError error_;
};

// Opens a file for reading by the rule, for readers that read it piece by piece. The open
// cannot block, and the type is checked on the opened file itself, so the answer is about
// the file that is read and not about whatever the name pointed to a moment before; so is
// its count of names, when it may have one name only. On success `file` is open for reading
// and nothing is returned.
std::optional<ReadError> OpenForReading(const QString& path, QFile& file, FileNames names = FileNames::Any);

// The bytes of a whole file of at most maxBytes; a longer file is refused unread, and one
// that grows past the limit while it is read is refused too.
ReadResult<QByteArray> ReadFileBytes(const QString& path, qint64 maxBytes, FileNames names = FileNames::Any);

// For a reader that opens a file by its name itself (the SQLite library): nothing when the
// path names a regular file of at most maxBytes (-1: any size), or nothing at all, which
// that reader may create; otherwise why it may not be opened.
std::optional<ReadError> CheckBeforeOpening(const QString& path, qint64 maxBytes = -1);

// True only when no file of that name is there (ReadFault::Missing), for a reader that decides
// before reading whether to go on quietly with its defaults: a pipe, a device or a folder in
// the file's place is there, and its read says why it cannot be read.
bool FileIsMissing(const QString& path);

// A size for a message: "16 MB", "64 KB" or "100 바이트".
QString SizeText(qint64 bytes);

}  // namespace gaon
