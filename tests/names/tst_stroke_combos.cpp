// The stroke-combination table: its text order and de-duplication on a small fixture, the
// files it refuses, and the generated table of the sample folder.
#include "names/combination_table.h"
#include "names/name_tables.h"
#include "names/naming_rules.h"
#include "names/stroke_combos.h"

#include "test_support.h"

#include "platform/sqlite_db.h"
#include "platform/text_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace gaon::names;

namespace {

// Writes a table of the given rows (eight texts each, "" for no value) in this order.
void WriteFixture(const QString& path, const QList<QStringList>& rows) {
    QFile::remove(path);
    auto db = gaon::SqliteDb::Open(path, gaon::SqliteDb::OpenMode::ReadWriteCreate);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QVERIFY(db.value().Exec(QStringLiteral("CREATE TABLE 작명변환표 (a, b, c, d, e, f, g, h)")).ok());
    for (const QStringList& row : rows) {
        QStringList sql;
        for (const QString& v : row) sql << (v.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(v));
        QVERIFY(db.value().Exec(QStringLiteral("INSERT INTO 작명변환표 VALUES (%1)").arg(sql.join(u','))).ok());
    }
}

QStringList Row(const QString& blankSeparated) { return blankSeparated.split(u' '); }

QStringList Column(const QList<ListRow>& rows, int column) {
    QStringList cells;
    for (const ListRow& r : rows) cells << r.value(column);
    return cells;
}

}  // namespace

class TestStrokeCombos : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString db_;

