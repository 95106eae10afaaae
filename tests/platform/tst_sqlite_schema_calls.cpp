// What a database's schema can make the library compute on the program's connections stays
// short: a call that would take long at the library's limits fails at once, wherever the
// schema makes it (the statistics the library loads by itself included), and the cheap calls
// work as ever.
#include "platform/sqlite_db.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <limits>

#include <time.h>

using namespace gaon;

namespace {

const QString kRefused = QStringLiteral("함수는 이 프로그램의 데이타베이스에서 쓰지 않습니다.");

// The dearest patterns the limits allow against a text of letters a: 98 bytes of glob whose
// last place never matches, and 100 bytes of like that match 98 letters at every place and fail.
const QString kGlobPattern = QStringLiteral("'*' || replace(printf('%.*c', 24, 'x'), 'x', '[^b]') || 'b'");
const QString kLikePattern = QStringLiteral("'%' || printf('%.*c', 98, 'a') || 'b'");
// A strftime format of 32 KB, each field the julian day number.
const QString kStrftimeFormat = QStringLiteral("replace(printf('%.*c', 16000, 'x'), 'x', '%J')");

// A table g whose column v computes `call` from a and b: a is 29,000 letters a, b a set of
// 2,700 letters b and one a (so that a trim looks through the whole set at every letter), for a
// search 10,000 letters a and a b, or a pattern or a format.
void MakeComputingTable(const QString& path, const QString& call, const QString& b) {
    // The row is written before the column is there to compute.
    gaontest::SqlOfAnotherProgram(
        path, QStringLiteral("CREATE TABLE g (a, b); INSERT INTO g VALUES (printf('%.*c', 29000, 'a'), %1)").arg(b));
    gaontest::SqlOfAnotherProgram(path, QStringLiteral("ALTER TABLE g ADD COLUMN v AS (%1)").arg(call));
}

// The processor time this thread has used.
qint64 ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

class TestSqliteSchemaCalls : public QObject {
    Q_OBJECT
private slots:
    // Each call that takes long at the library's limits, as a column of the file computes it,
    // on its dearest arguments: a character formatted two billion times (seconds a call), a
    // pattern of 100 bytes tried at every place of a long text (8 to 12 milliseconds a call),
    // a strftime format of 32 KB formatting a number at each of its fields (3 to 5
    // milliseconds), a set of characters trimmed from a long text, a long text searched or
    // replaced in another (each place compared with every character or place of the other).
    // The cheap forms of the same functions, and the functions that go once through a long
    // text, compute.
    void aLongCallFailsAtOnce_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("value");  // empty: refused
        const QString set = QStringLiteral("printf('%.*c', 2700, 'b') || 'a'");
        const QString needle = QStringLiteral("printf('%.*c', 10000, 'a') || 'b'");
        QTest::newRow("format") << "length(format('%.*c', 2e9, 1))" << "''" << "";
        QTest::newRow("printf") << "length(printf('%.*c', 2e9, 1))" << "''" << "";
        QTest::newRow("trim of a set") << "length(trim(a, b))" << set << "";
        QTest::newRow("ltrim of a set") << "length(ltrim(a, b))" << set << "";
        QTest::newRow("rtrim of a set") << "length(rtrim(a, b))" << set << "";
        QTest::newRow("instr") << "instr(a, b)" << needle << "";
        QTest::newRow("replace") << "length(replace(a, b, ''))" << needle << "";
        QTest::newRow("glob") << "a GLOB b" << kGlobPattern << "";
        QTest::newRow("like") << "a LIKE b" << kLikePattern << "";
        QTest::newRow("like with an escape") << "a LIKE b ESCAPE '!'" << kLikePattern << "";
        QTest::newRow("strftime") << "length(strftime(b, 0))" << kStrftimeFormat << "";
        QTest::newRow("trim of blanks") << "length(trim(b))" << "printf('%.*c', 29000, ' ')" << "0";
        QTest::newRow("substr") << "length(substr(substr(a, 2), 2))" << "''" << "28998";
        QTest::newRow("upper") << "upper(a) = b" << "printf('%.*c', 29000, 'A')" << "1";
        QTest::newRow("date") << "date(b, '+1 days')" << "'2000-02-28'" << "2000-02-29";
    }
    void aLongCallFailsAtOnce() {
        QFETCH(QString, call);
        QFETCH(QString, b);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("calls.mdb"));
        MakeComputingTable(path, call, b);
        auto db = SqliteDb::Open(path, SqliteDb::OpenMode::ReadOnly);
        QVERIFY2(db.ok(), qPrintable(db.error()));
        gaontest::HangGuard guard(gaontest::kHangLimitMs, "a column that calls a long function");
        auto read = db.value().Prepare(QStringLiteral("SELECT v FROM g"));
        QVERIFY2(read.ok(), qPrintable(read.error()));
        const SqliteStatement::Step step = read.value().Next();
        if (value.isEmpty()) {
            QCOMPARE(step, SqliteStatement::Step::Error);
            QVERIFY2(read.value().error().contains(kRefused), qPrintable(read.value().error()));
        } else {
            QCOMPARE(step, SqliteStatement::Step::Row);
            QCOMPARE(read.value().Text(0), value);
        }
    }

    // The library reads sqlite_stat1 by itself as it loads the schema, before the program could
    // look at anything, and computes the columns it reads in one stretch, without a look at
    // the clock: 690 calls of glob in one expression there (8 KB of SQL) held every open
    // for 5 to 9 seconds, three calls of format for most of a minute. The statistics are left
    // out, the open and the first statement each end within the budget, the tables read and
    // take rows, whether the schema is read by the open (a bounded database opened for
    // writing) or by the first statement.
    void statisticsThatCallLongAreLeftOut_data() {
        QTest::addColumn<QString>("call");  // over the statistics' columns p and q
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("p");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("format") << "length(format(p, 2e9, 1))" << 3 << "'%.*c'" << false;
        QTest::newRow("glob, opened for writing") << "glob(p, q)" << 690 << kGlobPattern << false;
        QTest::newRow("glob, opened to read") << "glob(p, q)" << 690 << kGlobPattern << true;
        QTest::newRow("like") << "like(p, q)" << 690 << kLikePattern << false;
        QTest::newRow("strftime") << "strftime(p,0)" << 640 << kStrftimeFormat << true;
    }
    void statisticsThatCallLongAreLeftOut() {
        QFETCH(QString, call);
        QFETCH(int, calls);
        QFETCH(QString, p);
        QFETCH(bool, readOnly);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stat.mdb"));
        gaontest::SqlOfAnotherProgram(
            path, QStringLiteral("CREATE TABLE t (x); CREATE INDEX tx ON t (x); INSERT INTO t VALUES (1), (2), (3); ANALYZE"));
        // The statistics get two columns of values, and then their stat column computes.
        const auto defineStatistics = [&](const QString& columns) {
            gaontest::SqlOfAnotherProgram(
                path, QStringLiteral("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE "
                                     "sqlite_stat1(tbl, idx, s, p, q%1)' WHERE name = 'sqlite_stat1'")
                          .arg(columns));
        };
        defineStatistics({});
        gaontest::SqlOfAnotherProgram(
            path, QStringLiteral("UPDATE sqlite_stat1 SET p = %1, q = printf('%.*c', 32000, 'a')").arg(p));
        QStringList calling;
        for (int i = 0; i < calls; ++i) calling << call;
        defineStatistics(QStringLiteral(", stat AS (CASE WHEN ''x'' IN (%1) THEN NULL ELSE s END)")
                             .arg(calling.join(QStringLiteral(", "))));

        gaontest::HangGuard guard(gaontest::kHangLimitMs, "statistics that call a long function");
        // Work done, as below: a busy machine's clock would say little about the library.
        qint64 began = ThreadMilliseconds();
        auto db = readOnly ? SqliteDb::Open(path, SqliteDb::OpenMode::ReadOnly)
                           : SqliteDb::Open(path, SqliteDb::OpenMode::ReadWrite, 32 * 1024 * 1024);
        QVERIFY2(db.ok(), qPrintable(db.error()));
        QVERIFY2(ThreadMilliseconds() - began < kStatementBudgetMs, "the open took longer than a statement's budget");
        began = ThreadMilliseconds();
        auto count = db.value().Prepare(QStringLiteral("SELECT count(*) FROM t WHERE x > 1"));
        QVERIFY2(count.ok(), qPrintable(count.error()));
        QCOMPARE(count.value().Next(), SqliteStatement::Step::Row);
        QVERIFY2(ThreadMilliseconds() - began < kStatementBudgetMs, "the first statement took longer than its budget");
        QCOMPARE(count.value().Text(0), QStringLiteral("2"));
        if (!readOnly) QVERIFY(db.value().Exec(QStringLiteral("INSERT INTO t VALUES (4)")).ok());
    }

    // Cheap calls add up too: statistics of many rows, each computing a thousand of them (a
    // chain of 24 upper calls over 32 KB, named 40 times) in a stretch that does not look at
    // the clock, seconds in all, still let the open and the first statement end within the
    // budget. Each stretch is short, so that a busy machine has room for the one the budget
    // ends in.
    void manyStatisticsOfCheapCallsEndWithinTheBudget() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stat.mdb"));
        QString make = QStringLiteral("CREATE TABLE t (x, y); INSERT INTO t VALUES (1, 2), (2, 3), (3, 4);");
        for (int i = 0; i < 300; ++i) make += QStringLiteral("CREATE INDEX i%1 ON t (x, y, %1);").arg(i);
        gaontest::SqlOfAnotherProgram(path, make + QStringLiteral("ANALYZE"));
        const auto defineStatistics = [&](const QString& columns) {
            gaontest::SqlOfAnotherProgram(
                path, QStringLiteral("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE "
                                     "sqlite_stat1(tbl, idx, s, q%1)' WHERE name = 'sqlite_stat1'")
                          .arg(columns));
        };
        defineStatistics({});
        gaontest::SqlOfAnotherProgram(path, QStringLiteral("UPDATE sqlite_stat1 SET q = printf('%.*c', 32000, 'a')"));
        QString chain = QStringLiteral("q");
        for (int i = 0; i < 24; ++i) chain = QStringLiteral("upper(%1)").arg(chain);
        const QStringList named(40, QStringLiteral("g"));
        defineStatistics(QStringLiteral(", g AS (%1), stat AS (CASE WHEN ''x'' IN (%2) THEN NULL ELSE s END)")
                             .arg(chain, named.join(QLatin1Char(','))));

        gaontest::HangGuard guard(gaontest::kHangLimitMs, "many statistics of cheap calls");
        for (const bool readOnly : {false, true}) {
            // The work done, not the time taken: on a busy machine the library has less of the
            // budget to work in, and the clock goes on while others run. The least of a few
            // tries: a host that runs others on this machine's processors can still charge the
            // thread for a stretch it stood still in (seen once past the budget on a loaded
            // two-processor machine), while a budget that does not end the statistics puts
            // every try seconds over.
            qint64 least = std::numeric_limits<qint64>::max();
            for (int tries = 0; tries < 3 && least >= kStatementBudgetMs; ++tries) {
                const qint64 began = ThreadMilliseconds();
                auto db = readOnly ? SqliteDb::Open(path, SqliteDb::OpenMode::ReadOnly)
                                   : SqliteDb::Open(path, SqliteDb::OpenMode::ReadWrite, 32 * 1024 * 1024);
                QVERIFY2(db.ok(), qPrintable(db.error()));
                auto count = db.value().Prepare(QStringLiteral("SELECT count(*) FROM t WHERE x > 1"));
                QVERIFY2(count.ok(), qPrintable(count.error()));
                QCOMPARE(count.value().Next(), SqliteStatement::Step::Row);
                least = std::min(least, ThreadMilliseconds() - began);
                QCOMPARE(count.value().Text(0), QStringLiteral("2"));
            }
            QVERIFY2(least < kStatementBudgetMs,
                     qPrintable(QStringLiteral("%1 ms, %2").arg(least).arg(readOnly ? "to read" : "to write")));
        }
    }
};

QTEST_MAIN(TestSqliteSchemaCalls)
#include "tst_sqlite_schema_calls.moc"
