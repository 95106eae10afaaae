/*
 * Fills an input window's entries with the registered person. The user file is read first, because
 * its first line supplies the name that both fillers need; after that either the remaining lines
 * or the matching database rows supply the birth data. Reading problems come back as flags,
 * messages or a failed status, and the fillers themselves cannot fail.
 */
#include "person_loading.h"

#include "persons/person_database.h"
#include "persons/user_file.h"

namespace gaon::readings {

UserFileContents UserFileReader(const QString& path) {
    UserFileContents contents;
    // The list gets its full length before the read, so a missing or unreadable file still yields
    // blank lines at every index and the copy below has slots to write into.
    contents.lines = QStringList(kUserLineSlots, QString());
    const gaon::ReadResult<QStringList> lines = persons::ReadUserFileLines(path, kUserLineSlots);
    // Tested ahead of the general failure, so that an absent file sets only the flag and brings no
    // warning text.
    if (lines.missing()) {
        contents.missing = true;
        return contents;
    }
    if (!lines) {
        contents.unreadable = persons::UnreadableUserFileWarning(lines.error());
        return contents;
    }
    for (qsizetype i = 0; i < lines->size(); ++i) contents.lines[i] = lines->at(i);
    contents.registeredName = contents.lines[0];
    return contents;
}

Message MissingUserFileNotice() {
    return {QStringLiteral("먼저 사용자 환경설정을 해주세요..."), QStringLiteral("필요정보 메세지"), gaon::MsgIcon::None};
}

Message UserFileNotice(const UserFileContents& contents) {
    return contents.unreadable ? *contents.unreadable : MissingUserFileNotice();
}

Message UnreadablePersonDatabaseWarning(const QString& why) {
    return {QStringLiteral("사용자 정보를 읽을 수 없습니다.\n") + why, QStringLiteral("[경고] 사용자정보 에러")};
}

void FillFromUserFile(InputEntries& entries, const QStringList& userLines, const QString& registeredName,
                      bool setsSex) {
    entries.name = registeredName;
    // Index 5 is the sixth line. value() returns an empty text past the end, so a short list gives
    // 여자 and solar dates. The birth hour is not set here and keeps what it had.
    if (setsSex) entries.person.sex = userLines.value(5) == kMale ? kMale : kFemale;
    entries.person.year = userLines.value(1);
    entries.person.month = userLines.value(2);
    entries.person.day = userLines.value(3);
    entries.person.calendarFlag = userLines.value(6) == kLunar ? kLunar : kSolar;
    entries.person.leapFlag = userLines.value(7) == kNormalMonth ? kNormalMonth : kLeapMonth;
}

void PersonDbReader(InputEntries& entries, const QList<persons::PersonRecord>& rows, const QString& registeredName) {
    for (const persons::PersonRecord& row : rows) {
        if (row.이름.isEmpty() || row.이름 != registeredName) continue;
        entries.name = row.이름;
        // Cut by position: "19900512" gives "1990", "05" and "12". A shorter text leaves the later
        // parts empty.
        entries.person.year = row.생년월일.mid(0, 4);
        entries.person.month = row.생년월일.mid(4, 2);
        entries.person.day = row.생년월일.mid(6, 2);
        entries.person.calendarFlag = row.양음력 == kLunar ? kLunar : kSolar;
        entries.person.sex = row.성별 == kMale ? kMale : kFemale;
        entries.person.leapFlag = row.평윤달 == kNormalMonth ? kNormalMonth : kLeapMonth;
        entries.person.hour = row.출생시;
    }
}

gaon::Status OpenPersonDatabase(InputEntries& entries, const QString& registeredName) {
    auto database = persons::PersonDatabase::Open();
    // Both failures return before PersonDbReader runs, so the entries are then unchanged.
    if (!database) return gaon::Fail(database.error());
    auto rows = database.value().AllPersons();
    if (!rows) return gaon::Fail(rows.error());
    PersonDbReader(entries, rows.value(), registeredName);
    return {};
}

}  // namespace gaon::readings
