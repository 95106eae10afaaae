#pragma once
// The stroke-combination table of name making: a database of good stroke combinations for a
// surname and two given syllables, each with its four fortune numbers and one sound pattern.
// It is only read, by position, and every list is built by running the statement again.
#include "name_message.h"

#include "platform/result.h"
#include "platform/sqlite_db.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace gaon::names {

// "\데이타\운세화일\작명변환표.mdb" under the program folder.
QString StrokeCombinationDbPath();

// The eight fields of one row: surname strokes, first and second syllable strokes, 원격,
// 형격, 리격, 정격 and the sound pattern (three of 목화토금수).
using StrokeCombination = std::array<QString, 8>;

// True when the row keeps the table's limits: a value in every field, no blank inside
// fields 0 to 6 (the first list joins and splits them at blanks), whole numbers in field 0
// and in the four fortune numbers. Other rows are left out of both lists.
bool WithinLimits(const StrokeCombination& row);

// The generated table holds some 18,000 rows in all; a run of the statement reads no more than
// this, so a table of more rows cannot hold the window.
inline constexpr int kMaxCombinationRows = 200000;

// The largest combination table file opened: the generated one takes about 0.6 MB, a table of
// kMaxCombinationRows rows some 6 MB, and it is read whole in a fraction of a second.
inline constexpr qint64 kMaxCombinationTableBytes = 16 * 1024 * 1024;

// How one run of the statement ended.
struct TableRead {
    QString error;        // the database's reason when a step failed (damaged, locked, ...)
    bool capped = false;  // stopped after kMaxCombinationRows rows, more were there
    bool ok() const { return error.isEmpty(); }
};

// What the windows tell of a run: a failed read (critical) or the cap reached; nothing when
// the whole table was read.
std::optional<Message> TableReadMessage(const TableRead& read);
// A table that could not be opened although its file is there.
Message TableOpenFailedMessage(const QString& reason);

class StrokeCombinationTable {
public:
    // Opens the file read-only and makes sure the table can be read. A missing file, one
    // that is no database or is larger than kMaxCombinationTableBytes, a database without the
    // table, or one whose table computes anything (SqliteDb::CheckTableComputesNothing) all
    // fail here, once.
    static Result<StrokeCombinationTable> Open(const QString& path);

    // Runs the statement and hands the rows in the order the database returns them, at most
    // kMaxCombinationRows of them. A failed step ends the run with its reason.
    TableRead ForEachRow(const std::function<void(const StrokeCombination&)>& visit) const;

private:
    explicit StrokeCombinationTable(SqliteDb db) : db_(std::move(db)) {}
    mutable SqliteDb db_;
};

// One row of the wizard's list: entry 0 is the row text, entry i the cell of column i.
using ListRow = QStringList;

// The order of the hidden sorted list: by text, ignoring letter case, so that a blank comes
// before any digit and numbers are not compared by value ("1 ", "10", "11", "2").
bool ListTextLess(const QString& a, const QString& b);

// The lines of the sorted list for one surname stroke count: fields 0 to 6 of every row whose
// field 0 is that count, joined by single blanks, in the list's order (equal lines in the
// database's order).
struct ComboLines {
    QStringList lines;
    TableRead read;
};
ComboLines ListStrokeCombos(const StrokeCombinationTable& table, int surnameStrokes);

// Removes every line equal to a line above it (the list's comparison); the first stays and
// the lines keep their order. Takes n log n comparisons, whatever the order of the lines.
void RemoveDupes(QStringList& lines);

// Rows of the first list: the parts of each line, column 7 (the sound pattern) left empty.
QList<ListRow> FillComboListView(const QStringList& lines);

// Every row of one chosen combination with all eight fields, in the database's order.
struct PatternRows {
    QList<ListRow> rows;
    TableRead read;
};
PatternRows ListSoundPatterns(const StrokeCombinationTable& table, const QString& surnameStrokes,
                              const QString& firstStrokes, long long secondStrokes);

}  // namespace gaon::names
