#pragma once
// The user file: the current person as eleven lines of code page 949 text, CR LF after every
// line, read by the reading windows. It is always replaced whole, so a reader never meets a
// half-written file and a failed write leaves the previous file in place.
#include "person_entry.h"
#include "person_record.h"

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

// Replaces the user file with the lines. A text that code page 949 cannot hold is refused
// before anything is written.
gaon::Status WriteUserFile(const QStringList& lines);

// Writes what the registry shows, dated today.
gaon::Status SaveUserFile(const PersonEntry& shown);

// Rewrites the user file from the marked rows of the person database, dated today. The
// database is read first: when it cannot be opened or read, the old file stays as it was.
gaon::Status ExportCurrentUser();

}  // namespace gaon::persons
