/*
 * Reads the stroke-combination table and builds the wizard's lists from it. Open checks the file
 * once; ForEachRow then runs the whole select anew for each list, and the two list builders filter
 * in the visitor they pass it. Lines for the first list go from ListStrokeCombos through
 * RemoveDupes to FillComboListView, and ListSoundPatterns later fetches the sound patterns left
 * out there. A failed or capped read still returns the rows gathered so far, so callers must look
 * at the TableRead beside them.
 */
#include "stroke_combos.h"

#include "platform/numeric_value.h"
#include "platform/paths.h"

#include <QList>
#include <algorithm>
#include <numeric>

namespace gaon::names {
namespace {

const QString kSelectAll = QStringLiteral("Select * from 작명변환표");

// An optional sign and digits only.
bool IsWholeNumber(QStringView text) {
    // Only one sign is cut, so "+-5" fails, and a sign alone leaves an empty text, which is
    // refused.
    if (text.startsWith(u'+') || text.startsWith(u'-')) text = text.sliced(1);
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

const QString kTableTitle = QStringLiteral("[경고] 작명변환표 에러");

}  // namespace

std::optional<Message> TableReadMessage(const TableRead& read) {
    if (!read.ok())
        return Message{QStringLiteral("작명변환표를 읽지 못했습니다.\n%1").arg(read.error), kTableTitle, true};
    if (read.capped)
        return Message{
            QStringLiteral("작명변환표의 줄이 너무 많아 앞의 %1줄까지만 읽었습니다.").arg(kMaxCombinationRows),
            kTableTitle, false};
    return std::nullopt;
}

Message TableOpenFailedMessage(const QString& reason) {
    return {QStringLiteral("작명변환표를 열지 못했습니다.\n%1").arg(reason), kTableTitle, true};
}

QString StrokeCombinationDbPath() { return ProgramPath(u"\\데이타\\운세화일\\작명변환표.mdb"); }

bool WithinLimits(const StrokeCombination& row) {
    for (const QString& field : row)
        if (field.isEmpty()) return false;
    // Field 7 may hold blanks, as it never goes into a joined line; a blank in an earlier field
    // would shift the cells after it when the line is split.
    for (int i = 0; i < 7; ++i)
        if (std::any_of(row[i].begin(), row[i].end(), [](QChar c) { return c.isSpace(); })) return false;
    for (int i : {0, 3, 4, 5, 6})
        if (!IsWholeNumber(row[i])) return false;
    return true;
}

Result<StrokeCombinationTable> StrokeCombinationTable::Open(const QString& path) {
    auto db = SqliteDb::Open(path, SqliteDb::OpenMode::ReadOnly, kMaxCombinationTableBytes);
    if (!db) return Fail(db.error());
    if (const Status plain = db.value().CheckTableComputesNothing(QStringLiteral("작명변환표")); !plain)
        return Fail(plain.error());
    // Opening a read-only file succeeds on anything; preparing the statement is what tells
    // whether it holds the table.
    if (auto probe = db.value().Prepare(kSelectAll); !probe) return Fail(probe.error());
    return StrokeCombinationTable(std::move(db).value());
}

TableRead StrokeCombinationTable::ForEachRow(const std::function<void(const StrokeCombination&)>& visit) const {
    TableRead read;
    auto statement = db_.Prepare(kSelectAll);
    if (!statement) {
        read.error = statement.error();
        return read;
    }
    for (int rows = 0;;) {
        switch (statement.value().Next()) {
        case SqliteStatement::Step::Done: return read;
        case SqliteStatement::Step::Error: read.error = statement.value().error(); return read;
        case SqliteStatement::Step::Row: {
            // Tested only once a further row has arrived, so a table of exactly
            // kMaxCombinationRows rows ends in Done with capped still false.
            if (rows == kMaxCombinationRows) {
                read.capped = true;
                return read;
            }
            ++rows;
            StrokeCombination row;
            for (int i = 0; i < 8; ++i) row[i] = statement.value().Text(i);
            visit(row);
            break;
        }
        }
    }
}

bool ListTextLess(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

ComboLines ListStrokeCombos(const StrokeCombinationTable& table, int surnameStrokes) {
    ComboLines combos;
    combos.read = table.ForEachRow([&](const StrokeCombination& row) {
        if (!WithinLimits(row) || NumericValue(row[0]) != surnameStrokes) return;
        // Field 7 is dropped, so rows that differ only in sound pattern become equal lines, which
        // RemoveDupes can fold into one.
        combos.lines.append(QStringList(row.begin(), row.begin() + 7).join(u' '));
    });
    // Stable, so equal lines keep the database's order, as a sorted list inserting each line
    // after its equals keeps it.
    std::stable_sort(combos.lines.begin(), combos.lines.end(), ListTextLess);
    return combos;
}

void RemoveDupes(QStringList& lines) {
    // Equal lines are neighbours in the list's order; of each run the line nearest the top
    // stays, which the stable sort puts first.
    QList<qsizetype> order(lines.size());
    // Sorting positions leaves the lines themselves in place: for "b", "a", "B" the order becomes
    // 1, 0, 2, and only position 2 is marked as a repeat.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return ListTextLess(lines[a], lines[b]); });
    QList<bool> repeat(lines.size(), false);
    for (qsizetype k = 1; k < order.size(); ++k)
        if (!ListTextLess(lines[order[k - 1]], lines[order[k]])) repeat[order[k]] = true;
    qsizetype kept = 0;
    // The kept count never passes i, so a swap leaves the lines after i matching their marks;
    // repeats drift to the tail, which resize cuts off.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!repeat[i]) lines.swapItemsAt(kept++, i);
    lines.resize(kept);
}

QList<ListRow> FillComboListView(const QStringList& lines) {
    QList<ListRow> rows;
    for (const QString& line : lines) {
        ListRow row = line.split(u' ');
        // A joined line has seven parts; the eighth cell gives the row the same width as those of
        // ListSoundPatterns.
        row.resize(8);
        row[7].clear();
        rows.append(row);
    }
    return rows;
}

PatternRows ListSoundPatterns(const StrokeCombinationTable& table, const QString& surnameStrokes,
                              const QString& firstStrokes, long long secondStrokes) {
    PatternRows found;
    found.read = table.ForEachRow([&](const StrokeCombination& row) {
        if (!WithinLimits(row)) return;
        // The first two counts must match as text, so "08" does not find "8", while the third is
        // compared by value.
        if (row[0] == surnameStrokes && row[1] == firstStrokes && NumericValue(row[2]) == secondStrokes)
            found.rows.append(QStringList(row.begin(), row.end()));
    });
    return found;
}

}  // namespace gaon::names
