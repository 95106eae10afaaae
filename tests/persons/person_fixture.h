#pragma once
// A person database of given rows for the tests of the person files and the registry.
#include "persons/person_database.h"

#include "platform/sqlite_db.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

#include "test_support.h"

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

// Makes the database refuse every change with the error a read-only file gives: the file's
// header says a later version of the library wrote it, which this one reads but never writes.
// A new change counter makes a connection already open read the header again.
inline void RefuseWrites() {
    QFile file(gaon::persons::PersonDatabasePath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray header = file.read(100);
    QCOMPARE(header.size(), 100);
    header[18] = 3;  // the version needed to write the file
    qToBigEndian(qFromBigEndian<quint32>(header.constData() + 24) + 1, header.data() + 24);
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(header), qint64(100));
}

using gaontest::SqlOfAnotherProgram;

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

// One call that keeps the library busy for many seconds inside a single step of its machine,
// where no time budget looks: the character is formatted two billion times before the length
// limit cuts the text.
inline const QString kLongCall = QStringLiteral("length(format('%.*c', 2e9, 1))");

// The person table with its columns as the program makes them, but `column` (a column's
// definition) in place of the one of that name and `after` (constraints) at its end; `more`
// runs after. The table is empty: a row written would run the computing part.
inline QStringList PersonTableWith(const QString& name, const QString& column, const QString& after = {},
                                   const QStringList& more = {}) {
    QStringList columns{QStringLiteral("Id TEXT DEFAULT ''"), QStringLiteral("이름 TEXT"), QStringLiteral("성별 TEXT"),
                        QStringLiteral("생년월일 TEXT"), QStringLiteral("양음력 TEXT"), QStringLiteral("평윤달 TEXT"),
                        QStringLiteral("출생시 TEXT"), QStringLiteral("혈액형 TEXT")};
    for (QString& c : columns)
        if (c.startsWith(name + u' ')) c = column;
    return QStringList{QStringLiteral("CREATE TABLE table_사용자정보 (%1%2)").arg(columns.join(QStringLiteral(", ")), after)} +
           more;
}

// A full-text table in the person table's place whose own tables compute: a CHECK and a
// generated column with a call of seconds in each, which every write of a person would run.
// Its definition begins with the words of `create`, set apart as they may be: the library
// writes them apart by a single blank itself, and reads them any way.
inline QStringList FullTextPersonTable(const QString& create) {
    const QString table = QStringLiteral(" table_사용자정보 USING fts5(Id, 이름, 성별, 생년월일, 양음력, 평윤달, 출생시, 혈액형)");
    QString tail = QStringLiteral(", z AS (%1), CHECK (%1 > 0))").arg(kLongCall);
    tail.replace(u'\'', QStringLiteral("''"));
    return {QStringLiteral("CREATE VIRTUAL TABLE") + table,
            QStringLiteral("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) "
                           "|| '%1' WHERE name IN ('table_사용자정보_content', 'table_사용자정보_data', "
                           "'table_사용자정보_docsize'); UPDATE sqlite_master SET sql = '%2' WHERE name = 'table_사용자정보'")
                .arg(tail, create + table)};
}

// Person tables whose definitions compute, each with a call of seconds where the program's own
// statements would run it: at every insert, every check of a row, every read.
inline void ComputingPersonTables() {
    QTest::addColumn<QStringList>("schema");
    QTest::addColumn<QString>("part");  // what the refusal names
    const QString call = kLongCall;
    QTest::newRow("a default of Id that calls")
        << PersonTableWith(QStringLiteral("Id"), QStringLiteral("Id TEXT DEFAULT (%1)").arg(call)) << "칸 Id의 기본값";
    QTest::newRow("a default of current time")
        << PersonTableWith(QStringLiteral("Id"), QStringLiteral("Id TEXT DEFAULT CURRENT_TIMESTAMP"))
        << "칸 Id의 기본값";
    QTest::newRow("a column CHECK")
        << PersonTableWith(QStringLiteral("이름"), QStringLiteral("이름 TEXT CHECK (%1 > 0)").arg(call)) << "CHECK 제약";
    QTest::newRow("a table CHECK in other letters")
        << PersonTableWith(QStringLiteral("이름"), QStringLiteral("이름 TEXT"),
                           QStringLiteral(", /* ) */ \"x\"\"\" TEXT, Check (%1 > 0)").arg(call))
        << "CHECK 제약";
    QTest::newRow("an index on an expression")
        << PersonTableWith(QStringLiteral("이름"), QStringLiteral("이름 TEXT"), {},
                           {QStringLiteral("CREATE INDEX costly ON table_사용자정보 (%1)").arg(call)})
        << "식에 건 인덱스 costly";
    QTest::newRow("an index with a WHERE")
        << PersonTableWith(QStringLiteral("이름"), QStringLiteral("이름 TEXT"), {},
                           {QStringLiteral("CREATE INDEX partial ON table_사용자정보 (이름) WHERE %1 > 0").arg(call)})
        << "WHERE가 있는 인덱스 partial";
    QTest::newRow("a virtual generated 이름")
        << PersonTableWith(QStringLiteral("이름"), QStringLiteral("이름 TEXT GENERATED ALWAYS AS (%1) VIRTUAL").arg(call))
        << "계산되는 칸 이름";
    QTest::newRow("a stored generated column")
        << PersonTableWith(QStringLiteral("혈액형"),
                           QStringLiteral("혈액형 TEXT GENERATED ALWAYS AS (%1 || 이름) STORED").arg(call))
        << "계산되는 칸 혈액형";
    QTest::newRow("a virtual table")
        << QStringList{QStringLiteral("CREATE VIRTUAL TABLE table_사용자정보 USING fts5(Id, 이름, 성별, 생년월일, 양음력, "
                                      "평윤달, 출생시, 혈액형)")}
        << "가상 표";
    // What the library takes for a virtual table, however the definition is spelled.
    const std::pair<const char*, const char*> spellings[] = {
        {"two blanks", "CREATE  VIRTUAL TABLE"},
        {"a tab", "CREATE\tVIRTUAL\tTABLE"},
        {"lines", "CREATE\nVIRTUAL\nTABLE"},
        {"a comment", "CREATE /* 표 */ VIRTUAL -- 사용자\n TABLE"},
    };
    for (const auto& [name, create] : spellings)
        QTest::newRow(qPrintable(QStringLiteral("a virtual table of %1, its own tables computing").arg(name)))
            << FullTextPersonTable(QString::fromUtf8(create)) << "가상 표";
}

}  // namespace hostile
