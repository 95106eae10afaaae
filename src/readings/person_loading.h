#pragma once
// The current person in an input window: the name from the first line of the user file,
// the rest from the person database row of that name or from the user file's lines.
#include "entries.h"

#include "persons/person_record.h"
#include "platform/result.h"

#include <QList>
#include <QStringList>

namespace gaon::readings {

// The user file as the window reads it, at its load and again at a click on the result. A
// file that is there but cannot be read is no missing file: it brings its own warning.
UserFileContents UserFileReader(const QString& path);

// "먼저 사용자 환경설정을 해주세요..." under "필요정보 메세지", without an icon.
Message MissingUserFileNotice();

// What a window says of a user file it cannot go by: the warning of a file that cannot be
// read, else the missing-file notice.
Message UserFileNotice(const UserFileContents& contents);

// A person database that cannot be read, with the reason: said once, at load; the entries
// keep their defaults.
Message UnreadablePersonDatabaseWarning(const QString& why);

// The user-file windows: name, birth date and the calendar and month options from the
// lines; the sex too where the window has a sex list (line 6: "남자", else "여자").
void FillFromUserFile(InputEntries& entries, const QStringList& userLines, const QString& registeredName,
                      bool setsSex);

// The database windows: every row named exactly like the registered person fills the
// entries in turn, so of several such rows the last one wins. A row without a name never
// matches; when no row matches the entries keep what they had.
void PersonDbReader(InputEntries& entries, const QList<persons::PersonRecord>& rows, const QString& registeredName);

// Reads every row of the person database and runs PersonDbReader over them; the connection
// lives only for this call.
gaon::Status OpenPersonDatabase(InputEntries& entries, const QString& registeredName);

}  // namespace gaon::readings
