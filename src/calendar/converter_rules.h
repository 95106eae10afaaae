#pragma once
// What the lunar/solar converter window shows: its list items, how it reads the chosen
// date from the list texts, and the result labels or the reason a date cannot be converted.
#include <QString>
#include <QStringList>

namespace gaon::calendar::converter {

// A number as the window writes it: a sign position (a blank, or "-" for a negative number)
// followed by the digits: 1970 is " 1970".
QString NumberText(long long n);

// " 2020 년" down to " 1900 년"; " 1 월" to " 12 월"; " 1 일" to " 31 일".
QStringList YearItems();
QStringList MonthItems();
QStringList DayItems();

inline constexpr int kDefaultYearIndex = 50;   // 1970
inline constexpr int kDefaultMonthIndex = 6;   // 7
inline constexpr int kDefaultDayIndex = 26;    // 27

struct Conversion {
    bool ok = false;
    // The result labels when ok: the result calendar, " 1970 년", " 8월  28일" (followed by
    // " (윤달)" for a day of a leap month).
    QString calendarLabel;
    QString yearLabel;
    QString monthDayLabel;
    // The message when the date cannot be converted.
    QString prompt;
    QString title;
};

// Converts the date of the list texts from the input calendar ("음력" converts to solar,
// anything else to lunar). The year is the numeric value of the first five characters of its
// text, the month and the day the numeric value of their whole texts.
Conversion Convert(const QString& calendarFlag, const QString& yearText, const QString& monthText,
                   const QString& dayText);

}  // namespace gaon::calendar::converter
