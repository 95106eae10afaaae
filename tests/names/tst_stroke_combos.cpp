// The stroke-combination table: its text order and de-duplication on a small fixture, the
// files it refuses, and the generated table of the sample folder.
#include "names/combination_table.h"
#include "names/name_tables.h"
#include "names/naming_rules.h"
#include "names/stroke_combos.h"
#include "naming_fixture.h"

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
    // The file goes first because CREATE TABLE fails on a database that already holds the table,
    // and a leftover file would also keep its old rows.
    QFile::remove(path);
    auto db = gaon::SqliteDb::Open(path, gaon::SqliteDb::OpenMode::ReadWriteCreate);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    // The columns carry no type, so SQLite stores each value as it is given: the quoted texts
    // below stay texts and are not turned into numbers. A failing QVERIFY returns from this helper
    // only; Qt Test still marks the running test as failed.
    QVERIFY(db.value().Exec(QStringLiteral("CREATE TABLE 작명변환표 (a, b, c, d, e, f, g, h)")).ok());
    for (const QStringList& row : rows) {
        QStringList sql;
        // Only a null QString becomes NULL; an empty one that is not null would be stored as ''.
        // Values are pasted between quotes without escaping, so a fixture text must not hold a
        // single quote.
        for (const QString& v : row) sql << (v.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(v));
        QVERIFY(db.value().Exec(QStringLiteral("INSERT INTO 작명변환표 VALUES (%1)").arg(sql.join(u','))).ok());
    }
}

// Each single blank parts two cells, so two blanks in a row would add an empty cell and shift the
// rest. A cell that holds a blank itself cannot be written this way; such a row has to be given as
// a list.
QStringList Row(const QString& blankSeparated) { return blankSeparated.split(u' '); }

// A surname of 10 strokes with first counts 1..250 and second counts 1..100: 25,000
// combinations, `repeats` rows of each, interleaved so that equal lines lie far apart in the
// database.
QList<QStringList> RepeatedCombinations(int repeats) {
    // One pattern for each round of 25,000 rows, so repeats of a combination differ in the last
    // field for up to three rounds; a fourth would take the first pattern again.
    const QStringList patterns{QStringLiteral("목화토"), QStringLiteral("화토금"), QStringLiteral("수목화")};
    QList<QStringList> rows;
    for (int k = 0; k < 25000 * repeats; ++k) {
        // The first count runs fastest and the second moves on after 250 rows. Row k = 251 gives
        // first 2 and second 2, hence sums 4, 12, 12 and 14. Row k = 25000 is back at 1 and 1, so
        // equal combinations lie 25,000 rows apart.
        const int first = 1 + k % 250, second = 1 + (k / 250) % 100;
        rows << QStringList{QStringLiteral("10"),
                            QString::number(first),
                            QString::number(second),
                            QString::number(first + second),
                            QString::number(10 + first),
                            QString::number(10 + second),
                            QString::number(10 + first + second),
                            patterns[(k / 25000) % 3]};
    }
    return rows;
}

// Takes one column down the list, so a test can compare the order of the rows by the field that
// matters.
QStringList Column(const QList<ListRow>& rows, int column) {
    QStringList cells;
    for (const ListRow& r : rows) cells << r.value(column);
    return cells;
}

}  // namespace

// The slots share only the temporary folder and the small fixture in it, which they read and do
// not change. A test that damages, locks or fills a table writes a file of its own in that folder,
// so the slots do not depend on each other's order.
class TestStrokeCombos : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Path of the small fixture, set in initTestCase before the other slots run.
    QString db_;

