/*
 * Generates the fixed number lists and the entries a window starts with. DefaultEntries picks the
 * birth data by index from these same lists, so moving a list's start or direction moves the
 * default with it: 50 steps down from 2020 is 1970.
 */
#include "input_lists.h"

#include "persons/person_record.h"

namespace gaon::readings {
namespace {

// Counts up or down with both ends included: 2020 to 1900 steps by -1 and stops on reaching 1899,
// giving 121 items.
QStringList Numbers(int from, int to, int digits) {
    QStringList items;
    const int step = from <= to ? 1 : -1;
    for (int n = from; n != to + step; n += step) items << QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
    return items;
}

}  // namespace

QStringList BirthYearItems() { return Numbers(2020, 1900, 4); }
QStringList MonthItems() { return Numbers(1, 12, 2); }
QStringList DayItems() { return Numbers(1, 31, 2); }
QStringList TargetYearItems() { return Numbers(2008, 2020, 4); }
QStringList SexItems() { return {kMale, kFemale}; }

InputEntries DefaultEntries(const QDate& today) {
    InputEntries e;
    e.person.year = BirthYearItems()[kDefaultBirthYearIndex];
    e.person.month = MonthItems()[kDefaultBirthMonthIndex];
    e.person.day = DayItems()[kDefaultBirthDayIndex];
    e.person.hour = persons::BirthHourList()[persons::kDefaultBirthHourIndex];
    e.person.sex = SexItems()[kDefaultSexIndex];
    e.person.calendarFlag = kLunar;
    e.person.leapFlag = kNormalMonth;
    e.weekChoice = kThisWeek;
    // Padded like the list items, so 5 March gives "03" and "05" and an exact text search finds
    // them.
    e.target.year = QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0'));
    e.target.month = QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0'));
    e.target.day = QStringLiteral("%1").arg(today.day(), 2, 10, QLatin1Char('0'));
    return e;
}

}  // namespace gaon::readings
