#pragma once
// The arithmetic that picks a result page: the birth score of a person, the score of a
// target date or of the Saturday ending a week, and the index they make together.
//
// Every sum is taken in 64-bit integers and the index is the mathematical remainder, so it
// always lies between 0 and the page count - 1. A birth date that is not a date of the
// calendar (years 1881 to 2043, months 1 to 12, days 1 to 31, the lunar ones convertible) is
// refused with a message instead of being weighed. A target date is solar and needs no lunar
// table: any year from 1881 to a century after today counts, so today's date always works.
#include "entries.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <optional>

namespace gaon::readings {

struct Weights {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
};
inline constexpr Weights kBirthWeights{5, 3, 1, 7};
inline constexpr Weights kDateWeights{1, 3, 5, 0};

// Where a window's birth score takes the sex term from.
enum class SexTerm {
    None,
    SexList,         // the sex list's text, blanks kept
    SexListTrimmed,  // the sex list's text without surrounding blanks
    UserFileLine6,   // line 6 of the user file, blanks kept
};

// Which terms a window's birth score adds besides the date.
struct BirthTerms {
    bool hour = false;
    SexTerm sex = SexTerm::None;
};

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CalendarDate&) const = default;
};

// A score, or the reason there is none.
struct Score {
    qint64 value = 0;
    // The user file was missing or unreadable: its notice (UserFileNotice) is due and the
    // value is 0.
    bool userFileMissing = false;
    std::optional<Message> refusal;
};

// The number of a birth-hour text: 자시 1 to 진시 5, 오시 6 to 야자시 12. 사시, the unknown hour
// and any other text have 0. The text is compared exactly; callers trim it.
int HourBranchNumber(const QString& hourText);

// Years, months and days that the calendar holds (a day is not held against its month).
bool IsCalendarDate(qint64 year, qint64 month, qint64 day);

// The solar birth date the scores weigh: the three texts joined, the year from the first
// four characters, month and day from the last four; a lunar date converted to solar as a
// date of the normal month. Nothing when it is not a date of the calendar.
std::optional<CalendarDate> BirthDateForScore(const BirthEntries& birth);

// year weight x (year mod 100) + month weight x month + day weight x day, plus the hour and
// sex terms the window adds. The user file, as the window read it at the click, counts for
// its existence and for line 6; when it is missing the score is 0 and the entries are not read.
Score BirthScore(const UserFileContents& userFile, const BirthEntries& birth, BirthTerms terms,
                 const Weights& weights = kBirthWeights);

// The target date weighed the same way (year by its last two characters); an empty year
// text stands for today, whatever the month and day texts hold.
bool IsTargetDate(qint64 year, qint64 month, qint64 day, const QDate& today);

Score DateScore(const TargetDateEntries& target, const QDate& today, const Weights& weights = kDateWeights);

// The Sunday-to-Saturday week of a date.
struct Week {
    std::array<QString, 7> days;  // day of the month of Sunday .. Saturday, two digits
    QString saturday;             // the Saturday as eight digits, year and month its own
};
Week WeekOfDate(const QDate& date);
QDate WeekSaturday(const QDate& date);

// The Saturday ending this week ("이번주") or, for any other choice, the week after,
// weighed like a target date.
qint64 WeekScore(const QString& weekChoice, const QDate& today, const Weights& weights = kDateWeights);

// ResultIndex: (birth score + date term) modulo the page count, never negative. The page
// count must be positive.
qint64 ReadingIndex(qint64 birthScore, qint64 dateTerm, qint64 pageCount);

// The refusals of dates that are not dates of the calendar.
Message BirthDateRefusal();
Message TargetDateRefusal(const QDate& today);

}  // namespace gaon::readings
