#pragma once
// Text files of the data folder: code page 949, one value or record per line.
#include "result.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <optional>

namespace gaon::TextFile {

// Splits bytes into lines: a line ends at CR LF, CR or LF, so a file saved by any editor
// reads the same. A last line without an ending still counts; an empty text has no line.
QList<QByteArray> SplitLines(const QByteArray& bytes);

// The raw lines of a device, at most maxLines of them (-1: all). The device is read in
// bounded pieces and no further than the last line wanted.
QList<QByteArray> ReadRawLines(QIODevice& device, int maxLines = -1);

// The decoded lines of a device, as ReadRawLines reads them.
QStringList ReadLines(QIODevice& device, int maxLines = -1);

// The decoded lines of a file, at most maxLines of them (-1: all), or nothing when the
// path is not a readable regular file.
std::optional<QStringList> ReadLines(const QString& path, int maxLines = -1);

// Writes the lines in code page 949, each followed by CR LF. The file is replaced whole:
// a failure (a character outside the code page, a full disk, a folder that cannot be
// written) leaves the old file as it was.
Status WriteLines(const QString& path, const QStringList& lines);

// Replaces a file whole with the given bytes; the old file stays unless every byte reached
// the disk.
Status WriteBytes(const QString& path, const QByteArray& bytes);

}  // namespace gaon::TextFile
