// The arithmetic and the page rules of the one-person readings, without a window: hour
// numbers, birth and date scores with each window's terms, the index, page names, the week
// of a date, star signs, header pictures and the sex codes, and the refusals of dates the
// calendar does not hold.
#include "platform/paths.h"
#include "platform/text_file.h"
#include "readings/input_window_kinds.h"
#include "readings/person_loading.h"
#include "readings/result_pages.h"
#include "readings/result_road.h"
#include "readings/scores.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace gaon::readings;

// Whole entry structs travel through the QTest columns below, which needs them declared as
// metatypes.
Q_DECLARE_METATYPE(gaon::readings::BirthEntries)
Q_DECLARE_METATYPE(gaon::readings::BirthTerms)
Q_DECLARE_METATYPE(gaon::readings::TargetDateEntries)

namespace {

// In the scores below this hour is worth 28 points: 429 with it and 401 without it, for the same
// birth date.
const QString kMyo = QStringLiteral("05시:31분-07시:30분 묘시");

// The month kind is not set here, so the lunar rows below run with the value a new BirthEntries
// has. Hour and sex are empty unless given, and the calendar is solar.
BirthEntries Birth(const QString& y, const QString& m, const QString& d, const QString& hour = QString(),
                   const QString& sex = QString(), const QString& calendar = kSolar) {
    BirthEntries b;
    b.year = y;
    b.month = m;
    b.day = d;
    b.hour = hour;
    b.sex = sex;
    b.calendarFlag = calendar;
    return b;
}

// The pointer is dereferenced without a check, so the name has to be one that FindInputWindowKind
// knows.
const InputWindowKind& Kind(const char16_t* name) { return *FindInputWindowKind(QString::fromUtf16(name)); }

}  // namespace

