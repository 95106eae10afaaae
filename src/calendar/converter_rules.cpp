/*
 * Turns the texts of the window's lists into a date, converts it between the lunar and solar
 * calendars and words the result or the refusal. Convert reads the numbers and checks them before
 * the calendar functions run; those write the converted date back into the variables that held the
 * input. Nothing here touches a widget or keeps state between calls.
 */
#include "converter_rules.h"

#include "lunar_calendar.h"

#include "platform/numeric_value.h"

#include <QDate>

namespace gaon::calendar::converter {
namespace {

const QString kTitle = QStringLiteral("[경고] 날짜 변환 에러");

QStringList Items(int from, int to, const QString& unit) {
    QStringList items;
    const int step = from <= to ? 1 : -1;
    // Both ends are included in either direction: 2020 down to 1900 stops on reaching 1899 and
    // gives 121 items, with 1970 at index 50.
    for (int n = from; n != to + step; n += step) items << NumberText(n) + unit;
    return items;
}

Conversion Refuse(const QString& prompt) {
    Conversion c;
    c.prompt = prompt;
    c.title = kTitle;
    return c;
}

// Why the date cannot be converted, or the empty text when it can.
QString LunarProblem(long long y, long long m, long long d) {
    if (y < Mod음력양력변환::kFirstLunarYear || y > Mod음력양력변환::kLastLunarYear)
        return QStringLiteral("음력은 1881년부터 2043년까지의 날짜만 변환할 수 있습니다!");
    if (m < 1 || m > 12) return QStringLiteral("월은 1월에서 12월 사이로 선택해주시기 바랍니다!");
    if (d < 1 || d > 31) return QStringLiteral("일은 1일에서 31일 사이로 선택해주시기 바랍니다!");
    return {};
}

// Called only once a date has been refused, so it always returns a reason. The month is tested
// first because the day count needs a valid one. 29 February 1970 exceeds 28 days and is reported
// as not existing; a real date falls through to the range message.
QString SolarProblem(long long y, long long m, long long d) {
    if (m < 1 || m > 12) return QStringLiteral("월은 1월에서 12월 사이로 선택해주시기 바랍니다!");
    const bool yearKnown = y >= 1 && y <= 9999;
    if (d < 1 || (yearKnown && d > QDate(int(y), int(m), 1).daysInMonth()))
        return QStringLiteral("양력 %1년 %2월 %3일은 없는 날짜입니다!").arg(y).arg(m).arg(d);
    return QStringLiteral("양력은 1881년 1월 30일부터 2044년 1월 29일까지의 날짜만 변환할 수 있습니다!");
}

}  // namespace

QString NumberText(long long n) { return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n); }

QStringList YearItems() { return Items(2020, 1900, QStringLiteral(" 년")); }
QStringList MonthItems() { return Items(1, 12, QStringLiteral(" 월")); }
QStringList DayItems() { return Items(1, 31, QStringLiteral(" 일")); }

Conversion Convert(const QString& calendarFlag, const QString& yearText, const QString& monthText,
                   const QString& dayText) {
    // Five characters are the sign position and four digits: " 1970 년" is cut to " 1970".
    const long long y = gaon::NumericValue(yearText.left(5));
    const long long m = gaon::NumericValue(monthText);
    const long long d = gaon::NumericValue(dayText);
    const bool fromLunar = calendarFlag == QStringLiteral("음력");
    int year = 0, month = 0, day = 0;
    bool leap = false;
    if (fromLunar) {
        if (const QString problem = LunarProblem(y, m, d); !problem.isEmpty()) return Refuse(problem);
        year = int(y), month = int(m), day = int(d);
        QString weekday;
        Mod음력양력변환::LunarToSolar(year, month, day, weekday);
    } else {
        // Checked before narrowing, so a typed huge number cannot wrap into a valid date.
        const bool inRange = y >= 1881 && y <= 2044 && m >= 1 && m <= 12 && d >= 1 && d <= 31;
        year = int(y), month = int(m), day = int(d);
        // The test above is only a rough frame; SolarToLunar decides the exact first and last day.
        // The short circuit keeps values outside the frame away from it.
        if (!inRange || !Mod음력양력변환::SolarToLunar(year, month, day, leap)) return Refuse(SolarProblem(y, m, d));
    }
    Conversion c;
    c.ok = true;
    c.calendarLabel = fromLunar ? QStringLiteral("양력") : QStringLiteral("음력");
    c.yearLabel = NumberText(year) + QStringLiteral(" 년");
    c.monthDayLabel = NumberText(month) + QStringLiteral("월 ") + NumberText(day) + QStringLiteral("일");
    if (leap) c.monthDayLabel += QStringLiteral(" (윤달)");
    return c;
}

}  // namespace gaon::calendar::converter
