#pragma once
// A person database of given rows for the tests of the person files and the registry.
#include "persons/person_database.h"

#include "platform/sqlite_db.h"

#include <QFile>
#include <QtTest>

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