class TestReadingRules : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other tests. The program folder has to be set before any
    // of them asks for a ProgramPath, and the user file has to exist because a score without it is
    // 0.
    void initTestCase() {
        QVERIFY(dir.isValid());
        gaon::SetProgramFolder(dir.path());
        userFile = dir.filePath(QStringLiteral("user.txt"));
        WriteUserFile(QStringLiteral("여자"));
    }

    void hourNumbers_data() {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<int>("number");
        QTest::newRow("자시") << QStringLiteral("00시:00분-01시:30분 자시") << 1;
        QTest::newRow("진시") << QStringLiteral("07시:31분-09시:30분 진시") << 5;
        // 사시 has no number of its own and the count goes on behind it: 진시 is 5, 사시 0, 오시 6. A 0
        // therefore means either 사시 or an hour that is not known.
        QTest::newRow("사시 keeps 0") << QStringLiteral("09시:31분-11시:30분 사시") << 0;
        QTest::newRow("오시") << QStringLiteral("11시:31분-13시:30분 오시") << 6;
        QTest::newRow("해시") << QStringLiteral("21시:31분-23시:30분 해시") << 11;
        QTest::newRow("야자시") << QStringLiteral("23시:31분-24시:00분 야자시") << 12;
        QTest::newRow("unknown hour") << QStringLiteral("생시모름 (unknown)") << 0;
        QTest::newRow("not in the list") << QStringLiteral("새벽") << 0;
        // This function compares the text as it comes. BirthScore accepts blanks around the hour,
        // as the row "hour text trimmed" shows, so the trimming has to happen before the number is
        // looked up.
        QTest::newRow("blanks count here") << QStringLiteral(" 00시:00분-01시:30분 자시") << 0;
    }
    void hourNumbers() {
        QFETCH(QString, hour);
        QFETCH(int, number);
        QCOMPARE(HourBranchNumber(hour), number);
    }

    // The worked example and each window's terms: 1_1C adds hour and the list's sex, 1C the
    // trimmed list's sex only, 1_3C neither, 1_0C and 1_2C the sex of user file line 6.
    void birthScore_data() {
        QTest::addColumn<BirthEntries>("birth");
        QTest::addColumn<BirthTerms>("terms");
        QTest::addColumn<QString>("line6");
        QTest::addColumn<qint64>("score");
        const BirthTerms listSex{true, SexTerm::SexList};
        const BirthTerms trimmedSex{false, SexTerm::SexListTrimmed};
        const BirthTerms none{false, SexTerm::None};
        const BirthTerms fileSex{true, SexTerm::UserFileLine6};
        const QString f = QStringLiteral("여자");
        const QString m = QStringLiteral("남자");
        // The date gives 70 * 5 + 11 * 3 + 18 = 401, using the last two digits of the year. The
        // hour adds 28 and 여자 adds 9, which makes 438; 남자 adds nothing.
        QTest::newRow("example, hour and list sex: 438") << Birth("1970", "11", "18", kMyo, f) << listSex << f << 438LL;
        QTest::newRow("example, list sex only: 410") << Birth("1970", "11", "18", kMyo, f) << trimmedSex << f << 410LL;
        QTest::newRow("example, no hour no sex: 401") << Birth("1970", "11", "18", kMyo, f) << none << f << 401LL;
        // With UserFileLine6 the sex in the entries plays no part: 남자 in the list still scores 438
        // because the file says 여자. The next row turns the two around and loses the 9 points.
        QTest::newRow("file sex counts, list does not") << Birth("1970", "11", "18", kMyo, m) << fileSex << f << 438LL;
        QTest::newRow("list 여자, file 남자") << Birth("1970", "11", "18", kMyo, f) << fileSex << m << 429LL;
        QTest::newRow("file line with a blank") << Birth("1970", "11", "18", kMyo, f) << fileSex << f + u' ' << 429LL;
        // The same text with blanks is worth 9 points to one window and none to another. Trimmed
        // it gives 401 + 9 = 410; in the next row, untrimmed, only the hour is added: 401 + 28 =
        // 429.
        QTest::newRow("trimmed list: blanks drop") << Birth("1970", "11", "18", kMyo, " 여자 ") << trimmedSex << m << 410LL;
        QTest::newRow("untrimmed list: blanks count") << Birth("1970", "11", "18", kMyo, " 여자 ") << listSex << m << 429LL;
        QTest::newRow("hour text trimmed") << Birth("1970", "11", "18", "  " + kMyo + " ", m) << listSex << m << 429LL;
        // The number of 사시 is 0, so its term is 0 and the bare date score of 401 is left.
        QTest::newRow("사시 adds nothing") << Birth("1970", "11", "18", "09시:31분-11시:30분 사시", m) << listSex << m << 401LL;
        // The conversion comes before the arithmetic: solar 2000-02-05 gives 0 * 5 + 2 * 3 + 5 =
        // 11, where the lunar figures themselves would give 4.
        QTest::newRow("lunar 2000-01-01 is solar 02-05") << Birth("2000", "01", "01", {}, m, kLunar) << none << m << 11LL;
        // The year is also taken from the converted date. It is 2000 and weighs 0, so the score is
        // 1 * 3 + 26 = 29; the typed 1999 would have put in 99 * 5.
        QTest::newRow("lunar 1999-12-20 is solar 2000-01-26") << Birth("1999", "12", "20", {}, m, kLunar) << none << m << 29LL;
        // Only the last two digits count, after 2000 as well: 5 * 5 + 1 * 3 + 1 = 29.
        QTest::newRow("year 2005 weighs 5") << Birth("2005", "01", "01", {}, m) << none << m << 29LL;
        // A month without its leading zero counts like "07": 70 * 5 + 7 * 3 + 27 = 398.
        QTest::newRow("positional: one-digit month") << Birth("1970", "7", "27", {}, m) << none << m << 398LL;
    }
    void birthScore() {
        QFETCH(BirthEntries, birth);
        QFETCH(BirthTerms, terms);
        QFETCH(QString, line6);
        QFETCH(qint64, score);
        WriteUserFile(line6);
        const Score s = BirthScore(UserFileReader(userFile), birth, terms);
        // Checked before the value, because a refused score and one without a user file also carry
        // a number, namely 0.
        QVERIFY(!s.refusal);
        QVERIFY(!s.userFileMissing);
        QCOMPARE(s.value, score);
    }

    void birthScoreOfAShortUserFileHasNoSexTerm() {
        QVERIFY(gaon::TextFile::WriteLines(userFile, {"김하늘", "1970", "11", "18", kMyo}));
        QCOMPARE(BirthScore(UserFileReader(userFile), Birth("1970", "11", "18", kMyo), {true, SexTerm::UserFileLine6}).value, 429);
    }

    // Dates the calendar does not hold are refused, never wrapped into a page.
    void birthDateRefusals_data() {
        // The checks cover both calendars: a solar birth date has to lie in the calendar's range
        // too, although it needs no conversion. Empty fields are refused here, whereas an empty
        // year in a target date means today.
        QTest::addColumn<BirthEntries>("birth");
        QTest::newRow("typed year 7000") << Birth("7000", "01", "01");
        QTest::newRow("year before the calendar") << Birth("1880", "12", "31");
        QTest::newRow("lunar year after the table") << Birth("2044", "01", "01", {}, {}, kLunar);
        QTest::newRow("empty fields as lunar") << Birth("", "", "", {}, {}, kLunar);
        QTest::newRow("empty fields as solar") << Birth("", "", "");
        QTest::newRow("month 13") << Birth("1970", "13", "01");
        QTest::newRow("day 00") << Birth("1970", "07", "00");
        // The text has only digits but does not fit a 64-bit integer, so the conversion itself has
        // to fail; a wrapped value could look like a real day.
        QTest::newRow("a number past 64 bits") << Birth("1970", "07", "99999999999999999999999");
        QTest::newRow("negative day") << Birth("1970", "07", "-1");
    }
    void birthDateRefusals() {
        QFETCH(BirthEntries, birth);
        const Score s = BirthScore(UserFileReader(userFile), birth, {true, SexTerm::SexList});
        // The expected message is put into an optional because QCOMPARE wants the same type on
        // both sides. An absent refusal then fails the comparison instead of being dereferenced.
        QCOMPARE(s.refusal, std::optional<gaon::Message>(BirthDateRefusal()));
        // A refused score is 0, which is also a possible number to calculate with, so callers have
        // to look at refusal before they use value.
        QCOMPARE(s.value, 0);
    }

    // The missing file is found before the entries are looked at: year 7000 with an empty month
    // and day would be refused otherwise. The two outcomes are told apart by userFileMissing,
    // since the value is 0 in both.
    void missingUserFileGivesZeroWithoutReadingTheEntries() {
        const Score s = BirthScore(UserFileReader(dir.filePath(QStringLiteral("없는파일.txt"))), Birth("7000", "", ""), {});
        QVERIFY(s.userFileMissing);
        QVERIFY(!s.refusal);
        QCOMPARE(s.value, 0);
    }

    void dateScore_data() {
        QTest::addColumn<TargetDateEntries>("target");
        QTest::addColumn<qint64>("score");  // -1: refused
        // The weights run the other way round from the birth score, with the day counting most: 8
        // + 7 * 3 + 25 * 5 = 154.
        QTest::newRow("example 2008-07-25: 154") << TargetDateEntries{"2008", "07", "25"} << 154LL;
        // An empty year switches to the date passed as today, 2010-03-17, and the month and day
        // texts are not even parsed: 10 + 9 + 85 = 104. The 1LL makes the sum a qint64, the type
        // of the column.
        QTest::newRow("empty year is today, whatever month and day")
            << TargetDateEntries{"", "99", "abc"} << 1LL * 10 + 3 * 3 + 5 * 17;
        // The blank in front does no harm, as the year's number comes from the end of the text: 8
        // + 1 * 3 + 1 * 5 = 16.
        QTest::newRow("year by its last two characters") << TargetDateEntries{" 2008", "1", "1"} << 16LL;
        QTest::newRow("today's year after the list") << TargetDateEntries{"2031", "12", "05"} << 31LL + 36 + 25;
        // A solar target date needs no lunar table, which ends with 2043.
        QTest::newRow("2044-01-15, after the lunar table") << TargetDateEntries{"2044", "01", "15"} << 44LL + 3 + 75;
        QTest::newRow("2050-06-30") << TargetDateEntries{"2050", "06", "30"} << 50LL + 18 + 150;
        // The last two digits alone would give a usable 0, so the whole year has to be checked
        // before it is shortened.
        QTest::newRow("typed year 7000") << TargetDateEntries{"7000", "07", "25"} << -1LL;
        // Only an empty year stands for today. Once a year is given, month and day have to be
        // valid as well.
        QTest::newRow("empty month beside a year") << TargetDateEntries{"2008", "", "25"} << -1LL;
        QTest::newRow("day 32") << TargetDateEntries{"2008", "07", "32"} << -1LL;
    }
    void dateScore() {
        QFETCH(TargetDateEntries, target);
        QFETCH(qint64, score);
        const Score s = DateScore(target, QDate(2010, 3, 17));
        // The refusal text is built from today's date, so the same day has to be passed to
        // DateScore and to TargetDateRefusal.
        if (score < 0) {
            QCOMPARE(s.refusal, std::optional<gaon::Message>(TargetDateRefusal(QDate(2010, 3, 17))));
        } else {
            QVERIFY(!s.refusal);
            QCOMPARE(s.value, score);
        }
    }

    void readingIndex_data() {
        QTest::addColumn<qint64>("birth");
        // The numbers in the rows carry LL because QTest checks the type of each value against its
        // column, and a plain int is not a qint64.
        QTest::addColumn<qint64>("date");
        QTest::addColumn<qint64>("pages");
        QTest::addColumn<qint64>("index");
        // The index is the remainder of the sum by the page count: 438 + 154 = 592, and 592 - 4 *
        // 120 = 112. It runs from 0 to one less than the page count.
        QTest::newRow("today's reading: 112") << 438LL << 154LL << 120LL << 112LL;
        QTest::newRow("lifelong, no date term: 18") << 438LL << 0LL << 60LL << 18LL;
        QTest::newRow("flower: 60") << 410LL << 154LL << 72LL << 60LL;
        QTest::newRow("princess: 15") << 401LL << 154LL << 60LL << 15LL;
        // The % of C++ would give -5 here, which names no page; the index has to be moved up into
        // the range: -5 + 60 = 55.
        QTest::newRow("a negative sum stays a page") << -5LL << 0LL << 60LL << 55LL;
        // 40000 % 72 is 40. Kept in a signed 16-bit number, 40000 would become -25536 and lead to
        // a different page.
        QTest::newRow("past 16 bits, no wrap") << 40000LL << 0LL << 72LL << 40000LL % 72;
    }
    void readingIndex() {
        QFETCH(qint64, birth);
        QFETCH(qint64, date);
        QFETCH(qint64, pages);
        QFETCH(qint64, index);
        QCOMPARE(ReadingIndex(birth, date, pages), index);
    }

    void pagePaths_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("page");
        // The number is filled up with zeros to three digits and, as the last row shows, not cut
        // when it is longer. Page files start at 000, matching an index that starts at 0.
        QTest::newRow("0") << "to" << 0LL << "to000.htm";
        QTest::newRow("9") << "to" << 9LL << "to009.htm";
        QTest::newRow("10") << "to" << 10LL << "to010.htm";
        QTest::newRow("99") << "to" << 99LL << "to099.htm";
        QTest::newRow("100") << "to" << 100LL << "to100.htm";
        QTest::newRow("example 112") << "to" << 112LL << "to112.htm";
        QTest::newRow("sa 42") << "sa" << 42LL << "sa042.htm";
        QTest::newRow("sa 0") << "sa" << 0LL << "sa000.htm";
        QTest::newRow("all digits from 1000") << "to" << 1000LL << "to1000.htm";
    }
    void pagePaths() {
        QFETCH(QString, code);
        QFETCH(qint64, index);
        QFETCH(QString, page);
        const QString folder = gaon::ProgramPath(u"\\데이타\\전통운세\\today_unse\\htm");
        // The folder comes back as it was passed, with a single slash before the page name. Note
        // the order of the arguments: the index stands before the code, though the name has the
        // code first.
        QCOMPARE(BuildResultPaths(folder, index, code), folder + u'/' + page);
    }

    // A week is scored by its Saturday with the weights of the target date: 2010-03-20 gives 10 +
    // 3 * 3 + 20 * 5 = 119.
    void weekScore_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("saturday");
        QTest::addColumn<qint64>("score");
        const QString thisWeek = kThisWeek, nextWeek = kNextWeek;
        QTest::newRow("Wednesday, this week") << QDate(2010, 3, 17) << thisWeek << "20100320" << 119LL;
        QTest::newRow("Wednesday, next week") << QDate(2010, 3, 17) << nextWeek << "20100327" << 154LL;
        QTest::newRow("Saturday is its own") << QDate(2010, 3, 20) << thisWeek << "20100320" << 119LL;
        QTest::newRow("Saturday, next week") << QDate(2010, 3, 20) << nextWeek << "20100327" << 154LL;
        // Weeks run from Sunday to Saturday, so the Sunday after the 20th already belongs to the
        // Saturday six days later, the 27th.
        QTest::newRow("Sunday starts a week") << QDate(2010, 3, 21) << thisWeek << "20100327" << 154LL;
        // Next week adds seven days first and then looks for the Saturday: from Sunday the 21st to
        // the 28th and on to April 3. That is 10 + 4 * 3 + 3 * 5 = 37.
        QTest::newRow("Sunday, next week: 13 days") << QDate(2010, 3, 21) << nextWeek << "20100403" << 10LL + 12 + 15;
        QTest::newRow("over a month end") << QDate(2010, 1, 31) << thisWeek << "20100206" << 46LL;
        // Month and year come from the Saturday, not from today: 2010-01-02 gives 10 + 3 + 10 =
        // 23, although today is still in 2009.
        QTest::newRow("over a year end") << QDate(2009, 12, 27) << thisWeek << "20100102" << 23LL;
        QTest::newRow("any other choice is next week") << QDate(2010, 3, 17) << "" << "20100327" << 154LL;
    }
    void weekScore() {
        QFETCH(QDate, today);
        QFETCH(QString, choice);
        QFETCH(QString, saturday);
        QFETCH(qint64, score);
        // The choice is turned into a date here in the same way that WeekScore has to do it: only
        // the exact text of kThisWeek keeps today, any other moves on by seven days.
        QCOMPARE(WeekOfDate(choice == kThisWeek ? today : today.addDays(7)).saturday, saturday);
        QCOMPARE(WeekScore(choice, today), score);
    }

    void weekDaysHaveTwoDigitsAcrossTheMonth() {
        // March 3, 2010 is a Wednesday, so its week starts in February: Sunday the 28th to
        // Saturday, March 6.
        const Week week = WeekOfDate(QDate(2010, 3, 3));
        QCOMPARE(QStringList(week.days.begin(), week.days.end()),
                 (QStringList{"28", "01", "02", "03", "04", "05", "06"}));
        QCOMPARE(WeekSaturday(QDate(2010, 3, 3)), QDate(2010, 3, 6));
    }

    void starSignLimits_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("sign");
        // The limit is the last day of the first sign; the day after it belongs to the second. The
        // second sign of a month is the first of the next, and December's leads back to January's.
        const struct {
            int month, limit;
            const char* first;
            const char* second;
        } limits[] = {{1, 19, "염소", "물병"},  {2, 18, "물병", "물고기"}, {3, 20, "물고기", "양"},
                      {4, 19, "양", "황소"},    {5, 20, "황소", "쌍둥이"}, {6, 21, "쌍둥이", "게"},
                      {7, 22, "게", "사자"},    {8, 22, "사자", "처녀"},   {9, 22, "처녀", "천평"},
                      {10, 23, "천평", "전갈"}, {11, 22, "전갈", "궁수"},  {12, 21, "궁수", "염소"}};
        for (const auto& l : limits) {
            // Each entry gives two rows, one on the limit and one a day later. For January these
            // are 01-19 with 염소 and 01-20 with 물병.
            QTest::addRow("%02d-%02d", l.month, l.limit) << l.month << l.limit << QString::fromUtf8(l.first);
            QTest::addRow("%02d-%02d", l.month, l.limit + 1) << l.month << l.limit + 1 << QString::fromUtf8(l.second);
        }
        QTest::newRow("01-01") << 1 << 1 << "염소";
        QTest::newRow("12-31") << 12 << 31 << "염소";
        // The day is held only against 1 to 31, not against the length of the month, so February
        // 30 still gets the sign that follows the 18th.
        QTest::newRow("02-30 is not held against February") << 2 << 30 << "물고기";
        // A month outside 1 to 12 or a day outside 1 to 31 gives an empty sign, which callers have
        // to take as "none".
        QTest::newRow("month 0") << 0 << 10 << "";
        QTest::newRow("month 13") << 13 << 10 << "";
        QTest::newRow("day 0") << 5 << 0 << "";
        QTest::newRow("day 32") << 5 << 32 << "";
    }
    void starSignLimits() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, sign);
        QCOMPARE(StarSignOf(month, day), sign);
    }

    void starSignPages() {
        const QString folder = gaon::ProgramPath(u"데이타/퓨전운세/star_un/htm");
        // The order of this list is the numbering of the pages: 양 is stara001 and 물고기 is stara012.
        // It starts with 양, not with the sign of January.
        const QStringList signs{"양", "황소", "쌍둥이", "게", "사자", "처녀", "천평", "전갈", "궁수", "염소", "물병", "물고기"};
        for (int i = 0; i < signs.size(); ++i) {
            const PagePath page = StarSignPage(signs[i]);
            QCOMPARE(page.folder, folder);
            QCOMPARE(page.path, folder + QStringLiteral("/stara%1.htm").arg(i + 1, 3, 10, QLatin1Char('0')));
        }
        // Without a known sign the path is the folder itself, so a path that is not empty does not
        // yet mean a page. The sign has to match exactly; in the next line one trailing blank is
        // enough to miss.
        QCOMPARE(StarSignPage(QString()).path, folder);
        QCOMPARE(StarSignPage(QStringLiteral("양 ")).path, folder);
    }

    void starSignReading_data() {
        QTest::addColumn<BirthEntries>("birth");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("solar 1970-11-18") << Birth("1970", "11", "18") << "전갈" << "";
        // The sign follows the converted date: August 28 lies after the limit of the 22nd and
        // gives 처녀, where July 27 itself would give 사자.
        QTest::newRow("lunar 1970-07-27 is solar 08-28") << Birth("1970", "07", "27", {}, {}, kLunar) << "처녀" << "";
        QTest::newRow("solar 02-19") << Birth("2000", "02", "19") << "물고기" << "";
        QTest::newRow("solar 02-18") << Birth("2000", "02", "18") << "물병" << "";
        QTest::newRow("lunar 2000-01-01 is solar 02-05") << Birth("2000", "01", "01", {}, {}, kLunar) << "물병" << "";
        // A solar date is not checked against the calendar here, since only month and day count.
        // The same entries are refused by BirthScore.
        QTest::newRow("solar: the year plays no part") << Birth("7000", "11", "18") << "전갈" << "";
        QTest::newRow("each text by itself") << Birth("1970", "7", "5") << "게" << "";
        // The two ways to fail have their own messages: a solar date without a sign gets
        // NoStarSignRefusal, a lunar date that cannot be converted BirthDateRefusal.
        QTest::newRow("solar month 13: no sign") << Birth("1970", "13", "01") << "" << NoStarSignRefusal().title;
        QTest::newRow("lunar year the table lacks")
            << Birth("7000", "01", "01", {}, {}, kLunar) << "" << BirthDateRefusal().title;
        QTest::newRow("empty lunar fields") << Birth("", "", "", {}, {}, kLunar) << "" << BirthDateRefusal().title;
    }
    void starSignReading() {
        QFETCH(BirthEntries, birth);
        QFETCH(QString, sign);
        QFETCH(QString, refusal);
        const StarSignChoice choice = StarSignReading(birth);
        QCOMPARE(choice.sign, sign);
        // No refusal is turned into an empty text, so the same comparison also proves that the
        // good rows are not refused.
        QCOMPARE(choice.refusal ? choice.refusal->title : QString(), refusal);
    }

    void headerPictures_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("hidesWeek");
        // The picture's name has a blank that the title lacks, so it cannot be built from the
        // title by adding .gif.
        QTest::newRow("star sign, with its blank") << "Frm서브화면1_0C" << "퓨전운세_별자리운세" << "퓨전운세_별자리 운세.gif" << false;
        QTest::newRow("lifelong by part") << "Frm서브화면1_0C" << "전통운세_평생사주" << "전통운세_사주.gif" << false;
        // An empty file name means that the window keeps the picture it has. The same title has a
        // picture of its own in 1_1C, so the window decides along with the title.
        QTest::newRow("토정비결 keeps the default in 1_0C") << "Frm서브화면1_0C" << "전통운세_토정비결" << "" << false;
        QTest::newRow("today by part 오늘의운") << "Frm서브화면1_1C" << "전통운세_오늘의운세" << "전통운세_오늘의운세.gif" << false;
        QTest::newRow("part after trimming") << "Frm서브화면1_1C" << "  전통운세_월간운세 " << "전통운세_월간운세.gif" << false;
        QTest::newRow("토정비결") << "Frm서브화면1_1C" << "전통운세_토정비결" << "전통운세_토정비결.gif" << false;
        QTest::newRow("lifelong in 1_1C") << "Frm서브화면1_1C" << "전통운세_평생사주" << "전통운세_사주.gif" << false;
        QTest::newRow("lotto") << "Frm서브화면1_2C" << "퓨전운세_이번주로또운세" << "퓨전운세_이번주로또운세.gif" << false;
        // Only this window hides the week choice for the star sign; the same title in 1_0C gives
        // the same picture and leaves the flag false.
        QTest::newRow("star sign hides the week") << "Frm서브화면1_2C" << "퓨전운세_별자리운세" << "퓨전운세_별자리 운세.gif" << true;
        // 1_2C compares the whole title without trimming, while 1_1C, in the row "part after
        // trimming", accepts blanks around it.
        QTest::newRow("exact: a blank misses") << "Frm서브화면1_2C" << "전통운세_주간운세 " << "" << false;
        QTest::newRow("men's 엽기 shows the women's") << "Frm서브화면1_3C" << "남성전용운세_오늘의엽기운세" << "여성운세_오늘엽기운세.gif" << false;
        QTest::newRow("princess love") << "Frm서브화면1_3C" << "공주전용운세_공주의오늘러브운세" << "공주운세_공주오늘가온별빛.gif" << false;
        QTest::newRow("men's single") << "Frm서브화면1_3C" << "남성전용운세_오늘의가온별빛_싱글여성" << "남성운세_오늘가온별빛.gif" << false;
        QTest::newRow("horse race") << "Frm서브화면1C" << "퓨전운세_오늘의경마운세" << "퓨전운세_경마운세.gif" << false;
        QTest::newRow("leisure keeps the default") << "Frm서브화면1C" << "퓨전운세_오늘의레저운세" << "" << false;
    }
    void headerPictures() {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QString, file);
        QFETCH(bool, hidesWeek);
        const HeaderChoice choice = HeaderPictureFor(*FindInputWindowKind(window), title);
        QCOMPARE(choice.file, file);
        QCOMPARE(choice.hidesWeekChoice, hidesWeek);
    }

    void sexCodes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("result");  // empty: refused
        // 여자 puts a w before the code and 남자 an m. This happens for the monthly title in 1_1C and
        // the weekly one in 1_2C; the other rows keep their code whatever the sex is.
        QTest::newRow("month 여자") << "Frm서브화면1_1C" << "전통운세_월간운세" << "month" << "여자" << "wmonth";
        QTest::newRow("month 남자") << "Frm서브화면1_1C" << "전통운세_월간운세" << "month" << "남자" << "mmonth";
        // Where the sex is needed it has to match exactly. 여, a blank in front or an empty text is
        // refused, and no sex is assumed.
        QTest::newRow("month typed 여") << "Frm서브화면1_1C" << "전통운세_월간운세" << "month" << "여" << "";
        QTest::newRow("month with a blank") << "Frm서브화면1_1C" << "전통운세_월간운세" << "month" << " 남자" << "";
        QTest::newRow("today keeps its code") << "Frm서브화면1_1C" << "전통운세_오늘의운세" << "to" << "여" << "to";
        QTest::newRow("week 남자") << "Frm서브화면1_2C" << "전통운세_주간운세" << "w" << "남자" << "mw";
        // The doubled letter is right: the w for 여자 followed by the code w of the weekly reading.
        QTest::newRow("week 여자") << "Frm서브화면1_2C" << "전통운세_주간운세" << "w" << "여자" << "ww";
        QTest::newRow("week empty") << "Frm서브화면1_2C" << "전통운세_주간운세" << "w" << "" << "";
        QTest::newRow("lotto whatever the sex") << "Frm서브화면1_2C" << "퓨전운세_이번주로또운세" << "lotto" << "여자" << "lotto";
        QTest::newRow("the monthly title in another window") << "Frm서브화면1C" << "전통운세_월간운세" << "month" << "여자" << "month";
    }
    void sexCodes() {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QString, code);
        QFETCH(QString, sex);
        QFETCH(QString, result);
        const CodeChoice choice = ReadingCodeFor(*FindInputWindowKind(window), {title, 72, code, {}}, sex);
        // An empty result in the table stands for a refusal, so this line checks both directions;
        // the code is compared only where one is due.
        QCOMPARE(bool(choice.refusal), result.isEmpty());
        if (!result.isEmpty()) QCOMPARE(choice.code, result);
    }

    // A reading without a page count names no page; the star-sign reading needs none.
    void resultRoadRefusesWithoutAPageCount() {
        const InputEntries entries{QString(), Birth("1970", "11", "18", kMyo, "여자"), {"2008", "07", "25"}, kThisWeek};
        // The 0 is the page count. The index is a remainder by that number, and a remainder by 0
        // does not exist, so the refusal has to come before the index is worked out.
        const ResultOutcome none = ResultRoad(Kind(u"Frm서브화면1C"), {"퓨전운세_오늘의경마운세", 0, "ho-race", "x"}, entries,
                                              UserFileReader(userFile), QDate(2010, 3, 17));
        QCOMPARE(none.refusal, std::optional<gaon::Message>(NoPageCountRefusal()));
        // The title alone leads to the star-sign page here; page count, code and folder stay
        // empty. November 18 is 전갈, the eighth sign, hence stara008.
        const ResultOutcome star =
            ResultRoad(Kind(u"Frm서브화면1C"), {kStarSignTitle, 0, {}, {}}, entries, UserFileReader(userFile), QDate(2010, 3, 17));
        QVERIFY(!star.refusal);
        QVERIFY(star.pagePath.endsWith(u"/star_un/htm/stara008.htm"));
        // The daily window has no star-sign step: the title alone opens no star page.
        const ResultOutcome daily =
            ResultRoad(Kind(u"Frm서브화면1_1C"), {kStarSignTitle, 0, {}, {}}, entries, UserFileReader(userFile), QDate(2010, 3, 17));
        QCOMPARE(daily.refusal, std::optional<gaon::Message>(NoPageCountRefusal()));
    }

private:
    // Writes eleven lines of which only the sixth, the sex, varies. A failed QVERIFY leaves just
    // this helper: the test is marked as failed, but the calling function goes on.
    void WriteUserFile(const QString& line6) {
        QVERIFY(gaon::TextFile::WriteLines(
            userFile, {"김하늘", "1970", "11", "18", kMyo, line6, "양력", "평달", "2010", "3", "17"}));
    }

    // The folder is deleted together with the test object, so it has to be a member and not a
    // local of initTestCase.
    QTemporaryDir dir;
    QString userFile;
};

QTEST_APPLESS_MAIN(TestReadingRules)
#include "tst_reading_rules.moc"
