#include "stroke_combos.h"

#include "platform/numeric_value.h"
#include "platform/paths.h"

#include <QRegularExpression>
#include <algorithm>

namespace gaon::names {
namespace {

const QString kSelectAll = QStringLiteral("Select * from 작명변환표");

bool IsWholeNumber(const QString& text) {
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    return whole.match(text).hasMatch();
}

}  // namespace

QString StrokeCombinationDbPath() { return ProgramPath(u"\\데이타\\운세화일\\작명변환표.mdb"); }

bool WithinLimits(const StrokeCombination& row) {
    for (const QString& field : row)
        if (field.isEmpty()) return false;
    for (int i = 0; i < 7; ++i)
        if (std::any_of(row[i].begin(), row[i].end(), [](QChar c) { return c.isSpace(); })) return false;
    for (int i : {0, 3, 4, 5, 6})
        if (!IsWholeNumber(row[i])) return false;
    return true;
}

Result<StrokeCombinationTable> StrokeCombinationTable::Open(const QString& path) {
    auto db = SqliteDb::Open(path, SqliteDb::OpenMode::ReadOnly);
    if (!db) return Fail(db.error());
    // Opening a read-only file succeeds on anything; preparing the statement is what tells
    // whether it holds the table.
    if (auto probe = db.value().Prepare(kSelectAll); !probe) return Fail(probe.error());
    return StrokeCombinationTable(std::move(db).value());
}

Status StrokeCombinationTable::ForEachRow(const std::function<void(const StrokeCombination&)>& visit) const {
    auto statement = db_.Prepare(kSelectAll);
    if (!statement) return Fail(statement.error());
    for (;;) {
        switch (statement.value().Next()) {
        case SqliteStatement::Step::Done: return {};
        case SqliteStatement::Step::Error: return Fail(statement.value().error());
        case SqliteStatement::Step::Row: {
            StrokeCombination row;
            for (int i = 0; i < 8; ++i) row[i] = statement.value().Text(i);
            visit(row);
            break;
        }
        }
    }
}

bool ListTextLess(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

QStringList ListStrokeCombos(const StrokeCombinationTable& table, int surnameStrokes) {
    QStringList lines;
    (void)table.ForEachRow([&](const StrokeCombination& row) {
        if (!WithinLimits(row) || NumericValue(row[0]) != surnameStrokes) return;
        QStringList parts(row.begin(), row.begin() + 7);
        const QString line = parts.join(u' ');
        lines.insert(std::upper_bound(lines.begin(), lines.end(), line, ListTextLess), line);
    });
    return lines;
}

void RemoveDupes(QStringList& lines) {
    auto equal = [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; };
    for (qsizetype i = 0; i < lines.size();) {
        const auto first =
            std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return equal(l, lines[i]); });
        if (first - lines.begin() == i)
            ++i;
        else
            lines.removeAt(i);
    }
}

QList<ListRow> FillComboListView(const QStringList& lines) {
    QList<ListRow> rows;
    for (const QString& line : lines) {
        ListRow row = line.split(u' ');
        row.resize(8);
        row[7].clear();
        rows.append(row);
    }
    return rows;
}

QList<ListRow> ListSoundPatterns(const StrokeCombinationTable& table, const QString& surnameStrokes,
                                 const QString& firstStrokes, int secondStrokes) {
    QList<ListRow> rows;
    (void)table.ForEachRow([&](const StrokeCombination& row) {
        if (!WithinLimits(row)) return;
        if (row[0] == surnameStrokes && row[1] == firstStrokes && NumericValue(row[2]) == secondStrokes)
            rows.append(QStringList(row.begin(), row.end()));
    });
    return rows;
}

}  // namespace gaon::names