private slots:
    void initTestCase() {
        db_ = dir_.filePath(QStringLiteral("table.mdb"));
        WriteFixture(
            db_, {
                     Row(QStringLiteral("10 2 5 7 12 15 17 목화토")),
                     Row(QStringLiteral("10 11 3 14 21 13 24 화토금")),
                     Row(QStringLiteral("8 3 5 8 11 13 16 수목화")),
                     Row(QStringLiteral("10 1 6 7 11 16 17 토금수")),
                     Row(QStringLiteral("10 10 3 13 20 13 23 금수목")),
                     Row(QStringLiteral("10 1 6 7 11 16 17 목화토")),  // equal to the 4th in fields 0-6
                     Row(QStringLiteral("10 1 5 6 11 15 16 화토금")),
                     Row(QStringLiteral("10 1 6 7 11 16 17 화목수")),
                     // Rows outside the data's limits never reach a list.
                     {QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("3"), QString(), QStringLiteral("13"),
                      QStringLiteral("13"), QStringLiteral("16"), QStringLiteral("목화토")},
                     {QStringLiteral("10"), QStringLiteral("4 4"), QStringLiteral("3"), QStringLiteral("7"),
                      QStringLiteral("14"), QStringLiteral("13"), QStringLiteral("17"), QStringLiteral("목화토")},
                     Row(QStringLiteral("10 5 3 8 15 13 십팔 목화토")),
                 });
    }

    void firstListSortsAsTextAndDropsRepeats() {
        auto table = StrokeCombinationTable::Open(db_);
        QVERIFY2(table.ok(), qPrintable(table.error()));
        QStringList lines = ListStrokeCombos(table.value(), 10);
        QCOMPARE(lines.size(), 7);  // three rows of 10 1 6, before the repeats go
        RemoveDupes(lines);
        QCOMPARE(lines, (QStringList{QStringLiteral("10 1 5 6 11 15 16"), QStringLiteral("10 1 6 7 11 16 17"),
                                     QStringLiteral("10 10 3 13 20 13 23"), QStringLiteral("10 11 3 14 21 13 24"),
                                     QStringLiteral("10 2 5 7 12 15 17")}));
        const QList<ListRow> rows = FillComboListView(lines);
        QCOMPARE(Column(rows, 0), QStringList(5, QStringLiteral("10")));
        QCOMPARE(Column(rows, 1), (QStringList{"1", "1", "10", "11", "2"}));
        QCOMPARE(rows[3], (ListRow{"10", "11", "3", "14", "21", "13", "24", ""}));
    }

    void secondListKeepsEveryRowInDatabaseOrder() {
        auto table = StrokeCombinationTable::Open(db_);
        QVERIFY(table.ok());
        const QList<ListRow> rows = ListSoundPatterns(table.value(), QStringLiteral("10"), QStringLiteral("1"), 6);
        QCOMPARE(Column(rows, 7),
                 (QStringList{QStringLiteral("토금수"), QStringLiteral("목화토"), QStringLiteral("화목수")}));
        QCOMPARE(rows[0], (ListRow{"10", "1", "6", "7", "11", "16", "17", QStringLiteral("토금수")}));
        // The first two counts compare as the texts the first list showed.
        QVERIFY(ListSoundPatterns(table.value(), QStringLiteral("10"), QStringLiteral("01"), 6).isEmpty());
    }

    void noRowForTheSurname() {
        auto table = StrokeCombinationTable::Open(db_);
        QVERIFY(table.ok());
        QVERIFY(ListStrokeCombos(table.value(), 99).isEmpty());
        QCOMPARE(ListStrokeCombos(table.value(), 8).size(), 1);
    }

    void filesThatAreNoTableFailToOpen_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a database") << QByteArray("Standard Jet DB\0\0\0", 18);
        QTest::newRow("no such table") << QByteArray("other");
    }
    void filesThatAreNoTableFailToOpen() {
        QFETCH(QByteArray, content);
        const QString path = dir_.filePath(QStringLiteral("bad.mdb"));
        QFile::remove(path);
        if (content == "other") {
            auto db = gaon::SqliteDb::Open(path, gaon::SqliteDb::OpenMode::ReadWriteCreate);
            QVERIFY(db.value().Exec(QStringLiteral("CREATE TABLE 다른표 (a)")).ok());
        } else if (!content.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QVERIFY(!StrokeCombinationTable::Open(path).ok());
        if (content.isEmpty()) QVERIFY(!QFile::exists(path));  // read-only: nothing is created
    }

    // The generated table: checked against the 81-number system and the generating cycle as
    // written here, not as the generator spells them.
    void generatedTableHoldsOnlyGoodCombinations() {
        gaontest::SampleFolder folder;
        QVERIFY(folder.ok());
        auto table = StrokeCombinationTable::Open(StrokeCombinationDbPath());
        QVERIFY2(table.ok(), qPrintable(table.error()));
        const QSet<int> lucky{1,  3,  5,  6,  7,  8,  11, 13, 15, 16, 17, 18, 21, 23, 24, 25, 29, 31,
                              32, 33, 35, 37, 39, 41, 45, 47, 48, 52, 57, 61, 63, 65, 67, 68, 81};
        const QString cycle = QStringLiteral("목화토금수목");
        auto feeds = [&](QChar a, QChar b) { return cycle.contains(QString(a) + b) || cycle.contains(QString(b) + a); };
        int rows = 0;
        QSet<QString> patternsOf8_3_5;
        QSet<int> surnames;
        const gaon::Status read = table.value().ForEachRow([&](const StrokeCombination& r) {
            ++rows;
            const int s = r[0].toInt(), f = r[1].toInt(), l = r[2].toInt();
            surnames.insert(s);
            const QString where = QStringList(r.begin(), r.end()).join(u' ');
            if (!(WithinLimits(r) && f >= 1 && f <= 30 && l >= 1 && l <= 30))
                QFAIL(qPrintable(QStringLiteral("limits: ") + where));
            if (r[3].toInt() != f + l || r[4].toInt() != s + f || r[5].toInt() != s + l || r[6].toInt() != s + f + l)
                QFAIL(qPrintable(QStringLiteral("arithmetic: ") + where));
            for (int i = 3; i <= 6; ++i)
                if (!lucky.contains(r[i].toInt())) QFAIL(qPrintable(QStringLiteral("not auspicious: ") + where));
            if (r[7].size() != 3 || !feeds(r[7][0], r[7][1]) || !feeds(r[7][1], r[7][2]))
                QFAIL(qPrintable(QStringLiteral("pattern: ") + where));
            if (s == 8 && f == 3 && l == 5) patternsOf8_3_5.insert(r[7]);
        });
        QVERIFY(read.ok());
        QVERIFY(rows > 1000);
        // 金 has 8 strokes: 8 + 3 + 5 is a good combination (8, 11, 13, 16) with all twenty patterns.
        QCOMPARE(patternsOf8_3_5.size(), 20);
        QVERIFY(patternsOf8_3_5.contains(QStringLiteral("목화토")) &&
                !patternsOf8_3_5.contains(QStringLiteral("목토화")));
        QVERIFY(!ListStrokeCombos(table.value(), 8).isEmpty());
    }

    // The generated table holds exactly the good combinations of the surname table's counts
    // that can make a name: for both given syllables the wizard's candidate passes find a
    // Hanja of the row's count whose initial belongs to the syllable's element.
    void generatedRowsGiveCandidates() {
        gaontest::SampleFolder folder;
        QVERIFY(folder.ok());
        auto table = StrokeCombinationTable::Open(StrokeCombinationDbPath());
        QVERIFY2(table.ok(), qPrintable(table.error()));
        QHash<QString, bool> filled;  // "strokes element" -> a pass finds a candidate
        auto fills = [&](const QString& strokes, QChar element) {
            const QString key = strokes + u' ' + element;
            if (!filled.contains(key)) {
                bool any = false;
                for (QChar initial : ElementInitials(QString(element)))
                    any = any || !ListHanjaPass(strokes, QString(initial)).candidates.isEmpty();
                filled.insert(key, any);
            }
            return filled.value(key);
        };
        QStringList rows;
        QString noName;  // the first row that cannot make a name
        QVERIFY(table.value()
                    .ForEachRow([&](const StrokeCombination& r) {
                        rows << QStringList(r.begin(), r.end()).join(u' ');
                        if (noName.isEmpty() && !(fills(r[1], r[7][1]) && fills(r[2], r[7][2]))) noName = rows.last();
                    })
                    .ok());
        QVERIFY2(noName.isEmpty(), qPrintable(noName));

        const std::optional<QStringList> surnameLines = gaon::TextFile::ReadLines(SurnameTablePath());
        QVERIFY(surnameLines);
        QList<int> counts;
        for (const QString& line : *surnameLines)
            if (const auto s = ParseSurnameLine(line, line.section(u' ', 0, 0)); s && !counts.contains(s->strokes))
                counts << s->strokes;
        std::sort(counts.begin(), counts.end());
        QVERIFY(counts.contains(22));  // 權
        QStringList expected;
        for (const StrokeCombination& r : GenerateCombinationRows(counts))
            if (fills(r[1], r[7][1]) && fills(r[2], r[7][2])) expected << QStringList(r.begin(), r.end()).join(u' ');
        QCOMPARE(rows.size(), expected.size());
        QCOMPARE(rows, expected);
        // Some good combinations cannot make a name and are left out.
        QVERIFY(expected.size() < GenerateCombinationRows(counts).size());
    }
};

QTEST_GUILESS_MAIN(TestStrokeCombos)
#include "tst_stroke_combos.moc"
