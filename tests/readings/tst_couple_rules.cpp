// The rules of the two-person readings, without a window: the two persons' scores, the
// reading date, the page each reading leads to, the joined compatibility pages written byte
// for byte, the blood-type pages, the header pictures and the registered person.
#include "platform/paths.h"
#include "readings/blood_pairs.h"
#include "readings/couple_readings.h"
#include "readings/input_lists.h"
#include "readings/pair_scores.h"
#include "readings/result_road.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace gaon::readings;
using gaon::Message;

// Test rows store their columns through Qt's metatype system, which addColumn and QFETCH look up
// by type. The macro specializes a template and so has to stand outside any namespace.
Q_DECLARE_METATYPE(gaon::readings::BirthEntries)
Q_DECLARE_METATYPE(gaon::readings::CoupleEntries)
Q_DECLARE_METATYPE(gaon::readings::CoupleForm)
Q_DECLARE_METATYPE(gaon::frame::ReadingCopy)
Q_DECLARE_METATYPE(std::optional<gaon::Message>)

namespace {

// In the scores 오시 counts as 6 and 해시 as 11, each times 7, so these two hours add 42 and 77.
const QString kO = QStringLiteral("11시:31분-13시:30분 오시");
const QString kHae = QStringLiteral("21시:31분-23시:30분 해시");
const QString kF = QStringLiteral("여자");
const QString kM = QStringLiteral("남자");

// The defaults describe a solar date in a normal month. An empty hour and an empty sex add nothing
// to a score, so a row names only what it tests.
BirthEntries Birth(const QString& y, const QString& m, const QString& d, const QString& hour = QString(),
                   const QString& sex = QString(), const QString& calendar = kSolar,
                   const QString& leap = kNormalMonth) {
    BirthEntries b;
    b.year = y;
    b.month = m;
    b.day = d;
    b.hour = hour;
    b.sex = sex;
    b.calendarFlag = calendar;
    b.leapFlag = leap;
    return b;
}

// The worked example: the first person 1970-07-27 at 오시, the partner 1960-11-18 at 해시,
// both solar, a "남자" and a "여자", the reading date 2009-03-05.
CoupleEntries Example() {
    // With the sex counted, the first person scores 70x5 + 7x3 + 27 + 42 = 440 and the partner 60
    // + 11x3 + 18x5 + 77 + 9 = 269, together 709. The dating form leaves out the 9 and adds 43 for
    // the reading date: 440 + 260 + 43 = 743. Most page numbers expected below are remainders of
    // these sums.
    CoupleEntries e;
    e.person = Birth("1970", "07", "27", kO, kM);
    e.partner = Birth("1960", "11", "18", kHae, kF);
    e.target = {QStringLiteral("2009"), QStringLiteral("03"), QStringLiteral("05")};
    return e;
}

// The folder is the bare name "F", so the expected pages are plain strings such as
// "F/fdate049.htm" and the road is tested without any page on disk.
ReadingCopy Reading(const char16_t* title, qint16 count, const char16_t* code) {
    return {QString::fromUtf16(title), count, QString::fromUtf16(code), QStringLiteral("F")};
}

// This is the same day as the reading date in Example(), so a row that falls back to today must
// reach the same page as the row that types the date.
const QDate kToday(2009, 3, 5);

QByteArray Filled(int size, char c) { return QByteArray(size, c); }

// False when the file cannot be opened or takes fewer bytes than given, so a failed set-up stops
// the test before the rule under test is blamed.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as a marker text, which keeps it apart from an existing empty
// file; the rows with empty parts depend on that difference.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

// Each test with a _data slot runs once for every row of that slot. The scores, roads, blood pairs
// and header pictures are checked as plain values. The joining tests first lay out page files in a
// folder of their own from Fresh(), then call WriteJoinedPages and compare what is on disk
// afterwards.
class TestCoupleRules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    // The joined pages' parts are pages of the program folder.
    void init() { gaon::SetProgramFolder(dir.path()); }