private slots:
    // Qt Test calls this once ahead of the other slots, and skips them if it fails.
    void initTestCase() {
        db_ = dir_.filePath(QStringLiteral("table.mdb"));
        // The rows are deliberately out of order. Three share 10 1 6 but differ in their pattern,
        // one belongs to a surname of 8 strokes, and the last three each break one limit: a
        // missing value, a blank inside a count, and a count that is no number.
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
        // The sorting has to happen in here: RemoveDupes below drops lines but does not move them.
        QStringList lines = ListStrokeCombos(table.value(), 10).lines;
        // Of the eleven rows written, the one of 8 strokes and the three outside the limits drop
        // out, which leaves seven.
        QCOMPARE(lines.size(), 7);  // three rows of 10 1 6, before the repeats go
        RemoveDupes(lines);
        // Text order goes character by character, so 10 10 3 and 10 11 3 come before 10 2 5,
        // because "1" sorts before "2". A blank sorts before a digit, which puts 10 1 6 ahead of
        // 10 10 3.
        QCOMPARE(lines, (QStringList{QStringLiteral("10 1 5 6 11 15 16"), QStringLiteral("10 1 6 7 11 16 17"),
                                     QStringLiteral("10 10 3 13 20 13 23"), QStringLiteral("10 11 3 14 21 13 24"),
                                     QStringLiteral("10 2 5 7 12 15 17")}));
        const QList<ListRow> rows = FillComboListView(lines);
        QCOMPARE(Column(rows, 0), QStringList(5, QStringLiteral("10")));
        QCOMPARE(Column(rows, 1), (QStringList{"1", "1", "10", "11", "2"}));
        // A line of the first list carries seven fields, so the eighth cell of its row is empty.
        // The pattern appears only in the second list.
        QCOMPARE(rows[3], (ListRow{"10", "11", "3", "14", "21", "13", "24", ""}));
    }

    void secondListKeepsEveryRowInDatabaseOrder() {
        auto table = StrokeCombinationTable::Open(db_);
        QVERIFY(table.ok());
        // The row 10 1 5 has the same first two counts but stays out, since its second given count
        // is not the 6 asked for.
        const QList<ListRow> rows = ListSoundPatterns(table.value(), QStringLiteral("10"), QStringLiteral("1"), 6).rows;
        // These are the 4th, 6th and 8th rows of the fixture. Sorted as text, 목화토 would come
        // before 토금수, so this order shows that nothing was sorted, and the three rows show that
        // nothing was merged.
        QCOMPARE(Column(rows, 7),
                 (QStringList{QStringLiteral("토금수"), QStringLiteral("목화토"), QStringLiteral("화목수")}));
        QCOMPARE(rows[0], (ListRow{"10", "1", "6", "7", "11", "16", "17", QStringLiteral("토금수")}));
        // The first two counts compare as the texts the first list showed.
        QVERIFY(ListSoundPatterns(table.value(), QStringLiteral("10"), QStringLiteral("01"), 6).rows.isEmpty());
    }

    // The first of equal lines stays wherever it lies, and the lines keep their order.
    void removeDupesKeepsTheFirstInPlace_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("none") << QStringList{} << QStringList{};
        // The kept line also keeps its own spelling: "A" stands and the later "a" goes, while "b"
        // stands and "B" goes. Since equal lines are not neighbours here, comparing each line only
        // with the one before it would not pass.
        QTest::newRow("unsorted, letter case ignored")
            << QStringList{"b", "A", "a", "B", "c", "A", "b"} << QStringList{"b", "A", "c"};
        QTest::newRow("all equal") << QStringList(5, QStringLiteral("10 1 6")) << QStringList{"10 1 6"};
        // "1" is the beginning of "10", so whole lines have to be compared.
        QTest::newRow("sorted runs") << QStringList{"1", "1", "10", "10", "10", "2"} << QStringList{"1", "10", "2"};
    }
    void removeDupesKeepsTheFirstInPlace() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, kept);
        RemoveDupes(lines);
        QCOMPARE(lines, kept);
    }

    // 50,000 rows of one surname count, each combination twice: the first list holds each
    // combination once, in the list's order. (How long it takes is measured by
    // bench_naming_wizard; comparing every line with those above it took half a minute.)
    void manyRepeatedRowsAreListedOnce() {
        const QString path = dir_.filePath(QStringLiteral("repeats.mdb"));
        // Two rounds give 50,000 rows with 25,000 different combinations; the two rows of each
        // differ only in their pattern, which the first list does not show.
        namingtest::WriteCombinationTable(path, RepeatedCombinations(2));
        auto table = StrokeCombinationTable::Open(path);
        QVERIFY(table.ok());
        ComboLines combos = ListStrokeCombos(table.value(), 10);
        // The table must be read to its end for the counts below to hold, so a row cap under
        // 50,000 would break this test.
        QVERIFY(combos.read.ok() && !combos.read.capped);
        QCOMPARE(combos.lines.size(), 50000);
        RemoveDupes(combos.lines);
        const QList<ListRow> rows = FillComboListView(combos.lines);
        QCOMPARE(rows.size(), 25000);
        // A strict "less" between neighbours proves two things at once: the lines are in the
        // list's order, and no two of them are equal.
        for (qsizetype i = 1; i < combos.lines.size(); ++i)
            QVERIFY2(ListTextLess(combos.lines[i - 1], combos.lines[i]), qPrintable(combos.lines[i]));
        QCOMPARE(Column(rows, 1).mid(0, 4), (QStringList{"1", "1", "1", "1"}));
        // Within first count 1 the second counts run as texts too: 1, 10, 100, 11.
        QCOMPARE(Column(rows, 2).mid(0, 4), (QStringList{"1", "10", "100", "11"}));
        // As a text "99" is the greatest of the counts 1 to 250 and also of 1 to 100, so 10 99 99
        // ends the list, with sums 198, 109, 109 and 208.
        QCOMPARE(rows.last(), (ListRow{"10", "99", "99", "198", "109", "109", "208", ""}));
    }

    // A table of more rows than the cap is read as far as the cap and says so; the rows read
    // stay listed.
    void moreRowsThanTheCapStopAtTheCap() {
        const QString path = dir_.filePath(QStringLiteral("long.mdb"));
        QFile::remove(path);
        // One recursive query makes ten rows more than the cap in a single statement. Because i
        // starts at 1, the first counts run 2, 3, 1, 2, 3, 1 and so on. The counts are stored as
        // numbers here, unlike the quoted texts of WriteFixture, and the lists must still show
        // them as texts.
        gaontest::SqlOfAnotherProgram(path, QStringLiteral("CREATE TABLE 작명변환표 (a, b, c, d, e, f, g, h); "
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT %1) "
                                    "INSERT INTO 작명변환표 SELECT 10, 1 + i % 3, 6, 7, 11, 16, 17, '목화토' FROM n")
                         .arg(kMaxCombinationRows + 10));
        auto table = StrokeCombinationTable::Open(path);
        QVERIFY2(table.ok(), qPrintable(table.error()));
        ComboLines combos = ListStrokeCombos(table.value(), 10);
        QVERIFY(combos.read.ok() && combos.read.capped);
        QCOMPARE(combos.lines.size(), kMaxCombinationRows);
        RemoveDupes(combos.lines);
        QCOMPARE(combos.lines, (QStringList{"10 1 6 7 11 16 17", "10 2 6 7 11 16 17", "10 3 6 7 11 16 17"}));
        // The cap counts the rows read, not the rows that match: this list is capped as well,
        // although only a third of the rows belong in it.
        const PatternRows patterns = ListSoundPatterns(table.value(), QStringLiteral("10"), QStringLiteral("1"), 6);
        QVERIFY(patterns.read.capped);
        // First count 1 falls on the rows where i divides by 3, so the whole-number division is
        // exact for any cap: among 10 rows these would be 3, 6 and 9, and 10 / 3 is 3.
        QCOMPARE(patterns.rows.size(), kMaxCombinationRows / 3);

        const std::optional<gaon::names::Message> told = TableReadMessage(combos.read);
        // A capped read is a warning, as its rows can still be used; a failed read is critical, as
        // damagedTableIsAFailedRead checks.
        QVERIFY(told && !told->critical);
        QCOMPARE(told->title, QStringLiteral("[경고] 작명변환표 에러"));
        QVERIFY(told->prompt.contains(QString::number(kMaxCombinationRows)));
        // A default TableRead, neither failed nor capped, must give no message at all.
        QVERIFY(!TableReadMessage(TableRead{}));
    }

    // A table damaged in its middle opens, then fails part-way: the failure is told, not an
    // empty list.
    void damagedTableIsAFailedRead() {
        const QString path = dir_.filePath(QStringLiteral("damaged.mdb"));
        namingtest::WriteCombinationTable(path, RepeatedCombinations(1));
        {
            // The inner block closes the file, which writes out the buffered bytes before the
            // table is opened.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // 4096 is SQLite's usual page size. The division drops any remainder, and pages / 2 *
            // 4096 is worked out from the left, so it lands on the start of a page: 301 pages give
            // 150 * 4096 = 614400.
            const qint64 pages = file.size() / 4096;
            // With this many pages the middle one lies well away from page one, which holds the
            // header and the schema. Damage there would make the open fail instead of the read.
            QVERIFY(pages > 10);
            QVERIFY(file.seek(pages / 2 * 4096));
            // A page that starts with the byte 0xff has no valid b-tree type, so SQLite reports
            // damage as soon as the read reaches it.
            QCOMPARE(file.write(QByteArray(4096, '\xff')), qint64(4096));
        }
        auto table = StrokeCombinationTable::Open(path);
        QVERIFY2(table.ok(), qPrintable(table.error()));
        const ComboLines combos = ListStrokeCombos(table.value(), 10);
        QVERIFY(!combos.read.ok());
        QVERIFY(!combos.read.capped);
        // 10 1 1 is the first combination RepeatedCombinations makes. Having met a matching row
        // must not turn a read that broke off later into a good one.
        QVERIFY(!ListSoundPatterns(table.value(), QStringLiteral("10"), QStringLiteral("1"), 1).read.ok());
        const std::optional<gaon::names::Message> told = TableReadMessage(combos.read);
        QVERIFY(told && told->critical);
        QVERIFY2(told->prompt.startsWith(QStringLiteral("작명변환표를 읽지 못했습니다.\n")), qPrintable(told->prompt));
        QVERIFY2(told->prompt.contains(combos.read.error), qPrintable(told->prompt));
    }

    // A table another program made to hold name making, with a call of seconds where reading
    // it would run it, or a view that never hands a row: refused at the open, before any list
    // is read, with the table's message; a file past the size limit likewise.
    void aTableThatWouldHoldTheWizardIsRefusedAtTheOpen_data() {
        QTest::addColumn<QStringList>("schema");
        QTest::addColumn<QString>("says");
        // Written into a definition, the call costs nothing; it runs when a row is computed. The
        // fixtures below are arranged so that making them does not run it.
        const QString call = QStringLiteral("length(format('%.*c', 2e9, 1))");
        const QString table = QStringLiteral("CREATE TABLE 작명변환표 (a, b, c, d, e, f, g, h)");
        const QString rows = QStringLiteral("INSERT INTO 작명변환표 VALUES (10, 1, 6, 7, 11, 16, 17, '목화토')");
        // i starts at 1 and only grows, so i < 0 never holds and no row ever comes out. A cap on
        // rows cannot end such a read, because it has nothing to count.
        QTest::newRow("endless view without a row")
            << QStringList{QStringLiteral(
                   "CREATE VIEW 작명변환표 AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                   "SELECT 10, 1, 6, 7, 11, 16, 17, '목화토' FROM n WHERE i < 0")}
            << "(뷰)";
        // The row goes in before the column is added. A VIRTUAL column is computed when it is
        // read, not when it is added, so setting up the fixture stays quick.
        QTest::newRow("a generated column of seconds a row")
            << QStringList{table, rows,
                           QStringLiteral("ALTER TABLE 작명변환표 ADD COLUMN i GENERATED ALWAYS AS (%1) VIRTUAL").arg(call)}
            << "(계산되는 칸 i)";
        // The table is left empty, as building the index would run the call for each row present.
        QTest::newRow("an index on an expression")
            << QStringList{table, QStringLiteral("CREATE INDEX costly ON 작명변환표 (%1)").arg(call)}
            << "(식에 건 인덱스 costly)";
        // The table is first made in the normal way, then its stored definition is rewritten with
        // a comment and a tab between the words. A check that looks for the plain words "CREATE
        // VIRTUAL TABLE" would miss it.
        QTest::newRow("a virtual table, its words apart")
            << QStringList{QStringLiteral("CREATE VIRTUAL TABLE 작명변환표 USING fts5(a, b, c, d, e, f, g, h)"),
                           QStringLiteral("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE /* 표 */ "
                                          "VIRTUAL\tTABLE 작명변환표 USING fts5(a, b, c, d, e, f, g, h)' "
                                          "WHERE name = '작명변환표'")}
            << "(가상 표)";
        QTest::newRow("a file past the size limit") << QStringList{table, rows} << "파일이 너무 큽니다.";
    }
    void aTableThatWouldHoldTheWizardIsRefusedAtTheOpen() {
        QFETCH(QStringList, schema);
        QFETCH(QString, says);
        const QString path = dir_.filePath(QStringLiteral("hostile.mdb"));
        QFile::remove(path);
        // The order matters: a later statement builds on the table or the rows that an earlier one
        // made.
        for (const QString& statement : schema) gaontest::SqlOfAnotherProgram(path, statement);
        // The expected text also picks the case: only the size row starts with this word. Its file
        // is a good table stretched to one byte past the limit, so nothing but its size can be the
        // reason for the refusal.
        if (says.startsWith(u"파일")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(kMaxCombinationTableBytes + 1));
        }
        // It must stand before the open, so that the time spent there falls under the guard.
        gaontest::HangGuard guard(gaontest::kHangLimitMs, "opening a combination table that would hold the wizard");
        const auto table = StrokeCombinationTable::Open(path);
        QVERIFY(!table.ok());
        QVERIFY2(table.error().contains(says), qPrintable(table.error()));
        const gaon::names::Message told = TableOpenFailedMessage(table.error());
        QVERIFY(told.critical);
        // The message passes on the error of the open unchanged below a fixed first line, so the
        // user reads which part of the table was refused.
        QCOMPARE(told.prompt, QStringLiteral("작명변환표를 열지 못했습니다.\n") + table.error());
    }

    // Another connection holding the write lock: the read fails after the wait, and says so.
    void lockedTableIsAFailedRead() {
        const QString path = dir_.filePath(QStringLiteral("locked.mdb"));
        namingtest::WriteCombinationTable(path, RepeatedCombinations(1));
        // The table is opened before the lock is taken, so it is the read that meets the lock and
        // not the open.
        auto table = StrokeCombinationTable::Open(path);
        QVERIFY(table.ok());
        auto writer = gaon::SqliteDb::Open(path, gaon::SqliteDb::OpenMode::ReadWrite);
        QVERIFY(writer.ok());
        // With SQLite's rollback journal an exclusive transaction shuts out readers too; a plain
        // BEGIN would take no lock yet, and the read would succeed.
        QVERIFY(writer.value().Exec(QStringLiteral("BEGIN EXCLUSIVE")).ok());
        const ComboLines combos = ListStrokeCombos(table.value(), 10);
        QVERIFY(!combos.read.ok());
        QVERIFY2(combos.read.error.contains(QStringLiteral("locked")), qPrintable(combos.read.error));
        QVERIFY(writer.value().Exec(QStringLiteral("COMMIT")).ok());
        // Once the lock is gone the same open table reads all 25,000 rows, so a failed read does
        // not spoil the connection for later ones.
        QCOMPARE(ListStrokeCombos(table.value(), 10).lines.size(), 25000);
    }

    // A surname count without rows gives an empty list. The single row for 8 shows that the same
    // table does answer when a count is present.
    void noRowForTheSurname() {
        auto table = StrokeCombinationTable::Open(db_);
        QVERIFY(table.ok());
        QVERIFY(ListStrokeCombos(table.value(), 99).lines.isEmpty());
        QCOMPARE(ListStrokeCombos(table.value(), 8).lines.size(), 1);
    }

    void filesThatAreNoTableFailToOpen_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        // The length is given because the text holds zero bytes: without it QByteArray would stop
        // at the first one and keep 15 bytes, not 18.
        QTest::newRow("not a database") << QByteArray("Standard Jet DB\0\0\0", 18);
        QTest::newRow("no such table") << QByteArray("other");
    }
    void filesThatAreNoTableFailToOpen() {
        QFETCH(QByteArray, content);
        const QString path = dir_.filePath(QStringLiteral("bad.mdb"));
        // The data rows share one path, so each must start without the file of the row before; the
        // "missing" row depends on it.
        QFile::remove(path);
        // The content also chooses the case: "other" makes a sound database with a different
        // table, an empty one makes no file, and anything else is written as raw bytes. Database
        // and file are closed at the end of their branch, before the open is tried.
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
        // Set up before the path is asked for and kept in scope to the end, since the table read
        // below lies in this folder.
        gaontest::SampleFolder folder;
        QVERIFY(folder.ok());
        auto table = StrokeCombinationTable::Open(StrokeCombinationDbPath());
        QVERIFY2(table.ok(), qPrintable(table.error()));
        const QSet<int> lucky{1,  3,  5,  6,  7,  8,  11, 13, 15, 16, 17, 18, 21, 23, 24, 25, 29, 31,
                              32, 33, 35, 37, 39, 41, 45, 47, 48, 52, 57, 61, 63, 65, 67, 68, 81};
        // The first element is repeated at the end so that the step from 수 back to 목 is found as
        // well.
        const QString cycle = QStringLiteral("목화토금수목");
        // Two elements agree when they are neighbours in the cycle, in either direction: 목화 and 화목
        // pass, while 목토 and a doubled 목목 do not.
        auto feeds = [&](QChar a, QChar b) { return cycle.contains(QString(a) + b) || cycle.contains(QString(b) + a); };
        int rows = 0;
        // Each of the five elements can stand in the middle with two neighbours on either side,
        // which makes 5 * 2 * 2 = 20 patterns.
        QSet<QString> patternsOf8_3_5;
        QSet<int> surnames;
        // QFAIL inside the lambda returns from the lambda only: it records the failure, and the
        // walk can go on to the next row.
        const TableRead read = table.value().ForEachRow([&](const StrokeCombination& r) {
            ++rows;
            const int s = r[0].toInt(), f = r[1].toInt(), l = r[2].toInt();
            surnames.insert(s);
            const QString where = QStringList(r.begin(), r.end()).join(u' ');
            if (!(WithinLimits(r) && f >= 1 && f <= 30 && l >= 1 && l <= 30))
                QFAIL(qPrintable(QStringLiteral("limits: ") + where));
            if (r[3].toInt() != f + l || r[4].toInt() != s + f || r[5].toInt() != s + l || r[6].toInt() != s + f + l)
                QFAIL(qPrintable(QStringLiteral("arithmetic: ") + where));
            // Fields 3 to 6 are the four sums, and all must be lucky. 8 2 5 would give 7, 10, 13
            // and 15 and fail on 10.
            for (int i = 3; i <= 6; ++i)
                if (!lucky.contains(r[i].toInt())) QFAIL(qPrintable(QStringLiteral("not auspicious: ") + where));
            // The size is tested first because the later parts index three characters; the ||
            // stops before them when the text is shorter.
            if (r[7].size() != 3 || !feeds(r[7][0], r[7][1]) || !feeds(r[7][1], r[7][2]))
                QFAIL(qPrintable(QStringLiteral("pattern: ") + where));
            if (s == 8 && f == 3 && l == 5) patternsOf8_3_5.insert(r[7]);
        });
        QVERIFY(read.ok());
        // The checks above run once for each row, so an empty table would pass them all without
        // this line.
        QVERIFY(rows > 1000);
        // 金 has 8 strokes: 8 + 3 + 5 is a good combination (8, 11, 13, 16) with all twenty patterns.
        QCOMPARE(patternsOf8_3_5.size(), 20);
        QVERIFY(patternsOf8_3_5.contains(QStringLiteral("목화토")) &&
                !patternsOf8_3_5.contains(QStringLiteral("목토화")));
        QVERIFY(!ListStrokeCombos(table.value(), 8).lines.isEmpty());
    }

    // The generated table holds exactly the good combinations of the surname table's counts
    // that can make a name: for both given syllables the wizard's candidate passes find a
    // Hanja of the row's count whose initial belongs to the syllable's element.
    void generatedRowsGiveCandidates() {
        gaontest::SampleFolder folder;
        QVERIFY(folder.ok());
        auto table = StrokeCombinationTable::Open(StrokeCombinationDbPath());
        QVERIFY2(table.ok(), qPrintable(table.error()));
        // Keeps failures as well as hits, so a pair of count and element is searched once, however
        // many rows ask for it.
        QHash<QString, bool> filled;  // "strokes element" -> a pass finds a candidate
        auto fills = [&](const QString& strokes, QChar element) {
            const QString key = strokes + u' ' + element;
            if (!filled.contains(key)) {
                bool any = false;
                // Once one initial has given a candidate, the || skips the searches for the rest.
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
                        // Field 1 goes with the second element and field 2 with the third. The
                        // first element is the surname's, which needs no candidate. After the
                        // first failing row the search stops, but the rows are still collected for
                        // the comparison below.
                        if (noName.isEmpty() && !(fills(r[1], r[7][1]) && fills(r[2], r[7][2]))) noName = rows.last();
                    })
                    .ok());
        QVERIFY2(noName.isEmpty(), qPrintable(noName));

        const auto surnameLines = gaon::TextFile::ReadLines(SurnameTablePath());
        QVERIFY(surnameLines);
        QList<int> counts;
        // The line's own first word is passed as the surname to look for, so each line is matched
        // against itself. Lines that do not parse are skipped, and a count shared by several
        // surnames is taken once.
        for (const QString& line : *surnameLines)
            if (const auto s = ParseSurnameLine(line, line.section(u' ', 0, 0)); s && !counts.contains(s->strokes))
                counts << s->strokes;
        // The rows are compared in order further down, so the counts must go to the generator in
        // rising order.
        std::sort(counts.begin(), counts.end());
        QVERIFY(counts.contains(22));  // 權
        QStringList expected;
        // The expected rows come from the generator's full set, cut down by the same test as
        // above. This catches a row missing from the table as well as one too many.
        for (const StrokeCombination& r : GenerateCombinationRows(counts))
            if (fills(r[1], r[7][1]) && fills(r[2], r[7][2])) expected << QStringList(r.begin(), r.end()).join(u' ');
        // Comparing the sizes first gives a clearer failure than the first differing row would.
        QCOMPARE(rows.size(), expected.size());
        QCOMPARE(rows, expected);
        // Some good combinations cannot make a name and are left out.
        QVERIFY(expected.size() < GenerateCombinationRows(counts).size());
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestStrokeCombos)
#include "tst_stroke_combos.moc"
