#pragma once
// The table of the person database as this program creates it when the file or the table
// is missing. Header-only, so the sample data generator makes the same table.
#include <QString>

namespace gaon::persons::schema {

// Every field is text; a new row's mark is the empty text, never the mark of the current person.
inline const QString kCreateTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS table_사용자정보 ("
    "Id TEXT DEFAULT '', 이름 TEXT, 성별 TEXT, 생년월일 TEXT, 양음력 TEXT, 평윤달 TEXT, 출생시 TEXT, 혈액형 TEXT)");

// A new row's fields, then their seven values.
inline const QString kInsertInto =
    QStringLiteral("INSERT INTO table_사용자정보 (이름, 성별, 생년월일, 양음력, 평윤달, 출생시, 혈액형) ");
inline const QString kInsert = kInsertInto + QStringLiteral("VALUES (?, ?, ?, ?, ?, ?, ?)");

}  // namespace gaon::persons::schema