    // FirstPersonScore weighs 5, 3, 1, 7 and PartnerScore 1, 3, 5, 7 (year mod 100, month,
    // day, hour); the compatibility form adds 9 for exactly "여자".
    void personScores_data() {
        QTest::addColumn<BirthEntries>("birth");
        QTest::addColumn<bool>("partner");
        QTest::addColumn<bool>("withSex");
        QTest::addColumn<qint64>("score");
        // 70x5 + 7x3 + 27x1 + 6x7 = 350 + 21 + 27 + 42 = 440; "남자" adds nothing even though the
        // sex is counted.
        QTest::newRow("example first person: 440") << Birth("1970", "07", "27", kO, kM) << false << true << 440LL;
        // 60x1 + 11x3 + 18x5 + 11x7 = 60 + 33 + 90 + 77 = 260. The entry says "여자", but without
        // the sex flag the 9 is left out; the next row has it.
        QTest::newRow("example partner, dating: 260") << Birth("1960", "11", "18", kHae, kF) << true << false << 260LL;
        QTest::newRow("example partner, 여자: 269") << Birth("1960", "11", "18", kHae, kF) << true << true << 269LL;
        QTest::newRow("first person 여자: 449") << Birth("1970", "07", "27", kO, kF) << false << true << 449LL;
        QTest::newRow("남자 adds nothing") << Birth("1960", "11", "18", kHae, kM) << true << true << 260LL;
        // The sex is compared as it stands, without trimming, unlike the hour text in a later row.
        QTest::newRow("여자 with a blank adds nothing")
            << Birth("1960", "11", "18", kHae, kF + u' ') << true << true << 260LL;
        // Year, month and day are run together and cut by position: "1970727" has seven
        // characters, so the month is the single 7 and the day 27, giving 350 + 21 + 27 = 398.
        QTest::newRow("split by position: 1970 7 27") << Birth("1970", "7", "27") << false << false << 398LL;
        // 5 + 1x3 + 1x5 = 13. The year counts by its last two digits, so the year 2000 in the next
        // row leaves just 3 + 5 = 8.
        QTest::newRow("yy of 2005 is 5") << Birth("2005", "01", "01") << true << false << 13LL;
        QTest::newRow("yy of 2000 is 0") << Birth("2000", "01", "01") << true << false << 8LL;
        QTest::newRow("자시 is 7 x 1") << Birth("2000", "01", "01", "00시:00분-01시:30분 자시") << true << false
                                       << 15LL;
        // 사시 is a known hour that still adds nothing, so the score stays at the 8 of the row
        // without an hour. The hours after it therefore count one lower than their place in the
        // list: 오시 is 6 and 해시 11.
        QTest::newRow("사시 keeps 0") << Birth("2000", "01", "01", "09시:31분-11시:30분 사시") << true << false << 8LL;
        // 12x7 = 84 on top of 8. This late hour has a value of its own and does not share the 1 of
        // 자시.
        QTest::newRow("야자시 is 7 x 12")
            << Birth("2000", "01", "01", "23시:31분-24시:00분 야자시") << true << false << 92LL;
        // A first person born 2000-01-01 scores 0x5 + 3 + 1 = 4, and an hour text that names no
        // known hour is not refused, it adds 0.
        QTest::newRow("unknown hour is 0") << Birth("2000", "01", "01", "생시모름 (unknown)") << false << false << 4LL;
        QTest::newRow("hour text trimmed") << Birth("2000", "01", "01", "  " + kO + ' ') << false << false << 46LL;
        // The lunar date is converted before it is weighed: 61 + 1x3 + 4x5 + 77 = 161. Even the
        // year changes, from 60 to 61.
        QTest::newRow("lunar partner 1960-11-18 is solar 1961-01-04")
            << Birth("1960", "11", "18", kHae, kF, kLunar) << true << false << 161LL;
        QTest::newRow("the leap flag changes nothing")
            << Birth("1960", "11", "18", kHae, kF, kLunar, kLeapMonth) << true << false << 161LL;
    }
    void personScores() {
        QFETCH(BirthEntries, birth);
        QFETCH(bool, partner);
        QFETCH(bool, withSex);
        QFETCH(qint64, score);
        const Score s = partner ? PartnerScore(birth, withSex) : FirstPersonScore(birth, withSex);
        // The refusal is compared first, so a refused birth date is reported as such and not as a
        // wrong number. The rows here all hold usable dates; refused ones are covered in
        // resultRoad_data.
        QCOMPARE(s.refusal, std::nullopt);
        QCOMPARE(s.value, score);
    }

