// The lunar month table and the conversions between the lunar and the solar calendar.
#include "calendar/lunar_calendar.h"

#include <QDate>
#include <QtTest>

#include <climits>

using namespace gaon::calendar::Mod음력양력변환;

namespace {
// A lunar date kept from one step of the round trip to the next; whether its month is a leap month
// is kept beside it, not in it.
struct Ymd {
    int y, m, d;
};
}  // namespace

// Checks the month table and the conversions built on it, without any window. LunarToSolar and
// SolarToLunar overwrite their year, month and day arguments with the result and return false on
// refusal, so the tests work on copies wherever the input is needed again. Chosen dates pin known
// results, the invariants check how the table is encoded, and the round trip walks through its
// whole range. The refusal tests require that a failed call leaves its arguments as they were.
class TestLunarCalendar : public QObject {
    Q_OBJECT
private slots:
    void lunarToSolar_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<QDate>("solar");
        QTest::addColumn<QString>("weekday");
        // Fixes the order of the columns in one place; the weekday names are plain ASCII, so
        // Latin-1 is enough to read them.
        auto row = [](const char* name, int y, int m, int d, QDate solar, const char* wd) {
            QTest::newRow(name) << y << m << d << solar << QString::fromLatin1(wd);
        };
        row("first day of the table", 1881, 1, 1, QDate(1881, 1, 30), "SUN");
        row("2000 new year", 2000, 1, 1, QDate(2000, 2, 5), "SAT");
        row("normal month 2 of 2023", 2023, 2, 1, QDate(2023, 2, 20), "MON");
        // Leap month 2 lies between normal month 2 and month 3, so month 3 starts on April 20, 59
        // days after February 20 instead of one month.
        row("past the leap month 2 of 2023", 2023, 3, 1, QDate(2023, 4, 20), "THU");
        row("past the leap month 4 of 2020", 2020, 5, 1, QDate(2020, 6, 21), "SUN");
        row("to December 31", 2020, 11, 17, QDate(2020, 12, 31), "THU");
        row("the registry default", 1970, 7, 27, QDate(1970, 8, 28), "FRI");
        // Gives the same solar day as the row for month 2, day 1: the day is simply added to the
        // start of the month.
        row("day 30 of a 29-day month runs on", 2023, 1, 30, QDate(2023, 2, 20), "MON");
        row("last day of the table", 2043, 12, 30, QDate(2044, 1, 29), "FRI");
        // Rows that follow the official calendar rather than the old printed table.
        row("1966 new year", 1966, 1, 1, QDate(1966, 1, 22), "SAT");
        row("1990 month 9", 1990, 9, 1, QDate(1990, 10, 19), "FRI");
        row("2004 month 10", 2004, 10, 1, QDate(2004, 11, 12), "FRI");
        row("2006 new year", 2006, 1, 1, QDate(2006, 1, 29), "SUN");
        row("2016 new year", 2016, 1, 1, QDate(2016, 2, 8), "MON");
        row("2036 new year", 2036, 1, 1, QDate(2036, 1, 28), "MON");
        row("2042 new year", 2042, 1, 1, QDate(2042, 1, 22), "WED");
    }
    // QFETCH makes local copies, so the conversion may overwrite y, m and d without touching the
    // row's data.
    void lunarToSolar() {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(QDate, solar);
        QFETCH(QString, weekday);
        QString wd;
        QVERIFY(LunarToSolar(y, m, d, wd));
        QCOMPARE(QDate(y, m, d), solar);
        QCOMPARE(wd, weekday);
    }

    void solarToLunar_data() {
        QTest::addColumn<QDate>("solar");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<bool>("leap");
        // Normal month 2 of 2023 has 30 days; the next solar day, in the row below, is day 1 of
        // the leap month with the same number.
        QTest::newRow("last day of normal month 2") << QDate(2023, 3, 21) << 2023 << 2 << 30 << false;
        QTest::newRow("first day of leap month 2") << QDate(2023, 3, 22) << 2023 << 2 << 1 << true;
        QTest::newRow("first day of leap month 4") << QDate(2020, 5, 23) << 2020 << 4 << 1 << true;
        QTest::newRow("February 29 of 2000") << QDate(2000, 2, 29) << 2000 << 1 << 25 << false;
        QTest::newRow("the registry default") << QDate(1970, 7, 27) << 1970 << 6 << 24 << false;
        QTest::newRow("December 31") << QDate(2020, 12, 31) << 2020 << 11 << 17 << false;
        // The lunar year changes at the lunar new year, so solar January 1 of 2021 still belongs
        // to lunar 2020.
        QTest::newRow("January 1") << QDate(2021, 1, 1) << 2020 << 11 << 18 << false;
        QTest::newRow("first day of the table") << QDate(1881, 1, 30) << 1881 << 1 << 1 << false;
        QTest::newRow("last day of the table") << QDate(2044, 1, 29) << 2043 << 12 << 30 << false;
        QTest::newRow("leap month 11 of 2033") << QDate(2033, 12, 22) << 2033 << 11 << 1 << true;
        QTest::newRow("month 11 of 2033 is normal") << QDate(2033, 12, 21) << 2033 << 11 << 30 << false;
    }
    void solarToLunar() {
        QFETCH(QDate, solar);
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(bool, leap);
        int yy = solar.year(), mm = solar.month(), dd = solar.day();
        // Starts as the opposite of the expected value, so the test fails if the function does not
        // write the flag.
        bool isLeap = !leap;
        QVERIFY(SolarToLunar(yy, mm, dd, isLeap));
        QCOMPARE((QList<int>{yy, mm, dd}), (QList<int>{y, m, d}));
        QCOMPARE(isLeap, leap);
        // The form without the leap flag gives the same date.
        yy = solar.year(), mm = solar.month(), dd = solar.day();
        QVERIFY(SolarToLunar(yy, mm, dd));
        QCOMPARE((QList<int>{yy, mm, dd}), (QList<int>{y, m, d}));
    }

    // Each row has 13 digits, one per month in order. 1 and 2 are normal months of 29 and 30 days,
    // 3 and 4 are leap months of 29 and 30 days, and 0 in the last place means that the year has
    // no 13th month.
    void tableInvariants() {
        const auto& table = LunarMonthTable();
        const LunarTables& tables = InitLunarTables();
        int total = 0;
        for (int i = 0; i < kLunarYearCount; ++i) {
            const std::string_view row = table[i];
            const QByteArray label = QByteArray::number(kFirstLunarYear + i);
            QVERIFY2(row.size() == 13, label);
            int leaps = 0, days = 0;
            for (int k = 0; k < 13; ++k) {
                const int digit = row[k] - '0';
                // Twelve months always exist, so 0 is allowed in the last place alone.
                if (k < 12) QVERIFY2(digit >= 1 && digit <= 4, label);
                else QVERIFY2(digit >= 0 && digit <= 4, label);
                if (digit >= 3) ++leaps;
                // Both forms give 29 or 30: digit 2 is 28 + 2 = 30, digit 3 is 26 + 3 = 29.
                days += digit == 0 ? 0 : digit >= 3 ? 26 + digit : 28 + digit;
            }
            // A leap month takes the number of the month before it, so the first place can never
            // hold one, and a year has at most one.
            QVERIFY2(leaps <= 1 && row[0] < '3', label);
            // The 13th place is used exactly when the year has a leap month.
            QVERIFY2((leaps == 1) == (row[12] != '0'), label);
            QVERIFY2(days >= 353 && days <= 385, label);
            QCOMPARE(tables.years[i].days, days);
            // firstDay counts from 1 over the whole table, so it is compared before this year's
            // days are added to the total.
            QCOMPARE(tables.years[i].firstDay, total + 1);
            total += days;
        }
        QCOMPARE(total, kTableDays);
        // The figure can be checked from the solar side: January 30 of 1881 to January 29 of 2044
        // is 163 years, 163 * 365 = 59495 days plus 39 leap days, 1900 not being a leap year.
        QCOMPARE(total, 59534);
    }

    // Pins single rows digit by digit, since a wrong month length can pass the invariants. In the
    // 2033 row the 3 stands in the 12th place, after eleven normal months, so it is leap month 11
    // with 29 days. The 1966 row adds up to 383 days, the distance from its new year on 1966-01-22
    // to the next on 1967-02-09.
    void correctedRows() {
        const auto& t = LunarMonthTable();
        const QList<std::pair<int, std::string_view>> rows{
            {1965, "1212112112220"}, {1966, "1223211211221"}, {1990, "1211231221222"}, {2004, "1232212121212"},
            {2005, "1212122122110"}, {2006, "2121212322122"}, {2015, "1211212221210"}, {2016, "2121121221220"},
            {2017, "1212132121222"}, {2033, "1211212122232"}, {2036, "2212114112212"}, {2042, "1231212122122"}};
        for (const auto& [year, row] : rows) QCOMPARE(t[year - kFirstLunarYear], row);
    }

    // Every solar day of the table goes to lunar and back: a day of a normal month returns
    // as itself, a day of a leap month as the same day of the normal month of that number.
    void fullRangeRoundTrip() {
        const QDate first(1881, 1, 30), last(2044, 1, 29);
        Ymd previous{0, 0, 0};
        bool previousLeap = false;
        int days = 0, leapDays = 0;
        for (QDate date = first; date <= last; date = date.addDays(1), ++days) {
            int y = date.year(), m = date.month(), d = date.day();
            bool leap = false;
            QVERIFY2(SolarToLunar(y, m, d, leap), qPrintable(date.toString(Qt::ISODate)));
            // Consecutive solar days are consecutive lunar days.
            if (days > 0) {
                // The leap flag must be compared too: a normal month and the leap month after it
                // share year and number, yet the day starts again at 1.
                const bool sameMonth = y == previous.y && m == previous.m && leap == previousLeap;
                if (sameMonth) QCOMPARE(d, previous.d + 1);
                else QVERIFY2(d == 1 && previous.d >= 29, qPrintable(date.toString(Qt::ISODate)));
            }
            previous = {y, m, d};
            previousLeap = leap;

            QString weekday;
            // Copies, because LunarToSolar overwrites them and the lunar date is still needed
            // below.
            int sy = y, sm = m, sd = d;
            QVERIFY(LunarToSolar(sy, sm, sd, weekday));
            if (leap) {
                // The normal month of that number comes first; its day d is counted from its
                // first day (day 30 of a 29-day month runs on into the leap month).
                ++leapDays;
                // LunarToSolar has no leap argument, so a leap date comes back in the normal
                // month. Solar 2023-03-22 is day 1 of leap month 2, and converting 2023-2-1 back
                // gives 2023-02-20.
                int fy = y, fm = m, fd = 1;
                QVERIFY(LunarToSolar(fy, fm, fd, weekday));
                const QDate normalStart(fy, fm, fd);
                QVERIFY(normalStart < date);
                QCOMPARE(QDate(sy, sm, sd), normalStart.addDays(d - 1));
            } else {
                QCOMPARE(QDate(sy, sm, sd), date);
                // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0, the first
                // entry of WeekdayNames.
                QCOMPARE(weekday, WeekdayNames[date.dayOfWeek() % 7].toString());
            }
        }
        QCOMPARE(days, kTableDays);
        QVERIFY(leapDays > 60 * 29);  // about 60 leap months in 163 years
    }

    void absoluteDayNumber() {
        // 0001-01-01 is day 1; the day numbers run with the Julian day numbers of Qt.
        QCOMPARE(AbsoluteDayNumber(1, 1, 1), 1);
        // The dates include the first day of March 1900, a year without February 29, and February
        // 29 of 2000, so both century rules of the calendar are met.
        for (const QDate& d : {QDate(1881, 1, 30), QDate(1900, 3, 1), QDate(2000, 2, 29), QDate(2044, 12, 31)})
            QCOMPARE(qint64(AbsoluteDayNumber(d.year(), d.month(), d.day())), d.toJulianDay() - 1721425);
        // 686685 is the number of days before the table, so its first day gets number 1, in step
        // with firstDay of the first year.
        QCOMPARE(AbsoluteDayNumber(1881, 1, 30) - 686685, 1);
    }

    // Values just outside each range, then the extremes of int, which must be refused as well.
    void refusedLunarDates_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::newRow("year before the table") << 1880 << 12 << 1;
        QTest::newRow("year after the table") << 2044 << 1 << 1;
        QTest::newRow("month 0") << 2000 << 0 << 1;
        QTest::newRow("month 13") << 2000 << 13 << 1;
        QTest::newRow("day 0") << 2000 << 1 << 0;
        QTest::newRow("day 32") << 2000 << 1 << 32;
        QTest::newRow("huge year") << INT_MAX << 1 << 1;
        QTest::newRow("negative everything") << INT_MIN << INT_MIN << INT_MIN;
    }
    void refusedLunarDates() {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        int yy = y, mm = m, dd = d;
        // A known text shows that a refused call leaves the weekday alone, like the three numbers.
        QString weekday = QStringLiteral("unchanged");
        QVERIFY(!LunarToSolar(yy, mm, dd, weekday));
        QCOMPARE((QList<int>{yy, mm, dd}), (QList<int>{y, m, d}));
        QCOMPARE(weekday, QStringLiteral("unchanged"));
    }

    void refusedSolarDates_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::newRow("February 29 of a common year") << 2001 << 2 << 29;
        // 1900 is divisible by 100 but not by 400, so it has no February 29.
        QTest::newRow("1900 is a common year") << 1900 << 2 << 29;
        QTest::newRow("day 31 of a 30-day month") << 2023 << 4 << 31;
        // This row and the next are the direct neighbours of the table's first and last solar day.
        QTest::newRow("day before the table") << 1881 << 1 << 29;
        QTest::newRow("day after the table") << 2044 << 1 << 30;
        QTest::newRow("far future") << 2100 << 1 << 1;
        QTest::newRow("month 13") << 2000 << 13 << 1;
        QTest::newRow("month 0") << 2000 << 0 << 1;
        QTest::newRow("day 0") << 2000 << 1 << 0;
        QTest::newRow("huge values") << INT_MAX << INT_MAX << INT_MAX;
        QTest::newRow("negative values") << INT_MIN << -1 << -1;
    }
    void refusedSolarDates() {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        int yy = y, mm = m, dd = d;
        // Set to true beforehand, so a refusal that cleared the flag would be noticed.
        bool leap = true;
        QVERIFY(!SolarToLunar(yy, mm, dd, leap));
        QCOMPARE((QList<int>{yy, mm, dd}), (QList<int>{y, m, d}));
        QVERIFY(leap);
        QVERIFY(!SolarToLunar(yy, mm, dd));
        QCOMPARE((QList<int>{yy, mm, dd}), (QList<int>{y, m, d}));
    }
};

// The conversions need neither an application object nor an event loop, so none is created.
QTEST_APPLESS_MAIN(TestLunarCalendar)
#include "tst_lunar_calendar.moc"
