// The stroke-combination table as the naming wizard reads it from SQLite, whatever the cells:
// NULL, whole and real numbers, texts with blanks, signs and letters of either case, blobs of
// any bytes, fewer or more columns than eight. The first list keeps only rows within the
// table's limits, in the list's order; RemoveDupes keeps the first of equal lines in place
// (checked against the plain reading: compare each line with those above it); every
// combination of the first list finds at least its own rows in the second.
//
// The input: one byte for the number of columns (1 to 10), then cells row by row, each a tag
// byte and its content: NULL; a whole number (one byte, -64 to 191); a real number (one byte,
// in quarters); a text (a length byte, then one byte per character from a small alphabet); a
// blob (a length byte, then its bytes).
#include "fuzz_input.h"

#include "names/stroke_combos.h"
#include "platform/numeric_value.h"
#include "platform/sqlite_db.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <climits>

namespace names = gaon::names;

namespace {

// Digits, signs, blanks, the five elements, letters whose case folding is not one to one.
const QString kAlphabet = QStringLiteral("0123456789 +-.\teaA목화토금수ſsSKkßİi");

class Cells {
public:
    explicit Cells(const QByteArray& bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    uint8_t next() { return atEnd() ? 0 : uint8_t(bytes_[at_++]); }

    // One cell as an SQL literal.
    QString literal() {
        switch (next() % 5) {
        case 0: return QStringLiteral("NULL");
        case 1: return QString::number(int(next()) - 64);
        case 2: return QString::number(next() / 4.0, 'f', 2);
        case 3: {
            QString text;
            for (int n = next() % 12; n > 0; --n) text += kAlphabet[next() % kAlphabet.size()];
            return QStringLiteral("'%1'").arg(text);
        }
        default: {
            QByteArray blob;
            for (int n = next() % 12; n > 0; --n) blob += char(next());
            return QStringLiteral("X'%1'").arg(QString::fromLatin1(blob.toHex()));
        }
        }
    }

private:
    QByteArray bytes_;
    qsizetype at_ = 0;
};

QString WriteTable(const QByteArray& bytes) {
    const QString path = gaonfuzz::InputFile(QByteArray(), "작명변환표.mdb");
    gaonfuzz::Require(QFile::remove(path));
    auto db = gaon::SqliteDb::Open(path, gaon::SqliteDb::OpenMode::ReadWriteCreate);
    gaonfuzz::Require(db.ok());
    Cells cells(bytes);
    const int columns = 1 + cells.next() % 10;
    QStringList names;
    for (int i = 0; i < columns; ++i) names << QStringLiteral("c%1").arg(i);
    gaonfuzz::Require(db.value().Exec(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF")).ok());
    gaonfuzz::Require(db.value().Exec(QStringLiteral("CREATE TABLE 작명변환표 (%1)").arg(names.join(u','))).ok());
    gaonfuzz::Require(db.value().Exec(QStringLiteral("BEGIN")).ok());
    while (!cells.atEnd()) {
        QStringList row;
        for (int i = 0; i < columns; ++i) row << cells.literal();
        gaonfuzz::Require(
            db.value().Exec(QStringLiteral("INSERT INTO 작명변환표 VALUES (%1)").arg(row.join(u','))).ok());
    }
    gaonfuzz::Require(db.value().Exec(QStringLiteral("COMMIT")).ok());
    return path;
}

bool Equal(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// The plain reading of RemoveDupes, line by line.
QStringList FirstOfEqualLines(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines)
        if (std::none_of(kept.begin(), kept.end(), [&](const QString& k) { return Equal(k, line); })) kept << line;
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = WriteTable(gaonfuzz::Bytes(data, size));
    auto table = names::StrokeCombinationTable::Open(path);
    gaonfuzz::Require(table.ok());

    // The rows within the limits, by surname count, in the database's order.
    QHash<long long, QStringList> withinLimits;
    const names::TableRead read = table.value().ForEachRow([&](const names::StrokeCombination& row) {
        if (names::WithinLimits(row))
            withinLimits[gaon::NumericValue(row[0])] << QStringList(row.begin(), row.begin() + 7).join(u' ');
    });
    gaonfuzz::Require(read.ok() && !read.capped && !names::TableReadMessage(read));

    QList<long long> surnames = withinLimits.keys();
    surnames << 0;
    for (long long surname : surnames) {
        if (surname < INT_MIN || surname > INT_MAX) continue;
        const names::ComboLines combos = names::ListStrokeCombos(table.value(), int(surname));
        gaonfuzz::Require(combos.read.ok() && !combos.read.capped);
        const QStringList& inDatabaseOrder = withinLimits.value(surname);
        gaonfuzz::Require(combos.lines.size() == inDatabaseOrder.size());
        for (qsizetype i = 1; i < combos.lines.size(); ++i)
            gaonfuzz::Require(!names::ListTextLess(combos.lines[i], combos.lines[i - 1]));
        for (const QString& line : combos.lines) {
            const QStringList parts = line.split(u' ');
            gaonfuzz::Require(parts.size() == 7 && !parts.contains(QString()));
            gaonfuzz::Require(gaon::NumericValue(parts[0]) == surname);
        }

        // Unsorted as well as sorted: the first of equal lines stays where it was.
        QStringList unsorted = inDatabaseOrder;
        names::RemoveDupes(unsorted);
        gaonfuzz::Require(unsorted == FirstOfEqualLines(inDatabaseOrder));
        QStringList lines = combos.lines;
        names::RemoveDupes(lines);
        gaonfuzz::Require(lines == FirstOfEqualLines(combos.lines));
        for (qsizetype i = 1; i < lines.size(); ++i) gaonfuzz::Require(names::ListTextLess(lines[i - 1], lines[i]));

        const QList<names::ListRow> rows = names::FillComboListView(lines);
        gaonfuzz::Require(rows.size() == lines.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const names::ListRow& row = rows[i];
            gaonfuzz::Require(row.size() == 8 && row[7].isEmpty() && row.mid(0, 7).join(u' ') == lines[i]);
            const long long second = gaon::NumericValue(row[2]);
            const names::PatternRows patterns = names::ListSoundPatterns(table.value(), row[0], row[1], second);
            gaonfuzz::Require(patterns.read.ok() && !patterns.rows.isEmpty());
            for (const names::ListRow& found : patterns.rows) {
                gaonfuzz::Require(found.size() == 8 && found[0] == row[0] && found[1] == row[1]);
                gaonfuzz::Require(gaon::NumericValue(found[2]) == second && !found[7].isEmpty());
            }
        }
    }
    return 0;
}
