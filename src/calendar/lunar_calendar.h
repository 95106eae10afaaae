#pragma once
// Mod음력양력변환: the Korean lunar calendar of the lunar years 1881 to 2043 and the
// conversions between it and the solar (Gregorian) calendar.
//
// The month table never changes, so everything derived from it (year lengths, where each
// year and each month begins) is built once at compile time; a conversion is then a few
// additions and a walk over at most thirteen months. Dates outside the table are refused:
// the conversions return false and leave their arguments as they were.
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <string_view>

namespace gaon::calendar::Mod음력양력변환 {

inline constexpr int kFirstLunarYear = 1881;
inline constexpr int kLastLunarYear = 2043;
inline constexpr int kLunarYearCount = kLastLunarYear - kFirstLunarYear + 1;  // 163

// Solar days covered by the table: 1881-01-30 (lunar 1881-01-01) to 2044-01-29
// (lunar 2043-12-30), 59,534 days.
inline constexpr int kTableDays = 59534;

// Index 0 is Sunday: the weekday of a day with absolute day number A is A mod 7.
inline constexpr std::array<QStringView, 7> WeekdayNames{u"SUN", u"MON", u"TUE", u"WED",
                                                         u"THU", u"FRI", u"SAT"};

// One text of 13 digits per lunar year (index = year - 1881). Digit k describes the k-th
// month in calendar order: 1 and 2 a normal month of 29 and 30 days, 3 and 4 a leap month of
// 29 and 30 days standing right after the month it repeats, 0 (13th digit only) no 13th month.
const std::array<std::string_view, kLunarYearCount>& LunarMonthTable();

// What the conversions use, derived from LunarMonthTable.
struct LunarYearLayout {
    int firstDay = 0;             // table day number of the year's first day (1881-01-01 is 1)
    int days = 0;                 // 353 to 385
    int monthCount = 0;           // 12, or 13 with a leap month
    int leapPosition = 0;         // 1-based position of the leap month, 0 without one
    std::array<std::uint8_t, 13> monthDays{};  // by position, in calendar order
    std::array<std::int16_t, 12> normalMonthOffset{};  // days before normal month m (index m-1)
};

struct LunarTables {
    std::array<LunarYearLayout, kLunarYearCount> years{};
};

// The tables built from LunarMonthTable (at compile time: calling this costs nothing).
const LunarTables& InitLunarTables();

// Absolute day number of a solar date in the Gregorian calendar extended backwards,
// 0001-01-01 being day 1. Defined for every year, month 1 to 12 and day 1 to 31.
int AbsoluteDayNumber(int year, int month, int day);

// Lunar date (month 1 to 12, always the normal month of that number) to solar date and its
// weekday name. A day beyond the month's length runs on into the following month, as a
// count of days does. Refuses years outside 1881 to 2043, months outside 1 to 12 and days
// outside 1 to 31.
bool LunarToSolar(int& year, int& month, int& day, QString& weekday);

// Solar date to lunar date. A day of a leap month gets the number of the month it repeats.
// Refuses a date that does not exist (2001-02-29, day 31 of a 30-day month, month 13) and
// dates outside 1881-01-30 to 2044-01-29.
bool SolarToLunar(int& year, int& month, int& day);

// The same, and leapMonth tells whether the day lies in a leap month (unchanged when refused).
bool SolarToLunar(int& year, int& month, int& day, bool& leapMonth);

}  // namespace gaon::calendar::Mod음력양력변환
