#pragma once
// The user file: the current person as eleven lines of code page 949 text, CR LF after every
// line, read by the reading windows. It is always replaced whole, so a reader never meets a
// half-written file and a failed write leaves the previous file in place.
#include "person_entry.h"
#include "person_record.h"

#include "platform/file_read.h"
#include "platform/message.h"
#include "platform/result.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace gaon::persons {

inline constexpr int kUserFileLinesPerPerson = 11;

// The eleven lines of a stored row: name, birth year, month and day (from YYYYMMDD), hour,
// sex, calendar, month kind, then the writing date's year, month and day without leading zero.
QStringList UserFileLines(const PersonRecord& row, const QDate& writtenOn);

// The eleven lines of what the registry shows: the name box as it is, the list texts trimmed
// (the first four, two and two characters of year, month and day), the calendar flag.
QStringList UserFileLines(const PersonEntry& shown, const QDate& writtenOn);

// One group of lines for every marked row, in table order (none: an empty file).
QStringList ExportLines(const QList<PersonRecord>& rows, const QDate& writtenOn);

// The first `count` lines of the user file at path, read by the platform's rule. A line is a
// name, a number or a choice: one longer than kMaxUserFileLineBytes refuses the file, as
// anything but a regular file does.
inline constexpr qint64 kMaxUserFileLineBytes = 1024;
gaon::ReadResult<QStringList> ReadUserFileLines(const QString& path, int count);

// What a reader of the user file says when the file is there but cannot be read.
gaon::Message UnreadableUserFileWarning(const gaon::ReadError& error);

// Replaces the user file with the lines. A text that code page 949 cannot hold, or a line
// longer than kMaxUserFileLineBytes, is refused before anything is written.
gaon::Status WriteUserFile(const QStringList& lines);

// Writes what the registry shows, dated today.
gaon::Status SaveUserFile(const PersonEntry& shown);

// What the start-up's export of the current person came to.
struct ExportOutcome {
    enum class Failure {
        None,
        DatabaseUnreadable,  // the person database could not be opened or read
        TextNotEncodable,    // a marked row holds a text that code page 949 cannot hold
        FileNotWritten,      // the user file could not be written (a full disk, no access, a line too long)
    };
    Failure failure = Failure::None;
    QString detail;            // the reason in the words of the database or the file system
    bool newDatabase = false;  // no table of persons was found, and a new, empty one was made

    bool ok() const { return failure == Failure::None; }
    const QString& error() const { return detail; }
};

// Rewrites the user file from the marked rows of the person database, dated today. The
// database is read first: when it cannot be opened or read, the old file stays as it was.
ExportOutcome ExportCurrentUser();

// What the start-up tells the user about an export: that a new, empty person database was
// made (the current person must be registered again), then what failed, naming the store
// that actually failed. Nothing when all went well.
QList<gaon::Message> ExportMessages(const ExportOutcome& outcome);

// Runs the export and returns its messages; the main menus run this at their start.
QList<gaon::Message> ExportCurrentUserWithMessages();

}  // namespace gaon::persons
