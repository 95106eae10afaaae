// A database of the data folder is anybody's file: through the program's SQLite layer no file
// but the database and the files it keeps beside it is opened, looked for or removed, and no
// file with another name is written through. A journal the program left in a crash is still
// rolled back.
#include "platform/paths.h"
#include "platform/sqlite_db.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cerrno>

#include <unistd.h>

using namespace gaon;

namespace {

// 0, or the system's reason why `to` could not be made another name of `from`.
int HardLink(const QString& from, const QString& to) {
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray BigEndian(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A rollback journal as the library writes one, with no page in it, that names `super` as
// the super-journal of its transaction: the library, finding it hot, would read that file as
// a list of journals and remove it.
QByteArray JournalNaming(const QByteArray& super, quint32 pages) {
    const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
    QByteArray journal =
        magic + BigEndian(0) + BigEndian(0x12345678) + BigEndian(pages) + BigEndian(512) + BigEndian(4096);
    journal.resize(512, '\0');
    quint32 sum = 0;
    for (const char c : super) sum += quint32(qint32(c));
    constexpr quint32 kLockPage = 0x40000000 / 4096 + 1;
    journal += BigEndian(kLockPage) + super + BigEndian(quint32(super.size())) + BigEndian(sum) + magic;
    return journal;
}

// A database with a table t of three rows.
void MakeDatabase(const QString& path) {
    auto db = SqliteDb::Open(path, SqliteDb::OpenMode::ReadWriteCreate);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QVERIFY(db.value().Exec(QStringLiteral("CREATE TABLE t (x); INSERT INTO t VALUES (1), (2), (3)")).ok());
}

QString Count(SqliteDb& db, const QString& where = {}) {
    auto count = db.Prepare(QStringLiteral("SELECT count(*) FROM t") + where);
    if (!count || count.value().Next() != SqliteStatement::Step::Row) return QStringLiteral("<failed>");
    return count.value().Text(0);
}

}  // namespace

class TestSqliteUntrusted : public QObject {
    Q_OBJECT
private slots:
    // A file outside the folder that hostile files beside the database name or share their
    // data with: opened, read and written as the registry does, the database leaves it as it
    // was. A file with another name is refused at the open, or, put there after the open, when
    // the library would write to it.
    void aFileOutsideIsNeverTouched_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("refusal");  // what the open says; empty: the open succeeds
        QTest::newRow("journal naming the file as its super-journal") << "super" << "-journal" << false << "";
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            QTest::addRow("hard link at %s", suffix) << "link" << suffix << false << "하드 링크여서 열지 않습니다. ";
        QTest::newRow("hard link at -journal, read-only") << "link" << "-journal" << true << "하드 링크여서 열지 않습니다. ";
        QTest::newRow("hard link at -journal after the open") << "late link" << "-journal" << false << "";
        QTest::newRow("hard link at the database") << "database" << "" << false << "하드 링크여서 쓰지 않습니다.";
        QTest::newRow("hard link at the database, read-only") << "database" << "" << true << "";
    }
    void aFileOutsideIsNeverTouched() {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QFETCH(bool, readOnly);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        QTemporaryDir home;
        const QString path = dir.filePath(QStringLiteral("운세사용자.mdb"));
        const QString side = path + suffix;
        const QString outside = home.filePath(QStringLiteral("document.txt"));
        // A first byte of 0 makes a journal of no account, so the library would write over it.
        const QByteArray kept = QByteArray(1, '\0') + QByteArray("the user's own document").repeated(40);
        QVERIFY(Write(outside, kept));
        {
            auto db = SqliteDb::Open(path, SqliteDb::OpenMode::ReadWriteCreate);
            QVERIFY(db.ok() && db.value().Exec(QStringLiteral("CREATE TABLE t (x); INSERT INTO t VALUES (1)")).ok());
        }
        const QString probe = home.filePath(QStringLiteral("probe"));
        if (HardLink(outside, probe) == EXDEV) QSKIP("the temporary folders lie on different disks");
        QVERIFY(QFile::remove(probe));
        if (kind == u"super") QVERIFY(Write(side, JournalNaming(QFile::encodeName(outside), 2)));
        if (kind == u"link") QCOMPARE(HardLink(outside, side), 0);
        if (kind == u"database") {
            QVERIFY(QFile::remove(outside) && QFile::rename(path, outside));
            QCOMPARE(HardLink(outside, path), 0);
        }
        const QByteArray before = gaontest::ReadBytes(outside);

        gaontest::HangGuard guard(gaontest::kHangLimitMs, "opening a database beside hostile files");
        Result<SqliteDb> db =
            SqliteDb::Open(path, readOnly ? SqliteDb::OpenMode::ReadOnly : SqliteDb::OpenMode::ReadWrite);
        if (!refusal.isEmpty()) {
            QVERIFY(!db.ok());
            QCOMPARE(db.error(), suffix.isEmpty() ? path + QStringLiteral(": ") + refusal : refusal + side);
        } else {
            QVERIFY2(db.ok(), qPrintable(db.error()));
            if (kind == u"late link") QCOMPARE(HardLink(outside, side), 0);
            if (kind != u"late link") QCOMPARE(Count(db.value()), QStringLiteral("1"));
            const Status written = db.value().Exec(QStringLiteral("INSERT INTO t VALUES (2)"));
            QCOMPARE(written.ok(), !readOnly && kind != u"late link");
        }
        QVERIFY(QFile::exists(outside));
        QCOMPARE(gaontest::ReadBytes(outside), before);
    }

    // A hot journal naming a super-journal, whatever file that is, counts as not hot: the
    // library would read the named file as a list of journals, find none of them, and remove
    // it. The journal is set aside unplayed, the database keeps its rows, and every database
    // and journal it named is still there. The files of an open database are named too.
    void aSuperJournalCountsAsAbsent_data() {
        QTest::addColumn<QString>("named");  // in the databases' folder
        QTest::newRow("the database itself") << "운세사용자.mdb";
        QTest::newRow("its own journal") << "운세사용자.mdb-journal";
        QTest::newRow("its write-ahead log") << "운세사용자.mdb-wal";
        QTest::newRow("its shared memory") << "운세사용자.mdb-shm";
        QTest::newRow("another database open meanwhile") << "작명변환표.mdb";
        QTest::newRow("the journal of another database open meanwhile") << "작명변환표.mdb-journal";
    }
    void aSuperJournalCountsAsAbsent() {
        QFETCH(QString, named);
        QTemporaryDir dir;
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        const QString path = folder + QStringLiteral("/운세사용자.mdb");
        const QString other = folder + QStringLiteral("/작명변환표.mdb");
        MakeDatabase(path);
        MakeDatabase(other);
        const QString target = folder + u'/' + named;
        // A journal of no account (first byte 0) beside the other database; an empty log and
        // shared memory beside this one.
        if (named.endsWith(u"-wal") || named.endsWith(u"-shm")) QVERIFY(Write(target, {}));
        if (named == u"작명변환표.mdb-journal") QVERIFY(Write(target, QByteArray(512, '\0')));
        QVERIFY(Write(path + QStringLiteral("-journal"), JournalNaming(QFile::encodeName(target), 0)));
        const QByteArray database = gaontest::ReadBytes(path);
        const QByteArray otherBytes = gaontest::ReadBytes(other);
        const QByteArray otherJournal = gaontest::ReadBytes(other + QStringLiteral("-journal"));

        gaontest::HangGuard guard(gaontest::kHangLimitMs, "opening a database beside a journal naming a super-journal");
        auto meanwhile = SqliteDb::Open(other, SqliteDb::OpenMode::ReadOnly);
        QVERIFY2(meanwhile.ok(), qPrintable(meanwhile.error()));
        {
            auto db = SqliteDb::Open(path, SqliteDb::OpenMode::ReadWrite);
            QVERIFY2(db.ok(), qPrintable(db.error()));
            QCOMPARE(Count(db.value()), QStringLiteral("3"));
            QVERIFY(db.value().Exec(QStringLiteral("INSERT INTO t VALUES (4)")).ok());
            QCOMPARE(Count(db.value()), QStringLiteral("4"));
        }
        QVERIFY(QFile::exists(path));
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        QCOMPARE(gaontest::ReadBytes(other), otherBytes);
        QCOMPARE(gaontest::ReadBytes(other + QStringLiteral("-journal")), otherJournal);
        QCOMPARE(Count(meanwhile.value()), QStringLiteral("3"));
        // The journal named no page: the database is as it was but for the row added.
        auto reopened = SqliteDb::Open(path, SqliteDb::OpenMode::ReadOnly);
        QCOMPARE(Count(reopened.value()), QStringLiteral("4"));
        QVERIFY(!database.isEmpty());
    }

    // A database under the program folder that really lies outside it, reached through a link
    // to the file or to its folder, is opened in no mode: even a database only read gets a log
    // and its shared memory beside the real file, here beside one in write-ahead log mode. A
    // link to a database inside the program folder opens.
    void aDatabaseOutsideTheProgramFolderIsNotOpened_data() {
        QTest::addColumn<QString>("link");  // what is a link: "file" or "folder"; "inside": a link within
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("refusal");  // empty: the open succeeds
        QTest::newRow("file linked outside, read-only") << "file" << true << "프로그램 폴더 밖에 있어서 열지 않습니다.";
        QTest::newRow("folder linked outside, read-only") << "folder" << true << "프로그램 폴더 밖에 있어서 열지 않습니다.";
        QTest::newRow("file linked outside, for writing") << "file" << false << "심볼릭 링크여서 쓰지 않습니다.";
        QTest::newRow("folder linked outside, for writing")
            << "folder" << false << "폴더가 프로그램 폴더 밖에 있어서 쓰지 않습니다.";
        QTest::newRow("file linked inside, read-only") << "inside" << true << "";
    }
    void aDatabaseOutsideTheProgramFolderIsNotOpened() {
        QFETCH(QString, link);
        QFETCH(bool, readOnly);
        QFETCH(QString, refusal);
        QTemporaryDir program;
        QTemporaryDir outside;
        const QString real = (link == u"inside" ? program.path() : outside.path()) + QStringLiteral("/table.mdb");
        MakeDatabase(real);
        {
            auto db = SqliteDb::Open(real, SqliteDb::OpenMode::ReadWrite);
            QVERIFY(db.ok() && db.value().Exec(QStringLiteral("PRAGMA journal_mode = WAL")).ok());
        }
        const QStringList outsideBefore = QDir(outside.path()).entryList(QDir::Files);
        QDir().mkpath(program.filePath(QStringLiteral("데이타")));
        QString path = program.filePath(QStringLiteral("데이타/운세화일/작명변환표.mdb"));
        if (link == u"folder") {
            QVERIFY(QFile::rename(real, outside.filePath(QStringLiteral("작명변환표.mdb"))));
            QVERIFY(QFile::link(outside.path(), program.filePath(QStringLiteral("데이타/운세화일"))));
        } else {
            QDir().mkpath(program.filePath(QStringLiteral("데이타/운세화일")));
            QVERIFY(QFile::link(real, path));
        }
        SetProgramFolder(program.path());

        auto db = SqliteDb::Open(path, readOnly ? SqliteDb::OpenMode::ReadOnly : SqliteDb::OpenMode::ReadWrite);
        SetProgramFolder(QString());
        if (refusal.isEmpty()) {
            QVERIFY2(db.ok(), qPrintable(db.error()));
            QCOMPARE(Count(db.value()), QStringLiteral("3"));
        } else {
            QVERIFY(!db.ok());
            QCOMPARE(db.error(), path + QStringLiteral(": ") + refusal);
        }
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files),
                 link == u"folder" ? QStringList{QStringLiteral("작명변환표.mdb")} : outsideBefore);
    }

    // The time budget stays the last line: a statement of the program's own that keeps the
    // library busy, in one step or over many rows, is ended with a failure that says so, and
    // the connection goes on.
    void aStatementPastTheBudgetIsEnded() {
        QTemporaryDir dir;
        auto db = SqliteDb::Open(dir.filePath(QStringLiteral("budget.mdb")), SqliteDb::OpenMode::ReadWriteCreate);
        QVERIFY(db.ok());
        const QString endless = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ");
        const QString overBudget = QStringLiteral("초 안에 끝나지 않아 멈췄습니다.");
        gaontest::HangGuard guard(gaontest::kHangLimitMs, "a statement that never ends");
        const Status oneStep = db.value().Exec(endless + QStringLiteral("SELECT count(*) FROM n"));
        QVERIFY(!oneStep.ok());
        QVERIFY2(oneStep.error().contains(overBudget), qPrintable(oneStep.error()));
        auto rows = db.value().Prepare(endless + QStringLiteral("SELECT i FROM n"));
        QVERIFY(rows.ok());
        qint64 read = 0;
        while (rows.value().Next() == SqliteStatement::Step::Row) ++read;
        QVERIFY(read > 0);
        QVERIFY2(rows.value().error().contains(overBudget), qPrintable(rows.value().error()));
        QVERIFY(db.value().Exec(QStringLiteral("CREATE TABLE t (x); INSERT INTO t VALUES (1)")).ok());
        QCOMPARE(Count(db.value()), QStringLiteral("1"));
    }

    // A journal the program itself left in a crash (the changed pages already in the file)
    // is rolled back at the next read, as it always was: the database is as before the crash,
    // and the journal is gone.
    void aJournalLeftInACrashIsRolledBack() {
        QTemporaryDir dir;
        QTemporaryDir crashed;
        const QString path = dir.filePath(QStringLiteral("운세사용자.mdb"));
        const QString left = crashed.filePath(QStringLiteral("운세사용자.mdb"));
        auto db = SqliteDb::Open(path, SqliteDb::OpenMode::ReadWriteCreate);
        QVERIFY(db.ok());
        QVERIFY(db.value()
                    .Exec(QStringLiteral("CREATE TABLE t (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                         "FROM n LIMIT 3000) INSERT INTO t SELECT 'before ' || i FROM n"))
                    .ok());
        const QByteArray committed = gaontest::ReadBytes(path);
        // A cache of a few pages makes the library write changed pages to the file before the
        // end of the transaction; the files as they are then are what a crash leaves.
        QVERIFY(db.value().Exec(QStringLiteral("PRAGMA cache_size = 5; BEGIN; UPDATE t SET x = 'after'")).ok());
        QVERIFY(QFile::copy(path, left));
        QVERIFY(QFile::copy(path + QStringLiteral("-journal"), left + QStringLiteral("-journal")));
        QVERIFY(db.value().Exec(QStringLiteral("ROLLBACK")).ok());
        QVERIFY(gaontest::ReadBytes(left) != committed);

        auto reopened = SqliteDb::Open(left, SqliteDb::OpenMode::ReadWrite);
        QVERIFY2(reopened.ok(), qPrintable(reopened.error()));
        QCOMPARE(Count(reopened.value(), QStringLiteral(" WHERE x LIKE 'before %'")), QStringLiteral("3000"));
        QVERIFY(!QFile::exists(left + QStringLiteral("-journal")));
        QCOMPARE(gaontest::ReadBytes(left), committed);
    }
};

QTEST_MAIN(TestSqliteUntrusted)
#include "tst_sqlite_untrusted.moc"
