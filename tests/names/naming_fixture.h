#pragma once
// A small program folder for name making: a stroke-combination table of two combinations for
// a surname of 5 strokes (玄 현) and a name Hanja table whose lines come in mixed order.
#include "names/name_state.h"

#include "platform/paths.h"
#include "platform/sqlite_db.h"
#include "platform/text_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace namingtest {

inline const QStringList kHanjaLines = {
    QStringLiteral("태 汰(일 태) 7 8"),     QStringLiteral("나 那(어찌 나) 7 9"),
    QStringLiteral("까 加(더할 까) 7 5"),   QStringLiteral("하 河(물 하) 08 9"),
    QStringLiteral("두 杜(막을 두) 7 3"),   QStringLiteral("평 平(평평할 평) 5 3"),
    QStringLiteral("리 李(오얏 리) 7 1"),   QStringLiteral("도 度(법도 도) 9 2"),
    QStringLiteral("민 民(백성 민) 5 1"),   QStringLiteral("아 兒(아이 아) 8 3"),
    QStringLiteral("호 昊(하늘 호) 8 2 1"), QStringLiteral("나 奈 7"),
    QStringLiteral("x 漢(한나라 한) 8 1"),  QStringLiteral("은 恩(은혜 은) 8 10"),
};

// Fields 0-7 of each row, in database order.
inline const QStringList kCombinationRows = {
    QStringLiteral("5 7 08 15 12 13 20 목화토"),    QStringLiteral("5 5 08 13 10 13 18 금수토"),
    QStringLiteral("5 7 08 15 12 13 20 수목화"),    QStringLiteral("8 3 5 8 11 13 16 수목화"),
    QStringLiteral("9 50 60 110 59 69 119 목화토"),  // fortune numbers past the pages
};

// Writes a table of the rows (eight texts each) in this order, in one transaction.
inline void WriteCombinationTable(const QString& path, const QList<QStringList>& rows) {
    QFile::remove(path);
    auto db = gaon::SqliteDb::Open(path, gaon::SqliteDb::OpenMode::ReadWriteCreate);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QVERIFY(db.value().Exec(QStringLiteral("CREATE TABLE 작명변환표 (a, b, c, d, e, f, g, h)")).ok());
    QVERIFY(db.value().Exec(QStringLiteral("BEGIN")).ok());
    for (const QStringList& row : rows) {
        auto insert = db.value().Prepare(QStringLiteral("INSERT INTO 작명변환표 VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        QVERIFY(insert.value().Bind(row).ok());
        QVERIFY(insert.value().Run().ok());
    }
    QVERIFY(db.value().Exec(QStringLiteral("COMMIT")).ok());
}

// The same with each row's fields joined by single blanks.
inline void WriteCombinationTable(const QString& path, const QStringList& rows) {
    QList<QStringList> fields;
    for (const QString& row : rows) fields << row.split(u' ');
    WriteCombinationTable(path, fields);
}

// Makes a fresh program folder with both tables and a name state holding the surname 玄 현.
class Folder {
public:
    Folder() {
        gaon::SetProgramFolder(dir_.path());
        QDir().mkpath(dir_.filePath(QStringLiteral("데이타/운세화일")));
        (void)gaon::TextFile::WriteLines(HanjaTable(), kHanjaLines);
        WriteCombinationTable(CombinationTable(), kCombinationRows);
        gaon::names::Mod성명학::ResetForTests();
        gaon::names::Mod성명학::HangulName = QStringLiteral("현");
        gaon::names::Mod성명학::HanjaName = QStringLiteral("玄");
        gaon::names::Mod성명학::SurnameStrokes = 5;
    }
    QString path(const QString& relative) const { return dir_.filePath(relative); }
    QString HanjaTable() const { return path(QStringLiteral("데이타/운세화일/이름한문획수.txt")); }
    QString CombinationTable() const { return path(QStringLiteral("데이타/운세화일/작명변환표.mdb")); }

private:
    QTemporaryDir dir_;
};

}  // namespace namingtest
