// What a database's schema can make the library compute on the program's connections stays
// short: a call that would take long at the library's limits fails at once, wherever the
// schema makes it, and the cheap calls work as ever.
#include "platform/sqlite_db.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace gaon;

namespace {

const QString kRefused = QStringLiteral("함수는 이 프로그램의 데이타베이스에서 쓰지 않습니다.");

// A table g whose column v computes `call` from a and b: a is 29,000 letters a, b a set of
// 2,700 letters b and one a (so that a trim looks through the whole set at every letter) or,
// for a search, 10,000 letters a and a b.
void MakeComputingTable(const QString& path, const QString& call, const QString& b) {
    // The row is written before the column is there to compute.
    gaontest::SqlOfAnotherProgram(
        path, QStringLiteral("CREATE TABLE g (a, b); INSERT INTO g VALUES (printf('%.*c', 29000, 'a'), %1)").arg(b));
    gaontest::SqlOfAnotherProgram(path, QStringLiteral("ALTER TABLE g ADD COLUMN v AS (%1)").arg(call));
}

}  // namespace

class TestSqliteSchemaCalls : public QObject {
    Q_OBJECT
private slots:
    // Each call that takes long at the library's limits, as a column of the file computes it:
    // a character formatted two billion times (seconds a call), a set of characters trimmed
    // from a long text, a long text searched or replaced in another (each place compared with
    // every character or place of the other). The cheap forms of the same functions compute.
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
        QTest::newRow("trim of blanks") << "length(trim(a))" << "''" << "29000";
        QTest::newRow("like") << "a LIKE b" << "'%a%a%a%a%b'" << "0";
        QTest::newRow("substr") << "length(substr(a, 2))" << "''" << "28999";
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
    // look at anything, and computes the columns it reads: three calls of seconds each there
    // held the open for most of a minute. The statistics are left out, the tables read.
    void statisticsThatCallLongAreLeftOut() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stat.mdb"));
        gaontest::SqlOfAnotherProgram(
            path, QStringLiteral("CREATE TABLE t (x); CREATE INDEX tx ON t (x); INSERT INTO t VALUES (1), (2), (3); ANALYZE"));
        const QString call = QStringLiteral("length(format(''%.*c'', 2e9, 1))");
        gaontest::SqlOfAnotherProgram(
            path, QStringLiteral("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE "
                                 "sqlite_stat1(tbl, idx, s, stat AS (%1 || '' 1''))' "
                                 "WHERE name = 'sqlite_stat1'")
                      .arg(call));
        gaontest::HangGuard guard(gaontest::kHangLimitMs, "statistics that call a long function");
        auto db = SqliteDb::Open(path, SqliteDb::OpenMode::ReadWrite);
        QVERIFY2(db.ok(), qPrintable(db.error()));
        auto count = db.value().Prepare(QStringLiteral("SELECT count(*) FROM t WHERE x > 1"));
        QVERIFY2(count.ok(), qPrintable(count.error()));
        QCOMPARE(count.value().Next(), SqliteStatement::Step::Row);
        QCOMPARE(count.value().Text(0), QStringLiteral("2"));
        QVERIFY(db.value().Exec(QStringLiteral("INSERT INTO t VALUES (4)")).ok());
    }
};

QTEST_MAIN(TestSqliteSchemaCalls)
#include "tst_sqlite_schema_calls.moc"
