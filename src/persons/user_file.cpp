#include "user_file.h"

#include "person_database.h"

#include "platform/clock.h"
#include "platform/cp949.h"
#include "platform/text_file.h"

namespace gaon::persons {
namespace {

QStringList WithDate(QStringList lines, const QDate& writtenOn) {
    lines << QString::number(writtenOn.year()) << QString::number(writtenOn.month()) << QString::number(writtenOn.day());
    return lines;
}

}  // namespace

QStringList UserFileLines(const PersonRecord& row, const QDate& writtenOn) {
    return WithDate({row.이름, row.생년월일.mid(0, 4), row.생년월일.mid(4, 2), row.생년월일.mid(6, 2), row.출생시,
                     row.성별, row.양음력, row.평윤달},
                    writtenOn);
}

QStringList UserFileLines(const PersonEntry& shown, const QDate& writtenOn) {
    return WithDate({shown.name, shown.year.trimmed().left(4), shown.month.trimmed().left(2),
                     shown.day.trimmed().left(2), shown.hour.trimmed(), shown.sex.trimmed(), shown.calendar,
                     shown.monthKind.trimmed()},
                    writtenOn);
}

QStringList ExportLines(const QList<PersonRecord>& rows, const QDate& writtenOn) {
    QStringList lines;
    for (const PersonRecord& row : rows)
        if (row.IsCurrent()) lines += UserFileLines(row, writtenOn);
    return lines;
}

gaon::Status WriteUserFile(const QStringList& lines) {
    for (const QString& line : lines)
        if (!gaon::Cp949::CanEncode(line))
            return gaon::Fail(QStringLiteral("\"%1\"에는 사용자 파일에 쓸 수 없는 글자가 들어 있습니다.").arg(line));
    return gaon::TextFile::WriteLines(UserFilePath(), lines);
}

gaon::Status SaveUserFile(const PersonEntry& shown) { return WriteUserFile(UserFileLines(shown, gaon::Today())); }

gaon::Status ExportCurrentUser() {
    auto db = PersonDatabase::Open();
    if (!db) return gaon::Fail(db.error());
    auto rows = db.value().AllPersons();
    if (!rows) return gaon::Fail(rows.error());
    return WriteUserFile(ExportLines(rows.value(), gaon::Today()));
}

}  // namespace gaon::persons
