/*
 * Converts dates both ways by passing through one running day count. Build turns the digit rows
 * into day offsets; LunarToSolar adds such offsets to reach an absolute day and SolarDate splits
 * that into a date, while SolarToLunar takes AbsoluteDayNumber, finds the lunar year holding that
 * day and walks its months. Table days and absolute days differ by kTableDayOffset, so each
 * conversion must shift by it exactly once. The date arguments are input and output at once and
 * are written only after the checks have passed.
 */
#include "lunar_calendar.h"

namespace gaon::calendar::Mod음력양력변환 {
namespace {

// Rows of 1965, 1966, 1990, 2004 to 2006, 2015 to 2017, 2033, 2036 and 2042 follow the
// official Korean lunar calendar where older printed tables swapped a month of 29 days with
// its neighbour (and put the leap month of 2033 after month 7 instead of month 11).
constexpr std::array<std::string_view, kLunarYearCount> kTable{
    "1212122322121", "1212121221220", "1121121222120", "2112132122122", "2112112121220",  // 1881
    "2121211212120", "2212321121212", "2122121121210", "2122121212120", "1232122121212",  // 1886
    "1212121221220", "1121123221222", "1121121212220", "1212112121220", "2121231212121",  // 1891
    "2221211212120", "1221212121210", "2123221212121", "2121212212120", "1211212232212",  // 1896
    "1211212122210", "2121121212220", "1212132112212", "2212112112210", "2212211212120",  // 1901
    "1221412121212", "1212122121210", "2112212122120", "1231212122212", "1211212122210",  // 1906
    "2121123122122", "2121121122120", "2212112112120", "2212231212112", "2122121212120",  // 1911
    "1212122121210", "2132122122121", "2112121222120", "1211212322122", "1211211221220",  // 1916
    "2121121121220", "2122132112122", "1221212121120", "2121221212110", "2122321221212",  // 1921
    "1121212212210", "2112121221220", "1231211221222", "1211211212220", "1221123121221",  // 1926
    "2221121121210", "2221212112120", "1221241212112", "1212212212120", "1121212212210",  // 1931
    "2114121212221", "2112112122210", "2211211412212", "2211211212120", "2212121121210",  // 1936
    "2212214112121", "2122122121120", "1212122122120", "1121412122122", "1121121222120",  // 1941
    "2112112122120", "2231211212122", "2121211212120", "2212121321212", "2122121121210",  // 1946
    "2122121212120", "1212142121212", "1211221221220", "1121121221220", "2114112121222",  // 1951
    "1212112121220", "2121211232122", "1221211212120", "1221212121210", "2121223212121",  // 1956
    "2121212212120", "1211212212210", "2121321212221", "2121121212220", "1212112112220",  // 1961
    "1223211211221", "2212211212120", "1221212321212", "1212122121210", "2112212122120",  // 1966
    "1211232122212", "1211212122210", "2121121122210", "2212312112212", "2212112112120",  // 1971
    "2212121232112", "2122121212110", "2212122121210", "2112124122121", "2112121221220",  // 1976
    "1211211221220", "2121321122122", "2121121121220", "2122112112322", "1221212112120",  // 1981
    "1221221212110", "2122123221212", "1121212212210", "2112121221220", "1211231221222",  // 1986
    "1211211212220", "1221121121220", "1223212112121", "2221212112120", "1221221232112",  // 1991
    "1212212122120", "1121212212210", "2112132212221", "2112112122210", "2211211212210",  // 1996
    "2221321121212", "2212121121210", "2212212112120", "1232212121212", "1212122122110",  // 2001
    "2121212322122", "1121121222120", "2112112122120", "2211231212122", "2121211212120",  // 2006
    "2122121121210", "2124212112121", "2122121212120", "1212121223212", "1211212221210",  // 2011
    "2121121221220", "1212132121222", "1212112121220", "2121211212120", "2122321121212",  // 2016
    "1221212121210", "2121221212120", "1232121221212", "1211212212210", "2121123212221",  // 2021
    "2121121212220", "1212112112220", "1221231211221", "2212211211220", "1212212121210",  // 2026
    "2123212212121", "2112122122120", "1211212122232", "1211212122210", "2121121122120",  // 2031
    "2212114112212", "2212112112120", "2212121211210", "2212232121211", "2122122121210",  // 2036
    "2112122122120", "1231212122122", "1211211221220",                                    // 2041
};

// Table day number 1 is solar 1881-01-30, absolute day 686686.
constexpr int kTableDayOffset = 686685;

constexpr bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the array unchecked, so it must already be 1 to 12; SolarToLunar tests it
// first and relies on || stopping there.
constexpr int SolarMonthDays(int y, int m) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// Runs in constant evaluation, so a row with 13 nonzero digits and no leap digit, which would
// write past normalMonthOffset, fails to compile.
constexpr LunarTables Build() {
    LunarTables t{};
    int firstDay = 1;
    for (int i = 0; i < kLunarYearCount; ++i) {
        LunarYearLayout& y = t.years[i];
        y.firstDay = firstDay;
        int offset = 0;
        int normal = 0;
        for (int k = 0; k < 13; ++k) {
            const int digit = kTable[i][k] - '0';
            if (digit == 0) break;
            // Digits 3 and 4 map to 29 and 30 days, as 1 and 2 do. In 1881 the 3 stands at
            // position 8, so that leap month repeats month 7, and normal month 8 starts after 236
            // days.
            const bool leap = digit >= 3;
            const int length = leap ? 26 + digit : 28 + digit;
            if (leap) y.leapPosition = k + 1;
            else y.normalMonthOffset[normal++] = std::int16_t(offset);
            y.monthDays[k] = std::uint8_t(length);
            y.monthCount = k + 1;
            offset += length;
        }
        y.days = offset;
        // Years follow each other without a gap: 1881 has 384 days, so 1882 begins at table day
        // 385.
        firstDay += offset;
    }
    return t;
}

constexpr LunarTables kTables = Build();

// Catches an edit that changes the total number of days; swapping a 1 and a 2 within a row keeps
// the total and passes.
static_assert(kTables.years.back().firstDay + kTables.years.back().days - 1 == kTableDays,
              "the table ends at solar 2044-01-29");

// Solar date of an absolute day number (0001-01-01 is 1), by counting 400-year eras from
// 0000-03-01 so that February falls at the end of the counted year.
void SolarDate(int absoluteDay, int& year, int& month, int& day) {
    const int z = absoluteDay + 305;  // days since 0000-03-01
    const int era = z / 146097;
    const int doe = z - era * 146097;
    // Taking out the leap days so far leaves years of 365 days to divide by. The last term keeps
    // the era's final day, 146096, in year 399 instead of 400.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, so January and February are 10 and 11 and belong to the next
    // calendar year. Absolute day 686686 gives doe 102603, yoe 280, doy 335 and mp 10, hence
    // 1881-01-30.
    const int mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = yoe + era * 400 + (month <= 2 ? 1 : 0);
}

}  // namespace

const std::array<std::string_view, kLunarYearCount>& LunarMonthTable() { return kTable; }

const LunarTables& InitLunarTables() { return kTables; }

int AbsoluteDayNumber(int year, int month, int day) {
    static constexpr std::array<int, 12> before{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int y = year - 1;
    int a = 365 * y + y / 4 - y / 100 + y / 400 + before[month - 1] + day;
    // The leap day of the year itself counts only from March on; those of earlier years are
    // already in the sum.
    if (month > 2 && IsLeapYear(year)) ++a;
    return a;
}

bool LunarToSolar(int& year, int& month, int& day, QString& weekday) {
    if (year < kFirstLunarYear || year > kLastLunarYear || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    const LunarYearLayout& y = kTables.years[year - kFirstLunarYear];
    // Lunar 1881-08-01 gives 1 + 236 + 1 - 1 = table day 237. Day 31 of month 7, which has 30
    // days, lands on the first day of the leap month. The sum must be complete before SolarDate
    // overwrites the arguments.
    const int absolute = y.firstDay + y.normalMonthOffset[month - 1] + day - 1 + kTableDayOffset;
    SolarDate(absolute, year, month, day);
    // The names are static text: the result refers to them instead of copying.
    const QStringView name = WeekdayNames[absolute % 7];
    weekday = QString::fromRawData(name.data(), name.size());
    return true;
}

bool SolarToLunar(int& year, int& month, int& day, bool& leapMonth) {
    // One year past the last lunar year is let through because lunar 2043 ends in January 2044;
    // the range check on n below sets the exact limits.
    if (year < kFirstLunarYear || year > kLastLunarYear + 1 || month < 1 || month > 12 || day < 1 ||
        day > SolarMonthDays(year, month))
        return false;
    const int n = AbsoluteDayNumber(year, month, day) - kTableDayOffset;
    if (n < 1 || n > kTableDays) return false;

    // A guess from the mean year length is off by a year at most; step to the right year.
    int i = (n - 1) * 100 / 36524;
    if (i >= kLunarYearCount) i = kLunarYearCount - 1;
    while (kTables.years[i].firstDay > n) --i;
    while (i + 1 < kLunarYearCount && kTables.years[i + 1].firstDay <= n) ++i;
    const LunarYearLayout& y = kTables.years[i];

    // From here rest is a day number counted from 1, first within the year and then within the
    // month the loop has reached.
    int rest = n - y.firstDay + 1;
    int normal = 0;
    bool leap = false;
    for (int k = 0; k < y.monthCount; ++k) {
        // A leap month does not advance normal, so it keeps the number of the month before it.
        // Solar 1881-08-25 is table day 208: seven months take 207 days, leaving day 1 of leap
        // month 7.
        leap = k + 1 == y.leapPosition;
        if (!leap) ++normal;
        if (rest <= y.monthDays[k]) break;
        rest -= y.monthDays[k];
    }
    year = kFirstLunarYear + i;
    month = normal;
    day = rest;
    leapMonth = leap;
    return true;
}

bool SolarToLunar(int& year, int& month, int& day) {
    bool leap = false;
    return SolarToLunar(year, month, day, leap);
}

}  // namespace gaon::calendar::Mod음력양력변환