    // From the entries to the page: the worked examples, today's date for an empty
    // reading-date year, the joined readings' pages, and the refusals that keep the window
    // open.
    void resultRoad_data() {
        QTest::addColumn<CoupleForm>("form");
        QTest::addColumn<ReadingCopy>("reading");
        QTest::addColumn<CoupleEntries>("entries");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("joined");  // a, b and c; empty for a single page
        QTest::addColumn<std::optional<Message>>("refusal");
        const auto dating = CoupleForm::Dating;
        const auto compat = CoupleForm::Compatibility;
        const ReadingCopy womensDate = Reading(u"여성전용운세_오늘의데이트운세", 60, u"datew0");
        const std::optional<Message> none;
        const QStringList single;

        // 743 mod 60 = 23. The page name is the reading's code followed by the index in three
        // digits, so "datew0" and 023 give datew0023.
        QTest::newRow("dating 743 -> 23")
            << dating << womensDate << Example() << 23LL << "F/datew0023.htm" << single << none;
        // The empty year alone decides: month 12 and day 99 are not looked at, otherwise this row
        // would be refused or reach another page.
        CoupleEntries todayOnly = Example();
        todayOnly.target = {QString(), QStringLiteral("12"), QStringLiteral("99")};
        QTest::newRow("empty year: today, whatever month and day say")
            << dating << womensDate << todayOnly << 23LL << "F/datew0023.htm" << single << none;
        // 743 mod 30 is 23 as well, so this row mainly shows the other code in the page name; the
        // row with 709 and 30 pages shows the smaller divisor, giving 19.
        QTest::newRow("princess: 30 pages") << dating << Reading(u"공주전용운세_공주의오늘데이트운세", 30, u"kdatew0")
                                            << Example() << 23LL << "F/kdatew0023.htm" << single << none;
        // The compatibility form takes 440 + 269 = 709 without the reading date, and 709 mod 60 =
        // 49.
        QTest::newRow("first date 709 -> 49") << compat << Reading(u"커플운세_첫데이트궁합", 60, u"fdate") << Example()
                                              << 49LL << "F/fdate049.htm" << single << none;
        QTest::newRow("first sex: 30 pages") << compat << Reading(u"커플운세_첫섹스만족도", 30, u"fsex") << Example()
                                             << 19LL << "F/fsex019.htm" << single << none;
        // Each part has its own index: the first person gives 440 mod 60 = 20, the partner 269 mod
        // 60 = 29 and their sum 709 mod 60 = 49. The page to show is temp1, not one of the three
        // parts.
        QTest::newRow("궁합 joins mwa020, mwb029, mwc049")
            << compat << Reading(u"커플운세_궁합", 60, u"mw") << Example() << 49LL << "F/temp1.htm"
            << QStringList{"F/mwa020.htm", "F/mwb029.htm", "F/mwc049.htm"} << none;
        QTest::newRow("속궁합 joins its own sets")
            << compat << Reading(u"커플운세_love궁합", 60, u"lovekh") << Example() << 49LL << "F/temp1.htm"
            << QStringList{"F/lovekha020.htm", "F/lovekhb029.htm", "F/lovekhc049.htm"} << none;
        // The partner scores 0 + 3 + 5 = 8. With 40 pages the first person gives 440 mod 40 = 0,
        // the partner 8 and the sum 448 mod 40 = 8. Parts b and c then carry the same number but
        // must still come from their own sets.
        CoupleEntries sameIndex = Example();
        sameIndex.partner = Birth("1900", "01", "01", {}, kM);  // 8: the pair's index equals the first's
        QTest::newRow("equal indexes, still sets a and c")
            << compat << Reading(u"커플운세_궁합", 40, u"mw") << sameIndex << 8LL << "F/temp1.htm"
            << QStringList{"F/mwa000.htm", "F/mwb008.htm", "F/mwc008.htm"} << none;

        // A refused road must leave index 0, an empty page path and no plan, so these rows differ
        // only in the entries, the page count and the expected message.
        auto refused = [&](const char* name, CoupleForm form, const CoupleEntries& e, const Message& why,
                           qint16 count = 60) {
            QTest::newRow(name) << form << Reading(u"커플운세_궁합", count, u"mw") << e << 0LL << QString() << single
                                << std::optional<Message>(why);
        };
        // The entries are rebuilt from Example() before each change, so every refused row has
        // exactly one wrong entry and its message can have no other cause.
        CoupleEntries e = Example();
        e.person.year = QStringLiteral("7000");
        refused("typed first year 7000", compat, e, BirthDateRefusal());
        e = Example();
        // Run together this is "1970075", seven characters again, so the single 0 becomes the
        // month and 75 the day.
        e.person = Birth("1970", "07", "5");  // month 0, day 75 by position
        refused("split by position: 1970 07 5 is no date", compat, e, BirthDateRefusal());
        e = Example();
        // The lunar date cannot be converted. The message must be the partner's own one, so that
        // the user knows which of the two dates to correct.
        e.partner = Birth("2044", "01", "01", {}, {}, kLunar);
        refused("lunar partner past the table", compat, e, PartnerBirthDateRefusal());
        e = Example();
        e.target.year = QStringLiteral("7000");
        refused("reading date 7000", dating, e, TargetDateRefusal(kToday));
        e = Example();
        // An empty day counts as a wrong date because the year is filled in; only an empty year
        // means today.
        e.target.day.clear();
        refused("reading date without a day", dating, e, TargetDateRefusal(kToday));
        // The index is a remainder by the page count, so a count of 0 has to be refused before the
        // division.
        refused("no page count", compat, Example(), NoPageCountRefusal(), 0);
    }
    void resultRoad() {
        QFETCH(CoupleForm, form);
        QFETCH(ReadingCopy, reading);
        QFETCH(CoupleEntries, entries);
        QFETCH(qint64, index);
        QFETCH(QString, page);
        QFETCH(QStringList, joined);
        QFETCH(std::optional<Message>, refusal);
        const CoupleOutcome out = CoupleResultRoad(form, reading, entries, kToday);
        QCOMPARE(out.refusal, refusal);
        QCOMPARE(out.index, index);
        QCOMPARE(out.pagePath, page);
        // A road without a plan is compared as an empty list, so a single-page reading that
        // wrongly joins pages fails here too.
        QCOMPARE(out.joined ? out.joined->sources : QStringList(), joined);
        // The three temporary pages lie in the reading's own folder, beside the parts.
        if (out.joined) QCOMPARE(*out.joined, (JoinedPlan{joined, "F/temp1.htm", "F/temp2.htm", "F/temp3.htm"}));
    }

