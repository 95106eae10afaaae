/*
 * Turns birth, target and week dates into weighted sums and reduces them to a page index. Typed
 * texts become numbers first, are checked against the date ranges and only then weighed; a failed
 * check returns a refusal with value 0. ReadingIndex comes last and joins the birth value with at
 * most one date term. Today's date is passed in by the caller, so the same inputs give the same
 * result.
 */
#include "scores.h"

#include "calendar/lunar_calendar.h"
#include "persons/person_record.h"
#include "platform/numeric_value.h"

namespace gaon::readings {
namespace {

qint64 Value(QStringView text) { return gaon::NumericValue(text); }

// The latest target year is tied to today rather than to the lunar table, which ends with
// 2043; a century ahead still catches a mistyped year such as 7000.
qint64 LastTargetYear(const QDate& today) { return qint64(today.year()) + 100; }

}  // namespace

int HourBranchNumber(const QString& hourText) {
    // The numbers follow the list order with 사시 (index 5) passed over; the unknown hour
    // (index 13) and texts outside the list have none.
    const QStringList& hours = persons::BirthHourList();
    const qsizetype index = hours.indexOf(hourText);
    if (index < 0 || index == persons::kDefaultBirthHourIndex || index == hours.size() - 1) return 0;
    // Passing over one entry closes the gap: index 4 gives 5, and index 6 gives 6.
    return int(index < persons::kDefaultBirthHourIndex ? index + 1 : index);
}

bool IsCalendarDate(qint64 year, qint64 month, qint64 day) {
    return year >= calendar::Mod음력양력변환::kFirstLunarYear && year <= calendar::Mod음력양력변환::kLastLunarYear && month >= 1 &&
           month <= 12 && day >= 1 && day <= 31;
}

bool IsTargetDate(qint64 year, qint64 month, qint64 day, const QDate& today) {
    return year >= calendar::Mod음력양력변환::kFirstLunarYear && year <= LastTargetYear(today) && month >= 1 && month <= 12 &&
           day >= 1 && day <= 31;
}

std::optional<CalendarDate> BirthDateForScore(const BirthEntries& birth) {
    // "1990", "05" and "12" join to "19900512", whose last four characters "0512" give month 5 and
    // day 12. The split relies on month and day having two digits each.
    const QString joined = birth.year + birth.month + birth.day;
    const QString lastFour = joined.right(4);
    const qint64 year = Value(QStringView(joined).left(4));
    const qint64 month = Value(QStringView(lastFour).left(2));
    const qint64 day = Value(QStringView(lastFour).mid(2));
    // Checked before narrowing, so a huge typed number can never wrap into a plausible date.
    if (!IsCalendarDate(year, month, day)) return std::nullopt;
    CalendarDate date{int(year), int(month), int(day)};
    if (birth.calendarFlag == kLunar) {
        QString weekday;
        // The conversion overwrites the three fields in place. The year can move too, since the
        // last lunar month often falls in the next solar year; the range check above saw only the
        // lunar date.
        if (!calendar::Mod음력양력변환::LunarToSolar(date.year, date.month, date.day, weekday)) return std::nullopt;
    }
    return date;
}

Score BirthScore(const UserFileContents& userFile, const BirthEntries& birth, BirthTerms terms, const Weights& weights) {
    Score score;
    if (!userFile.usable()) {
        score.userFileMissing = true;
        return score;
    }
    const std::optional<CalendarDate> date = BirthDateForScore(birth);
    if (!date) {
        score.refusal = BirthDateRefusal();
        return score;
    }
    const qint64 hour = terms.hour ? HourBranchNumber(birth.hour.trimmed()) : 0;
    bool female = false;
    switch (terms.sex) {
    case SexTerm::None: break;
    case SexTerm::SexList: female = birth.sex == kFemale; break;
    case SexTerm::SexListTrimmed: female = birth.sex.trimmed() == kFemale; break;
    case SexTerm::UserFileLine6: female = userFile.lines.value(5) == kFemale; break;
    }
    // Solar 1990-05-12, hour number 6 and a female person give 5 x 90 + 3 x 5 + 12 + 7 x 6 + 9 =
    // 528. Only the last two digits of the year count, so 1890 weighs the same as 1990.
    score.value = qint64(weights.year) * (date->year % 100) + qint64(weights.month) * date->month +
                  qint64(weights.day) * date->day + qint64(weights.hour) * hour + (female ? 9 : 0);
    return score;
}

Score DateScore(const TargetDateEntries& target, const QDate& today, const Weights& weights) {
    Score score;
    qint64 yy = today.year() % 100;
    qint64 month = today.month();
    qint64 day = today.day();
    // Today's values set above stand unless a year is given; then all three are replaced together.
    if (!target.year.isEmpty()) {
        month = Value(target.month);
        day = Value(target.day);
        // The whole year is checked although only its last two characters are weighed, so "2025"
        // passes and counts as 25, while a bare "25" is refused.
        if (!IsTargetDate(Value(target.year), month, day, today)) {
            score.refusal = TargetDateRefusal(today);
            return score;
        }
        yy = Value(QStringView(target.year).right(2));
    }
    score.value = qint64(weights.year) * yy + qint64(weights.month) * month + qint64(weights.day) * day;
    return score;
}

QDate WeekSaturday(const QDate& date) {
    // Qt counts Monday 1 to Sunday 7, so the remainder turns Sunday into 0 before 1 is added. A
    // Wednesday becomes 4 and moves on 3 days, a Sunday becomes 1 and moves on 6, and a Saturday
    // stays.
    const int weekday = date.dayOfWeek() % 7 + 1;  // Sunday 1 .. Saturday 7
    return date.addDays(7 - weekday);
}

Week WeekOfDate(const QDate& date) {
    Week week;
    const QDate saturday = WeekSaturday(date);
    // The offsets run from -6 to 0, which puts Sunday in slot 0 and the Saturday itself in slot 6.
    for (int k = 0; k < 7; ++k) week.days[k] = saturday.addDays(k - 6).toString(QStringLiteral("dd"));
    week.saturday = saturday.toString(QStringLiteral("yyyyMMdd"));
    return week;
}

qint64 WeekScore(const QString& weekChoice, const QDate& today, const Weights& weights) {
    const QDate base = weekChoice == kThisWeek ? today : today.addDays(7);
    const QString saturday = WeekOfDate(base).saturday;
    const QStringView s(saturday);
    // The Saturday's own year and month are weighed, even across a year's end: Monday 2024-12-30
    // leads to "20250104", which gives 25 + 3 x 1 + 5 x 4 = 48.
    return qint64(weights.year) * Value(s.mid(2, 2)) + qint64(weights.month) * Value(s.mid(4, 2)) +
           qint64(weights.day) * Value(s.mid(6, 2));
}

qint64 ReadingIndex(qint64 birthScore, qint64 dateTerm, qint64 pageCount) {
    // In C++ the remainder takes the sign of the dividend: -5 with 144 pages leaves -5, which the
    // next line lifts to 139.
    const qint64 remainder = (birthScore + dateTerm) % pageCount;
    return remainder < 0 ? remainder + pageCount : remainder;
}

Message BirthDateRefusal() {
    return {QStringLiteral("태어난 날짜를 다시 선택해주시기 바랍니다!\n1881년부터 2043년까지의 날짜로 풀이할 수 있습니다."),
            QStringLiteral("[경고] 생년월일 에러")};
}

// The upper year comes from the same helper that IsTargetDate uses, so the message and the check
// name the same range.
Message TargetDateRefusal(const QDate& today) {
    return {QStringLiteral("운세를 볼 날짜를 다시 선택해주시기 바랍니다!\n%1년부터 %2년까지의 날짜로 풀이할 수 있습니다.")
                .arg(calendar::Mod음력양력변환::kFirstLunarYear)
                .arg(LastTargetYear(today)),
            QStringLiteral("[경고] 운세날짜 에러")};
}

}  // namespace gaon::readings
