// A database of the data folder is anybody's file: through the program's SQLite layer no file
// but the database and the files it keeps beside it is opened, looked for or removed, and no
// file with another name is written through. A journal the program left in a crash is still
// rolled back.
#include "platform/sqlite_db.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cerrno>

#include <unistd.h>

using namespace gaon;

namespace {

constexpr int kHangLimitMs = 5000;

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

        gaontest::HangGuard guard(kHangLimitMs, "opening a database beside hostile files");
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
