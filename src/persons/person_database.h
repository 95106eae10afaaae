#pragma once
// The person database: one SQLite file in the data folder with the table table_사용자정보.
// Every value reaches a statement as a parameter, every statement's outcome is checked and a
// failure comes back with the database's own error text. Persons are listed in the order in
// which they were added; nothing sorts them.
#include "person_record.h"

#include "platform/result.h"
#include "platform/sqlite_db.h"

#include <QList>

#include <functional>

namespace gaon::persons {

// A registry holds the persons of one household or one shop: a table with more rows than this
// is not one the program made, and is refused rather than read on without end.
inline constexpr int kMaxPersonRows = 100000;

// The largest person database file opened. A registry of kMaxPersonRows persons as the program
// writes them takes under 10 MB; a larger file, of rows with cells as long as a line of the user
// file, would keep the start and the registry busy for seconds and take a gigabyte of memory.
inline constexpr qint64 kMaxPersonDatabaseBytes = 32 * 1024 * 1024;

class PersonDatabase {
public:
    // Opens the database of the program folder, creating the file and the table when missing.
    // A file larger than kMaxPersonDatabaseBytes is refused (and the connection's writes never
    // make it larger, nor its journal or log), as is a table_사용자정보 that is
    // not a table (a view) or whose definition computes anything
    // (SqliteDb::CheckTableComputesNothing).
    static gaon::Result<PersonDatabase> Open();
    static gaon::Result<PersonDatabase> Open(const QString& path);

    // True when Open found no table of persons (a missing or empty file, or a file without
    // the table) and made a new, empty one.
    bool madeNew() const { return madeNew_; }

    // Every row, in table order. More than kMaxPersonRows rows is refused with the reason, as
    // is a row with a cell longer than a line of the user file (kMaxUserFileLineBytes, counted
    // in UTF-8, which never takes fewer bytes than code page 949 for a text the file can hold):
    // no row that is read makes a user file the program's own reader would refuse.
    gaon::Result<QList<PersonRecord>> AllPersons();
    // The rows whose name equals the given text exactly, in table order.
    gaon::Result<QList<PersonRecord>> PersonsByName(const QString& name);

    // Adds a row from every field but Id (a new row does not carry the mark). A field longer
    // than a cell AllPersons reads is refused, here and by the edit below, and so is a row past
    // kMaxPersonRows, before anything is written: written, either would make the whole table
    // unreadable. A write that would make the file larger than kMaxPersonDatabaseBytes fails
    // as a full database and changes nothing.
    gaon::Status Insert(const PersonRecord& person);
    // Adds the row unless a row of that name is there, the look and the add in one write
    // transaction: of two programs adding the same name at once, the second waits for the
    // first and then finds its row. False when the name was taken.
    gaon::Result<bool> InsertIfNew(const PersonRecord& person);
    // Rewrites every field but Id of the first row with that name; false when there is none.
    gaon::Result<bool> UpdateFirstByName(const QString& name, const PersonRecord& person);
    // Removes every row with that name; the number of rows removed.
    gaon::Result<int> DeleteByName(const QString& name);
    // Makes the first row with that name the current person and takes the mark from every
    // row of another name, in one transaction: the mark moves whole or nothing changes. A row
    // that already carries the mark leaves the table as it is. False when no row has the name.
    // `alongside`, when given, runs after the mark has moved and before it is committed; when
    // it fails the mark goes back, so a file written with the mark agrees with the table.
    gaon::Result<bool> MarkCurrent(const QString& name, const std::function<gaon::Status()>& alongside = {});

private:
    PersonDatabase(gaon::SqliteDb db, bool madeNew) : db_(std::move(db)), madeNew_(madeNew) {}
    gaon::Result<QList<PersonRecord>> Query(const QString& sql, const QStringList& values);
    gaon::Status Run(const QString& sql, const QStringList& values);

    gaon::SqliteDb db_;
    bool madeNew_ = false;
};

}  // namespace gaon::persons
