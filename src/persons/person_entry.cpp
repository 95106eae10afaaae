/*
 * Checks what the user entered in the registry and turns it into the row to store. CheckEntry is
 * the gate: it tests the name, then the date, then the list texts, and returns the first refusal
 * as a message. NormalizedEntry and RecordFromEntry test nothing themselves, so they have to run
 * after CheckEntry has accepted the entry. Both sides read the date through ParseDate, so the
 * numbers checked are the numbers stored.
 */
#include "person_entry.h"

#include "calendar/lunar_calendar.h"
#include "platform/cp949.h"
#include "platform/numeric_value.h"

#include <QDate>

namespace gaon::persons {
namespace {

const QString kValueTitle = QStringLiteral("[경고] 입력값 에러");

struct BirthDate {
    long long year, month, day;
};

BirthDate ParseDate(const PersonEntry& e) {
    return {gaon::NumericValue(e.year), gaon::NumericValue(e.month), gaon::NumericValue(e.day)};
}

// The ranges are tested before QDate is asked, so a typed number too large for int is refused
// before the values are narrowed.
std::optional<Message> CheckDate(const PersonEntry& e) {
    const BirthDate d = ParseDate(e);
    if (d.year < 1000 || d.year > 9999)
        return Message{QStringLiteral("태어난 해를 네 자리 숫자로 선택해주시기 바랍니다!"), kValueTitle};
    // The readings can weigh only dates the calendar table holds; a person outside it could
    // be registered but never read.
    if (d.year < calendar::Mod음력양력변환::kFirstLunarYear || d.year > calendar::Mod음력양력변환::kLastLunarYear)
        return Message{QStringLiteral("태어난 해는 %1년부터 %2년까지로 선택해주시기 바랍니다!")
                           .arg(calendar::Mod음력양력변환::kFirstLunarYear)
                           .arg(calendar::Mod음력양력변환::kLastLunarYear),
                       kValueTitle};
    if (d.month < 1 || d.month > 12)
        return Message{QStringLiteral("태어난 달을 1월에서 12월 사이로 선택해주시기 바랍니다!"), kValueTitle};
    if (d.day < 1 || d.day > 31)
        return Message{QStringLiteral("태어난 날을 1일에서 31일 사이로 선택해주시기 바랍니다!"), kValueTitle};
    // A lunar month has 29 or 30 days; a solar date must exist in the calendar.
    const bool exists = e.calendar == QStringLiteral("음력") ? d.day <= 30
                                                              : QDate(int(d.year), int(d.month), int(d.day)).isValid();
    // Day 31 passes the range test above and is refused here for a lunar date; solar 1971-02-29 is
    // refused because 1971 has no leap day.
    if (!exists)
        return Message{QStringLiteral("%1 %2년 %3월 %4일은 없는 날짜입니다!")
                           .arg(e.calendar)
                           .arg(d.year)
                           .arg(d.month)
                           .arg(d.day),
                       kValueTitle};
    return std::nullopt;
}

// Outer blanks are ignored in the comparison, so NormalizedEntry has to trim the same fields
// before they are stored.
std::optional<Message> CheckList(const QString& text, const QStringList& values, const QString& prompt) {
    if (values.contains(text.trimmed())) return std::nullopt;
    return Message{prompt, kValueTitle};
}

}  // namespace

// Blanks inside the name go too: "가 나" becomes "가나", and a name of blanks alone becomes empty,
// which CheckEntry refuses.
QString StoredName(const QString& nameBox) {
    QString name;
    for (const QChar c : nameBox)
        if (!c.isSpace()) name += c;
    return name;
}

std::optional<Message> CheckEntry(const PersonEntry& e) {
    const QString name = StoredName(e.name);
    if (name.isEmpty())
        return Message{QStringLiteral("사용자 이름을 등록해주시기 바랍니다!"), QStringLiteral("[경고] 사용자이름 Null 에러")};
    // Both forms are tested because both get written: the stripped name goes into the record, the
    // box text as typed into the user file.
    if (!gaon::Cp949::CanEncode(name) || !gaon::Cp949::CanEncode(e.name))
        return Message{QStringLiteral("이름에 쓸 수 없는 글자가 들어 있습니다! 한글, 영문, 숫자로 적어주시기 바랍니다."),
                       QStringLiteral("[경고] 사용자이름 문자 에러")};
    if (auto refused = CheckDate(e)) return refused;
    if (!CalendarValues().contains(e.calendar))
        return Message{QStringLiteral("양력 또는 음력을 선택해주시기 바랍니다!"), kValueTitle};
    if (auto r = CheckList(e.sex, SexValues(), QStringLiteral("성별은 남자 또는 여자로 선택해주시기 바랍니다!")))
        return r;
    if (auto r = CheckList(e.monthKind, MonthKindValues(), QStringLiteral("평달 또는 윤달을 선택해주시기 바랍니다!")))
        return r;
    if (auto r = CheckList(e.hour, BirthHourList(), QStringLiteral("출생시는 목록에 있는 시간으로 선택해주시기 바랍니다!")))
        return r;
    if (auto r = CheckList(e.bloodType, BloodTypeValues(), QStringLiteral("혈액형은 목록에서 선택해주시기 바랍니다!")))
        return r;
    return std::nullopt;
}

PersonEntry NormalizedEntry(const PersonEntry& e) {
    const BirthDate d = ParseDate(e);
    PersonEntry n = e;
    // The zeros keep the joined date at eight characters (7 becomes "07"); UserFileLines cuts the
    // stored date at fixed places.
    n.year = QStringLiteral("%1").arg(d.year, 4, 10, QLatin1Char('0'));
    n.month = QStringLiteral("%1").arg(d.month, 2, 10, QLatin1Char('0'));
    n.day = QStringLiteral("%1").arg(d.day, 2, 10, QLatin1Char('0'));
    n.sex = e.sex.trimmed();
    n.monthKind = e.monthKind.trimmed();
    n.hour = e.hour.trimmed();
    n.bloodType = e.bloodType.trimmed();
    return n;
}

PersonRecord RecordFromEntry(const PersonEntry& e) {
    const PersonEntry n = NormalizedEntry(e);
    // The empty Id leaves the new row unmarked. The parts 1970, 07 and 27 join to "19700727".
    return PersonRecord{QString(), StoredName(e.name), n.sex, n.year + n.month + n.day, n.calendar,
                        n.monthKind, n.hour, n.bloodType};
}

Message DuplicateRefusal(const PersonRecord& entered) {
    return Message{entered.이름 + QStringLiteral("(") + entered.생년월일 + QStringLiteral(")은 ") +
                       QStringLiteral("이미 등록된 정보입니다!"),
                   QStringLiteral("[경고]사용자중복")};
}

}  // namespace gaon::persons
