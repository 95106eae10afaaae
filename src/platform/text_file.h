#pragma once
// Text files of the data folder: code page 949, one value or record per line.
#include "file_read.h"
#include "result.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>

namespace gaon::TextFile {

// How much of a text file is read. A reader of a whole file refuses a file past any limit;
// a reader of its first lines stops after them, and only what comes before counts.
struct LineLimits {
    // The most lines; with firstLinesOnly, the lines wanted (the rest is never looked at).
    int maxLines = 1000 * 1000;
    bool firstLinesOnly = false;
    // The most bytes read. A whole file longer than this is refused before it is read.
    qint64 maxBytes = 16 * 1024 * 1024;
    // The longest line, its end not counted.
    qint64 maxLineBytes = 1024 * 1024;

    static LineLimits FirstLines(int count, qint64 maxLineBytes, qint64 maxBytes);
    static LineLimits WholeFile(int maxLines, qint64 maxLineBytes, qint64 maxBytes);
};

// Splits bytes into lines: a line ends at CR LF, CR or LF, so a file saved by any editor
// reads the same. A last line without an ending still counts; an empty text has no line.
QList<QByteArray> SplitLines(const QByteArray& bytes);

// The raw lines of a device within the limits. The device is read in bounded pieces, no
// further than the last line wanted or the first byte past a limit. `path` names the file in
// a refusal.
ReadResult<QList<QByteArray>> ReadRawLines(QIODevice& device, const LineLimits& limits, const QString& path = {});

// The raw lines of a device, at most maxLines of them (-1: all), without any other limit:
// for bytes already held, which their reader has bounded.
QList<QByteArray> ReadRawLines(QIODevice& device, int maxLines = -1);

// The decoded lines of a device, as the unbounded ReadRawLines reads them.
QStringList ReadLines(QIODevice& device, int maxLines = -1);

// The decoded lines of a file, read by the platform's rule (a regular file only) within the
// limits; a file that cannot be read, or is past a limit, gives the reason.
ReadResult<QStringList> ReadLines(const QString& path, const LineLimits& limits);

// The first maxLines decoded lines of a file (-1: all) within the default limits.
ReadResult<QStringList> ReadLines(const QString& path, int maxLines = -1);

// The one rule of every file the program writes: a name is written only when nothing is there
// or a regular file is. A symbolic link there is refused, so no write reaches a file outside
// the program folder through it, and so is a pipe, a device or a folder. The name itself is
// looked at, never what it points to. A name under the program folder is written only when its
// folder, links resolved, lies inside the program folder's real path: a data folder replaced by
// a link to another place is refused. Nothing when the name may be written; otherwise why not.
std::optional<QString> CheckBeforeWriting(const QString& path);

// For a reader that makes files beside the one it reads (the SQLite library keeps a log and
// its shared memory beside a database, even one it only reads, where the database really
// lies): a name under the program folder is taken only when the file, or its folder while it
// is missing, lies inside the program folder's real path with every link resolved. Nothing
// when it does, or when the name is not under the program folder; otherwise why not.
std::optional<QString> CheckInsideProgramFolder(const QString& path);

// Writes the lines in code page 949, each followed by CR LF. The file is replaced whole:
// a failure (a character outside the code page, a full disk, a folder that cannot be
// written, a name the rule above refuses) leaves the old file as it was.
Status WriteLines(const QString& path, const QStringList& lines);

// Replaces a file whole with the given bytes; the old file stays unless every byte reached
// the disk.
Status WriteBytes(const QString& path, const QByteArray& bytes);

// Replaces a file whole without waiting for the disk: for the files the program rebuilds at
// every use (the joined pages), which the next use writes again. The bytes go to a new file
// beside the old one, which gives way only once every byte is written: a failed write leaves
// the old file as it was and nothing else behind.
Status WriteBytesQuickly(const QString& path, const QByteArray& bytes);

// Stands in for a disk that fills up, so the full-disk paths run on every machine: while set,
// WriteBytes and WriteBytesQuickly write this many more bytes in all to files in the folder
// (and the folders below it; an empty folder: every file) and then fail as on a full disk.
// -1 (the default) writes to the real disk only.
void SetDiskRoomSeam(qint64 bytes, const QString& folder = {});

}  // namespace gaon::TextFile