    // temp1 is a, b and c with nothing between; temp2 and temp3 are b and c; a longer page
    // an earlier reading left leaves no trace.
    void joinedPagesByteForByte_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("oldTemp");
        // Part a is exactly 4096 bytes and part b one byte more, to catch a copy that loses or
        // repeats bytes at the edge of a block.
        QTest::newRow("one chunk and two") << 4096 << 4097 << 10 << 0;
        QTest::newRow("an empty part") << 0 << 5 << 4096 << 0;
        QTest::newRow("all empty") << 0 << 0 << 0 << 0;
        // The old pages are 20000 bytes long and the new temp1 only 3 + 4 + 5 = 12, so any old
        // content that was not cut off would show.
        QTest::newRow("over longer old temp pages") << 3 << 4 << 5 << 20000;
    }
    void joinedPagesByteForByte() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, oldTemp);
        const QString folder = Fresh();
        // The scores 440 and 269 with 60 pages choose parts 20, 29 and 49, as in the worked
        // example.
        const JoinedPlan plan = PlanJoinedPages(JoinedPageSets()[0], folder, 440, 269, 60);
        QVERIFY(Write(plan.sources[0], Filled(a, 'a')) && Write(plan.sources[1], Filled(b, 'b')) &&
                Write(plan.sources[2], Filled(c, 'c')));
        if (oldTemp)
            for (const QString& temp : {plan.temp1, plan.temp2, plan.temp3}) QVERIFY(Write(temp, Filled(oldTemp, 'x')));
        QCOMPARE(WriteJoinedPages(plan), std::nullopt);
        QCOMPARE(Read(plan.temp1), Filled(a, 'a') + Filled(b, 'b') + Filled(c, 'c'));
        QCOMPARE(Read(plan.temp2), Filled(b, 'b'));
        QCOMPARE(Read(plan.temp3), Filled(c, 'c'));
        // The part is still there with its content: joining copies the parts and does not move
        // them.
        QCOMPARE(Read(plan.sources[1]), Filled(b, 'b'));
    }

    // "궁합" and "속궁합" join their own sets in their own folders; one leaves the other's be.
    void joinedReadingsKeepToTheirFolders() {
        QStringList folders;
        QList<JoinedPlan> plans;
        // All parts of both sets are laid out before either plan is written, so a plan that
        // reached into the other folder would be noticed.
        for (const JoinedPageSet& set : JoinedPageSets()) {
            folders << Fresh();
            plans << PlanJoinedPages(set, folders.last(), 440, 269, 60);
            // Each part holds its own file name as content, so the joined text tells which parts
            // were taken and in what order.
            for (const QString& source : plans.last().sources)
                QVERIFY(Write(source, QFileInfo(source).fileName().toUtf8()));
        }
        for (const JoinedPlan& plan : plans) QCOMPARE(WriteJoinedPages(plan), std::nullopt);
        QCOMPARE(Read(plans[0].temp1), QByteArray("mwa020.htmmwb029.htmmwc049.htm"));
        QCOMPARE(Read(plans[1].temp1), QByteArray("lovekha020.htmlovekhb029.htmlovekhc049.htm"));
        QCOMPARE(QFileInfo(plans[0].temp1).dir(), QDir(folders[0]));
    }

    // A missing part is found before anything is written: one "Error" naming the page, and
    // the page an earlier reading joined stays whole.
    void missingPartWritesNothing() {
        const QString folder = Fresh();
        const JoinedPlan plan = PlanJoinedPages(JoinedPageSets()[1], folder, 440, 269, 60);
        // Parts a and c exist and only b is left out, so the error must name sources[1].
        QVERIFY(Write(plan.sources[0], "a") && Write(plan.sources[2], "c"));
        QVERIFY(Write(plan.temp1, "earlier"));
        const std::optional<Message> error = WriteJoinedPages(plan);
        QCOMPARE(error, std::optional<Message>(MissingPartialPageError(plan.sources[1])));
        QCOMPARE(error->title, QStringLiteral("Error"));
        QVERIFY(error->prompt.contains(QStringLiteral("lovekhb029.htm")));
        QCOMPARE(Read(plan.temp1), QByteArray("earlier"));
        // Part c was there to be copied, so an absent temp3 shows that all the parts are checked
        // before the first page is written.
        QVERIFY(!QFile::exists(plan.temp2) && !QFile::exists(plan.temp3));
    }

    // A temporary page that cannot be written is named, and the shown page is not touched.
    void unwritableTempPageIsNamed() {
        const QString folder = Fresh();
        const JoinedPlan plan = PlanJoinedPages(JoinedPageSets()[0], folder, 1, 2, 60);
        for (const QString& source : plan.sources) QVERIFY(Write(source, "part"));
        // A folder with the page's name makes it impossible to put a file there, and unlike file
        // permissions this works for any user the tests run as.
        QVERIFY(QDir(folder).mkdir(QStringLiteral("temp3.htm")));  // in the way of the copy
        QCOMPARE(WriteJoinedPages(plan), std::optional<Message>(UnwritablePageError(plan.temp3)));
        // temp1 is written last, after temp2 and temp3, so a failure at temp3 leaves the page the
        // viewer shows as it was; here it did not exist.
        QVERIFY(!QFile::exists(plan.temp1));
    }

    // A part that the reading rule refuses is found before anything is written: one "Error"
    // with the reason and the page, and the pages an earlier reading made stay whole. The
    // guard fails the suite if a pipe is waited on.
    void refusedPartWritesNothing_data() {
        // The kind selects what is put in the place of part b, and the second column is the piece
        // of the message that gives the reason. A pipe and a folder share one reason, as neither
        // is a regular file.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("a pipe") << "fifo"
                                << "일반 파일이 아니어서";
        QTest::newRow("a folder") << "folder"
                                  << "일반 파일이 아니어서";
        QTest::newRow("over the limit") << "large"
                                        << "너무 큽니다";
        QTest::newRow("a second name of another file") << "hard link"
                                                       << "하드 링크여서";
        QTest::newRow("a link to the user file") << "link"
                                                 << "프로그램 폴더의 페이지 파일이 아닙니다";
        // The two link rows share their message for different reasons: the first target lies
        // inside the program folder but is no page, while this one is named like a page but lies
        // outside.
        QTest::newRow("a link to a page outside the program folder") << "outside"
                                                                     << "프로그램 폴더의 페이지 파일이 아닙니다";
    }
    void refusedPartWritesNothing() {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        const QString folder = Fresh();
        const JoinedPlan plan = PlanJoinedPages(JoinedPageSets()[0], folder, 440, 269, 60);
        // Parts a and c are ordinary pages, so only the thing standing in for b can cause the
        // refusal.
        QVERIFY(Write(plan.sources[0], "a") && Write(plan.sources[2], "c"));
        if (kind == u"fifo") QVERIFY(gaontest::MakeFifo(plan.sources[1]));
        if (kind == u"folder") QVERIFY(QDir().mkpath(plan.sources[1]));
        // One byte over the limit is enough to be refused.
        if (kind == u"large") QVERIFY(Write(plan.sources[1], Filled(int(kMaxJoinedPartBytes) + 1, 'b')));
        if (kind == u"hard link") {
            // The file lies in the page folder itself, so its location gives no reason to refuse
            // it; what counts is that part b is a second name for the same file.
            const QString user = folder + QStringLiteral("/user.txt");
            QVERIFY(Write(user, "the user's birth data"));
            // Some file systems have no hard links, and there the row is skipped instead of
            // failed, since the case cannot be set up.
            if (::link(QFile::encodeName(user).constData(), QFile::encodeName(plan.sources[1]).constData()) != 0)
                QSKIP("The temporary folder allows no hard links.");
        }
        if (kind == u"link") {
            const QString user = folder + QStringLiteral("/user.txt");
            QVERIFY(Write(user, "the user's birth data"));
            QVERIFY(QFile::link(user, plan.sources[1]));
        }
        // Declared outside the if because the folder is deleted together with this object. The
        // link's target must still exist when the pages are written, or the part would be refused
        // as absent instead of as a page from elsewhere.
        QTemporaryDir elsewhere;
        if (kind == u"outside") {
            QVERIFY(Write(elsewhere.filePath(QStringLiteral("page.htm")), "b"));
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("page.htm")), plan.sources[1]));
        }
        // All three temporary pages get a known content, so that a write to any one of them before
        // the refusal would show at the end.
        for (const QString& temp : {plan.temp1, plan.temp2, plan.temp3}) QVERIFY(Write(temp, "earlier"));
        std::optional<Message> error;
        {
            // Opening a pipe for reading blocks while nobody writes to it, so the part's type has
            // to be found out without waiting. The guard has its own block and covers just this
            // call.
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "reading a pipe as a partial page");
            error = WriteJoinedPages(plan);
        }
        QVERIFY(error.has_value());
        QCOMPARE(error->title, QStringLiteral("Error"));
        QCOMPARE(error->icon, gaon::MsgIcon::Critical);
        // The message must hold both the reason and the file name, since the user needs the two
        // together to find the page at fault.
        QVERIFY2(error->prompt.contains(says) && error->prompt.contains(QStringLiteral("mwb029.htm")),
                 qPrintable(error->prompt));
        for (const QString& temp : {plan.temp1, plan.temp2, plan.temp3}) QCOMPARE(Read(temp), QByteArray("earlier"));
    }

    // A disk that fills up while the pages are written (the write seam over the page folder):
    // the page that does not fit is named, it and every page after it stay as the earlier
    // reading left them, the pages before it are whole, and no piece of a page is left.
    void aFullDiskKeepsTheEarlierPages_data() {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<int>("failing");  // 1, 2 or 3: the temporary page that does not fit
        // b holds 300 bytes, c 500, so temp2 needs 300, temp3 500 and temp1 900.
        QTest::newRow("no room") << qint64(0) << 2;
        // One byte short of the 300 that temp2 needs, so the very first page fails and all three
        // keep their earlier content.
        QTest::newRow("room for part of temp2") << qint64(299) << 2;
        // temp2 takes 300 and leaves 250 of the 500 bytes temp3 needs.
        QTest::newRow("room for temp2 and part of temp3") << qint64(300 + 250) << 3;
        // temp2 and temp3 fit and leave 899 bytes, one less than the 100 + 300 + 500 of temp1.
        QTest::newRow("room short of temp1 by a byte") << qint64(300 + 500 + 899) << 1;
        // 1700 bytes are just enough for the three pages, so 0 stands for no failing page and no
        // error is expected.
        QTest::newRow("room to the byte") << qint64(300 + 500 + 900) << 0;
    }
    void aFullDiskKeepsTheEarlierPages() {
        QFETCH(qint64, room);
        QFETCH(int, failing);
        const QString folder = Fresh();
        const JoinedPlan plan = PlanJoinedPages(JoinedPageSets()[1], folder, 440, 269, 60);
        QVERIFY(Write(plan.sources[0], Filled(100, 'a')) && Write(plan.sources[1], Filled(300, 'b')) &&
                Write(plan.sources[2], Filled(500, 'c')));
        const QStringList temps{plan.temp1, plan.temp2, plan.temp3};
        // Each old page carries its own name, so a page left in the place of another would not
        // pass as untouched.
        for (const QString& temp : temps) QVERIFY(Write(temp, "earlier " + QFileInfo(temp).fileName().toUtf8()));
        std::optional<Message> error;
        {
            // The room is limited only after the parts and old pages have been laid out, so those
            // do not use it up, and the block ends the limit before the results are read.
            gaontest::DiskRoom disk(room, folder);
            error = WriteJoinedPages(plan);
        }
        // failing counts from 1 while the list counts from 0.
        QCOMPARE(error, failing ? std::optional<Message>(UnwritablePageError(temps[failing - 1])) : std::nullopt);
        // Listed as temp1, temp2, temp3, the same order as temps, so one index serves both.
        const QByteArray fresh[] = {Filled(100, 'a') + Filled(300, 'b') + Filled(500, 'c'), Filled(300, 'b'),
                                    Filled(500, 'c')};
        // Written in the order temp2, temp3, temp1: those before the failing one are new.
        const int order[] = {2, 3, 1};
        bool before = true;
        for (const int t : order) {
            // Once false, the flag stays false for the rest of the loop, so the failing page and
            // those after it are expected to be old. With failing 3, temp2 is new while temp3 and
            // temp1 keep their earlier text; with 0 the flag is not cleared and all three are new.
            if (t == failing) before = false;
            QCOMPARE(Read(temps[t - 1]),
                     before ? fresh[t - 1] : "earlier " + QFileInfo(temps[t - 1]).fileName().toUtf8());
        }
        // Hidden files are counted too, so a half-written work file whose name begins with a dot
        // would also be noticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 6);  // three parts, three pages
    }

    void bloodPairs_data() {
        QTest::addColumn<QString>("man");
        QTest::addColumn<QString>("woman");
        QTest::addColumn<QString>("page");  // empty: refused
        // The letters stand in the order of BloodTypeItems(): A, B, O, AB. A change of order there
        // must be repeated here, as both are read with the same index.
        const QStringList letters{"a", "b", "o", "ab"};
        for (int m = 0; m < 4; ++m)
            for (int w = 0; w < 4; ++w) {
                // The man's letter comes first, so "b-ab" and "ab-b" are different pages and all
                // 16 pairs are tested.
                const QString page = QStringLiteral("bloodkh-%1-%2.htm").arg(letters[m], letters[w]);
                QTest::newRow(qPrintable(page)) << BloodTypeItems()[m] << BloodTypeItems()[w] << page;
            }
        // The lists start at B for the man and AB for the woman, and these shown texts must
        // already be valid choices.
        QTest::newRow("untouched lists") << kManBloodTypeShown << kWomanBloodTypeShown << "bloodkh-b-ab.htm";
        // Only the exact item text with its blank is known. This and the next rows spoil one of
        // the two entries at a time, by a lost blank, lower case, no text or a blank at the end,
        // and nothing is trimmed or corrected.
        QTest::newRow("no blank") << "A형"
                                  << "A 형"
                                  << "";
        QTest::newRow("lower case") << "A 형"
                                    << "a 형"
                                    << "";
        QTest::newRow("empty") << ""
                               << "O 형"
                               << "";
        QTest::newRow("surrounding blank") << "AB 형 "
                                           << "O 형"
                                           << "";
    }
    void bloodPairs() {
        QFETCH(QString, man);
        QFETCH(QString, woman);
        QFETCH(QString, page);
        // Only the path text is checked, so the folder need not exist. init() runs before each row
        // and test and sets the real temporary folder again, which the joining tests rely on.
        gaon::SetProgramFolder(QStringLiteral("/prog"));
        const BloodPairChoice choice = ChooseBloodPairPage(man, woman);
        // An empty page column marks a refused pair, which must leave the path empty as well as
        // give the message.
        if (page.isEmpty()) {
            QCOMPARE(choice.refusal, std::optional<Message>(UnknownBloodTypeRefusal()));
            QVERIFY(choice.pagePath.isEmpty());
        } else {
            QCOMPARE(choice.refusal, std::nullopt);
            QCOMPARE(choice.pagePath, QStringLiteral("/prog/데이타/퓨전운세/blood_blood/htm/") + page);
        }
    }

    // The dating header follows the title's first two characters, and the two burning-match
    // titles have their own picture (a later rule wins); compatibility names it after the title.
    void headerPictures_data() {
        // The flag chooses between the two header functions in headerPictures(), so one title can
        // appear for both: "커플운세_궁합" has no dating picture but does have a compatibility picture.
        QTest::addColumn<bool>("dating");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("picture");
        QTest::newRow("princess") << true << "공주전용운세_공주의오늘데이트운세"
                                  << "공주_데이트.gif";
        QTest::newRow("prince") << true << "왕자전용운세_왕자의오늘데이트운세"
                                << "왕자_데이트.gif";
        QTest::newRow("women") << true << "여성전용운세_오늘의데이트운세"
                               << "여성_데이트.gif";
        QTest::newRow("men") << true << "남성전용운세_오늘의데이트운세"
                             << "남성_데이트.gif";
        // This title also begins with 여성, so the rule on the first two characters alone would give
        // the picture of the row for women; the full title must override it.
        QTest::newRow("women's burning match") << true << "여성전용운세_오늘불타는섹스궁합"
                                               << "여성운세_오늘섹스감도.gif";
        QTest::newRow("men's burning match") << true << "남성전용운세_오늘불타는섹스궁합"
                                             << "남성운세_오늘섹스감도.gif";
        // The title begins with 커플, which no dating rule knows, so the answer is an empty name and
        // not a guessed file.
        QTest::newRow("other title: own picture") << true << "커플운세_궁합"
                                                  << "";
        QTest::newRow("궁합") << false << "커플운세_궁합"
                              << "커플운세_궁합.gif";
        QTest::newRow("속궁합") << false << "커플운세_love궁합"
                                << "커플운세_love궁합.gif";
        QTest::newRow("first date") << false << "커플운세_첫데이트궁합"
                                    << "커플운세_첫데이트궁합.gif";
        QTest::newRow("first sex") << false << "커플운세_첫섹스만족도"
                                   << "커플운세_첫섹스만족도.gif";
    }
    void headerPictures() {
        QFETCH(bool, dating);
        QFETCH(QString, title);
        QFETCH(QString, picture);
        QCOMPARE(dating ? DatingHeaderPicture(title) : CompatibilityHeaderPicture(title), picture);
    }

    // The registered person's row fills the first person (the last of several such rows
    // wins) and the partner's sex turns opposite; no such row leaves the defaults.
    void firstPerson_data() {
        using gaon::persons::PersonRecord;
        QTest::addColumn<QList<PersonRecord>>("rows");
        QTest::addColumn<QString>("registered");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("shown");  // name, y, m, d, calendar, leap, hour, sex, partner's sex
        // The birth date is one text of eight digits, which has to be split into year, month and
        // day: 19850304 becomes 1985, 03 and 04. The hour texts are the same ones the score rules
        // read.
        const PersonRecord kim{"", "김하늘", "남자", "19850304", "양력", "윤달", kHae, "O 형"};
        const PersonRecord lee{"", "이별", "여자", "19901231", "음력", "평달", kO, "A 형"};
        // A second row under the same name, with another date and with sex and calendar left
        // empty, so the result shows both which row won and how empty fields are read.
        PersonRecord later = kim;
        later.생년월일 = QStringLiteral("19860405");
        later.성별 = QString();
        later.양음력 = QString();
        // The same values as in defaultsAndOppositeSexes(): without a match the entries must stay
        // exactly as DefaultCoupleEntries made them.
        const QStringList defaults{"", "1970", "07", "27", "음력", "평달", "09시:31분-11시:30분 사시", kM, kF};
        QTest::newRow("남자") << QList{lee, kim} << "김하늘" << true
                              << QStringList{"김하늘", "1985", "03", "04", "양력", "윤달", kHae, kM, kF};
        QTest::newRow("여자") << QList{lee, kim} << "이별" << true
                              << QStringList{"이별", "1990", "12", "31", "음력", "평달", kO, kF, kM};
        // The sex is empty and reads as 여자, so the partner turns to 남자. The fields that later
        // shares with kim, such as the leap flag and the hour, come through unchanged.
        QTest::newRow("last row wins; empty fields read as 양력 and 여자")
            << QList{kim, lee, later} << "김하늘" << true
            << QStringList{"김하늘", "1986", "04", "05", "양력", "윤달", kHae, kF, kM};
        QTest::newRow("nobody of that name") << QList{kim, lee} << "박" << false << defaults;
        // The row's name and the registered name are both empty and thus equal, yet a program
        // without a registered person must not pick up a nameless row.
        QTest::newRow("empty registered name never matches")
            << QList{PersonRecord{"", "", "여자", "20000101", "양력", "평달", kO, ""}} << "" << false << defaults;
        QTest::newRow("no rows") << QList<PersonRecord>() << "김하늘" << false << defaults;
    }
    void firstPerson() {
        QFETCH(QList<gaon::persons::PersonRecord>, rows);
        QFETCH(QString, registered);
        QFETCH(bool, found);
        QFETCH(QStringList, shown);
        CoupleEntries e = DefaultCoupleEntries(kToday);
        // LoadFirstPerson fills the entries in place and returns whether it found a row, so both
        // the answer and the changed entries are compared.
        QCOMPARE(LoadFirstPerson(e, rows, registered), found);
        const BirthEntries& p = e.person;
        const QString partnerSex = e.partner.sex;
        // The inner parentheses keep the commas of the list from being read as further macro
        // arguments.
        QCOMPARE((QStringList{e.name, p.year, p.month, p.day, p.calendarFlag, p.leapFlag, p.hour, p.sex, partnerSex}),
                 shown);
    }

    void defaultsAndOppositeSexes() {
        // A day other than kToday, so the reading date must come from the argument; month and day
        // are filled to two digits, 01 and 09.
        const CoupleEntries e = DefaultCoupleEntries(QDate(2031, 1, 9));
        QCOMPARE(e.partner, Birth("1960", "11", "18", "09시:31분-11시:30분 사시", kF, kLunar));
        QCOMPARE(e.person, Birth("1970", "07", "27", "09시:31분-11시:30분 사시", kM, kLunar));
        QCOMPARE(e.target, (TargetDateEntries{"2031", "01", "09"}));
        QCOMPARE(OppositeSex(kM), kF);
        QCOMPARE(OppositeSex(kF), kM);
        // A text that is not exactly one of the two sexes has no opposite, and the caller gets no
        // value instead of a default.
        QCOMPARE(OppositeSex(kF + u' '), std::nullopt);
    }

private:
    // A new empty page folder.
    QString Fresh() {
        // The counter gives each call a folder of its own, so pages left by one row cannot affect
        // the next although all share dir.
        const QString folder = dir.filePath(QString::number(++folders));
        QDir().mkpath(folder);
        return folder;
    }

    // init() makes this the program folder, so the folders from Fresh() lie inside it and their
    // parts count as its pages. It is removed with its contents when the test object ends.
    QTemporaryDir dir;
    int folders = 0;
};

// The class with Q_OBJECT is defined in a source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestCoupleRules)
#include "tst_couple_rules.moc"
