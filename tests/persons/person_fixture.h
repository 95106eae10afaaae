#pragma once
// A person database of given rows for the tests of the person files and the registry.
#include "persons/person_database.h"

#include "platform/sqlite_db.h"

#include <QFile>
#include <QtTest>

#include <sqlite3.h>

// Replaces the database of the program folder with these rows; a row's Id carries over.
inline void SetPersons(const QList<gaon::persons::PersonRecord>& rows) {
    QFile::remove(gaon::persons::PersonDatabasePath());
    auto db = gaon::persons::PersonDatabase::Open();
    QVERIFY(db.ok());
    for (const gaon::persons::PersonRecord& r : rows) QVERIFY(db.value().Insert(r).ok());
    auto raw = gaon::SqliteDb::Open(gaon::persons::PersonDatabasePath(), gaon::SqliteDb::OpenMode::ReadWrite);
    for (int i = 0; i < rows.size(); ++i)
        if (!rows[i].Id.isEmpty())
            QVERIFY(raw.value()
                        .Exec(QStringLiteral("UPDATE table_사용자정보 SET Id = '%1' WHERE rowid = %2").arg(rows[i].Id).arg(i + 1))
                        .ok());
}

// Makes the database refuse every change with the error a read-only file gives.
inline void RefuseWrites() {
    auto raw = gaon::SqliteDb::Open(gaon::persons::PersonDatabasePath(), gaon::SqliteDb::OpenMode::ReadWrite);
    QVERIFY(raw.ok());
    for (const char* event : {"INSERT", "UPDATE", "DELETE"})
        QVERIFY(raw.value()
                    .Exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON table_사용자정보 BEGIN "
                                         "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END")
                              .arg(QLatin1String(event)))
                    .ok());
}

// Runs statements on the file as any other program could, without the program's own limits.
inline void SqlOfAnotherProgram(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    const QString why = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(why));
}

// Person databases another program could leave in the data folder, each of which held the
// program for ever, or for days, with the library's own defaults.
namespace hostile {

// A trigger whose body counts the rows of an endless recursive query, on INSERT, UPDATE or
// DELETE.
inline QString EndlessTrigger(const QString& event) {
    return QStringLiteral("CREATE TRIGGER endless_%1 AFTER %1 ON table_사용자정보 BEGIN SELECT count(*) FROM "
                          "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n); END")
        .arg(event);
}

// 이름 computed from each row, at every read, by doubling a text of 40 million characters three
// times over: seconds a row with the library's own limits.
inline const QString kNameOfSecondsARow = QStringLiteral(
    "length(replace(replace(replace(hex(zeroblob(20000000 + length(성별))), '0', '00'), '0', '00'), '0', '00'))");
// 이름 computed by a search of a text the program's limits allow for half of it: milliseconds a
// row, which the rows add up.
inline const QString kNameOfMillisecondsARow =
    QStringLiteral("instr(printf('%.*c', 30000 + length(성별), 'a'), printf('%.*c', 15000, 'a') || 'b')");

// The person table with that many rows, all marked, and 이름 as a column computed by `name`
// (added last, so the rows are written without computing it).
inline QStringList CostlyNameTable(const QString& name, int rows) {
    return {QStringLiteral("CREATE TABLE table_사용자정보 (Id TEXT DEFAULT '', 성별 TEXT, 생년월일 TEXT, 양음력 TEXT, "
                           "평윤달 TEXT, 출생시 TEXT, 혈액형 TEXT)"),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT %1) "
                           "INSERT INTO table_사용자정보 (Id, 성별, 생년월일) SELECT '현재사용자', '남자', '19700727' FROM n")
                .arg(rows),
            QStringLiteral("ALTER TABLE table_사용자정보 ADD COLUMN 이름 TEXT GENERATED ALWAYS AS (%1) VIRTUAL").arg(name)};
}

}  // namespace hostile
