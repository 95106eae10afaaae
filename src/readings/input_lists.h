#pragma once
// The items and defaults of the one-person input windows' lists. The items are fixed and do
// not follow the calendar; only the target date follows today.
#include "entries.h"

#include <QDate>
#include <QStringList>

namespace gaon::readings {

QStringList BirthYearItems();   // "2020" down to "1900"
QStringList MonthItems();       // "01" to "12"
QStringList DayItems();         // "01" to "31"
QStringList TargetYearItems();  // "2008" up to "2020"
QStringList SexItems();         // "남자", "여자"

inline constexpr int kDefaultBirthYearIndex = 50;   // "1970"
inline constexpr int kDefaultBirthMonthIndex = 6;   // "07"
inline constexpr int kDefaultBirthDayIndex = 26;    // "27"
inline constexpr int kDefaultSexIndex = 0;          // "남자"

// What a window shows right after its lists are filled: an empty name, 27 July 1970 in the
// lunar calendar and the normal month, "남자", the hour of 사시, this week, and today as
// the target date (four, two and two digits, set as text: a year after the last item shows
// all the same).
InputEntries DefaultEntries(const QDate& today);

}  // namespace gaon::readings
