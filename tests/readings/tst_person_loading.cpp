// The lists and defaults of the input windows and the person they load: the user file's
// lines (missing, empty, eleven, more than twelve), the user-file fill, and the database
// rows of the registered name.
#include "persons/person_database.h"
#include "persons/person_record.h"
#include "persons/user_file.h"
#include "platform/cp949.h"
#include "platform/text_file.h"
#include "readings/input_lists.h"
#include "readings/person_loading.h"
#include "test_support.h"

#include <QFile>
#include <QtTest>

using namespace gaon::readings;
using gaon::persons::PersonRecord;

// QTest columns carry their values as metatypes, so the types used in the tables below are
// declared here, outside any namespace as the macro requires.
Q_DECLARE_METATYPE(gaon::readings::InputEntries)
Q_DECLARE_METATYPE(QList<gaon::persons::PersonRecord>)

namespace {

// kSa is also the default hour, so an hour that was left alone shows as kSa, while kIn can only
// have come from a row.
const QString kSa = QStringLiteral("09시:31분-11시:30분 사시");
const QString kIn = QStringLiteral("03시:31분-05시:30분 인시");

// The arguments are not in member order: sex comes fourth here but third in the record. The values
// are all texts, so a swap would still compile and show only as failed comparisons.
PersonRecord Row(const QString& name, const QString& born, const QString& calendar, const QString& sex,
                 const QString& monthKind, const QString& hour) {
    return {QString(), name, sex, born, calendar, monthKind, hour, QStringLiteral("A 형")};
}

// The date is fixed, so the target date is 2010-03-05 on whatever day the tests run.
InputEntries Defaults() { return DefaultEntries(QDate(2010, 3, 5)); }

}  // namespace

class TestPersonLoading : public QObject {
    Q_OBJECT
private slots:
    // The defaults are positions in the lists, so a list and its index have to change together.
    // The years run downwards with both ends included: 2020 - 1900 + 1 = 121 items.
    void listsAndDefaults() {
        const QStringList years = BirthYearItems();
        QCOMPARE(years.size(), 121);
        QCOMPARE(years.first(), QStringLiteral("2020"));
        QCOMPARE(years[kDefaultBirthYearIndex], QStringLiteral("1970"));
        QCOMPARE(years.last(), QStringLiteral("1900"));
        QCOMPARE(TargetYearItems(), (QStringList{"2008", "2009", "2010", "2011", "2012", "2013", "2014", "2015", "2016",
                                                 "2017", "2018", "2019", "2020"}));
        QCOMPARE(MonthItems()[kDefaultBirthMonthIndex], QStringLiteral("07"));
        QCOMPARE(DayItems()[kDefaultBirthDayIndex], QStringLiteral("27"));
        QCOMPARE(DayItems().size(), 31);

        const InputEntries e = Defaults();
        QCOMPARE(e.name, QString());
        QCOMPARE(e.person, (BirthEntries{"1970", "07", "27", kSa, kMale, kLunar, kNormalMonth}));
        QCOMPARE(e.weekChoice, kThisWeek);
        QCOMPARE(e.target, (TargetDateEntries{"2010", "03", "05"}));
        // Set as text: a year after the list and December show as they are.
        QCOMPARE(DefaultEntries(QDate(2031, 12, 9)).target, (TargetDateEntries{"2031", "12", "09"}));
    }

    // The lines column holds just the lines that are to come back; the test takes the remaining
    // slots as empty. Missing and unreadable are separate outcomes, and neither leaves a line
    // behind.
    void userFileReader_data() {
        QTest::addColumn<QByteArray>("bytes");  // "missing": no file; "fifo": a named pipe
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QStringList>("lines");
        const QStringList eleven{"김하늘", "1990", "03", "15", "05시:31분-07시:30분 묘시", "여자", "양력", "평달", "2024", "1", "2"};
        // Wrapped in QByteArray because a bare literal would stream as a QString and not fit the
        // column. The word is a mark for the test, not file content.
        QTest::newRow("missing") << QByteArray("missing") << true << false << QStringList();
        QTest::newRow("empty: no line, no notice") << QByteArray() << false << false << QStringList();
        QTest::newRow("eleven lines") << Cp949Lines(eleven) << false << false << eleven;
        QTest::newRow("fourteen lines: twelve kept") << Cp949Lines(eleven + QStringList{"12번째", "13번째", "14번째"})
                                                     << false << false << eleven + QStringList{"12번째"};
        QTest::newRow("a trailing blank stays") << Cp949Lines({"김하늘 "}) << false << false << QStringList{"김하늘 "};
        // A file that is there but cannot be read is no missing file.
        QTest::newRow("a named pipe") << QByteArray("fifo") << false << true << QStringList();
        // The limit counts bytes without the line end: a line of exactly this length plus CR LF
        // passes, one more character does not.
        const QByteArray longest(gaon::persons::kMaxUserFileLineBytes, '1');
        QTest::newRow("a line at its limit")
            << ("a\r\n" + longest + "\r\n") << false << false << QStringList{"a", QString::fromLatin1(longest)};
        // One line that is too long makes the whole file unreadable: the good first line "a" is
        // not given back either.
        QTest::newRow("a line past its limit") << ("a\r\n" + longest + "1\r\n") << false << true << QStringList();
        // Nothing after the twelfth line counts, so an overlong thirteenth is neither kept nor a
        // reason to refuse the file.
        QTest::newRow("a line past its limit after twelve")
            << (Cp949Lines(eleven + QStringList{"12"}) + longest + "1") << false << false << eleven + QStringList{"12"};
    }
    void userFileReader() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, missing);
        QFETCH(bool, unreadable);
        QFETCH(QStringList, lines);
        const QString path = folder.file(QStringLiteral("데이타/운세화일/user.txt"));
        // The rows share one folder. A file left by a row that failed before its own cleanup would
        // otherwise still be there for the "missing" row.
        QFile::remove(path);
        if (bytes == "fifo")
            QVERIFY(gaontest::MakeFifo(path));
        else if (bytes != "missing")
            QVERIFY(gaon::TextFile::WriteBytes(path, bytes));
        // Opening a pipe for reading can block for good when nobody writes to it, so the guard has
        // to stand before the call.
        gaontest::HangGuard guard(gaontest::kHangLimitMs, "reading a pipe as the user file");
        const UserFileContents read = UserFileReader(path);
        QCOMPARE(read.missing, missing);
        QCOMPARE(read.unreadable.has_value(), unreadable);
        QCOMPARE(read.usable(), !missing && !unreadable);
        if (unreadable) {
            QCOMPARE(read.unreadable->title, QStringLiteral("[경고] 사용자 파일 에러"));
            QCOMPARE(UserFileNotice(read), *read.unreadable);
        }
        // The number of slots is the same for every outcome, missing and unreadable included, so a
        // line can be indexed without asking for the size first.
        QCOMPARE(read.lines.size(), kUserLineSlots);
        // value(i) gives an empty text past the end of the expected list, which is what an
        // unfilled slot must hold.
        for (int i = 0; i < kUserLineSlots; ++i) QCOMPARE(read.lines[i], lines.value(i));
        QCOMPARE(read.registeredName, lines.value(0));
        QFile::remove(path);
    }

    void fillFromUserFile_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("setsSex");
        QTest::addColumn<InputEntries>("expected");
        InputEntries person = Defaults();
        person.name = QStringLiteral("김하늘");
        person.person = {"1990", "3", "15", kSa, kMale, kSolar, kLeapMonth};
        QTest::newRow("eleven lines, with sex list")
            << QStringList{"김하늘", "1990", "3", "15", "묘시", "남자", "양력", "윤달", "2024", "1", "2"} << true << person;
        InputEntries noSexList = person;
        noSexList.person.sex = kMale;  // the default stays: the window has no sex list
        QTest::newRow("without a sex list, 여자 in the file")
            << QStringList{"김하늘", "1990", "3", "15", "묘시", "여자", "양력", "윤달"} << false << noSexList;
        // Empty lines are written over the defaults, not skipped: 1970, 07 and 27 become three
        // empty texts. Sex, calendar and month kind fall to their second choice when the text is
        // not the first one.
        InputEntries empty = Defaults();
        empty.person = {"", "", "", kSa, kFemale, kSolar, kLeapMonth};
        QTest::newRow("no lines: empty, 여자, solar, 윤달") << QStringList(kUserLineSlots, QString()) << true << empty;
        // The blank before 남자 makes it a different text, since the fill does not trim, and so the
        // sex becomes 여자.
        InputEntries lunar = Defaults();
        lunar.name = QStringLiteral("박서연");
        lunar.person = {"1970", "07", "27", kSa, kFemale, kLunar, kNormalMonth};
        QTest::newRow("anything but 남자 is 여자")
            << QStringList{"박서연", "1970", "07", "27", "", " 남자", "음력", "평달"} << true << lunar;
    }
    void fillFromUserFile() {
        QFETCH(QStringList, lines);
        QFETCH(bool, setsSex);
        QFETCH(InputEntries, expected);
        // Starting from the defaults lets one comparison cover both the fields that must change
        // and those that must stay.
        InputEntries e = Defaults();
        FillFromUserFile(e, lines, lines.value(0), setsSex);
        QCOMPARE(e, expected);
    }

    void personDbReader_data() {
        QTest::addColumn<QList<PersonRecord>>("rows");
        QTest::addColumn<QString>("name");
        QTest::addColumn<InputEntries>("expected");
        // The birth date is one text cut by position: "19700727" gives 1970, 07 and 27.
        const PersonRecord example = Row("박서연", "19700727", "음력", "여자", "평달", kIn);
        InputEntries shown = Defaults();
        shown.name = QStringLiteral("박서연");
        shown.person = {"1970", "07", "27", kIn, kFemale, kLunar, kNormalMonth};
        QTest::newRow("the example row") << QList<PersonRecord>{example} << "박서연" << shown;

        // The search does not end at the first match: the later 박서연 row replaces the values of the
        // earlier one. An empty calendar reads as solar, 여 as 여자 and "윤달?" as 윤달, while the hour
        // is taken as it is, in the list or not.
        InputEntries last = Defaults();
        last.name = QStringLiteral("박서연");
        last.person = {"1985", "12", "01", "새벽 (모름)", kFemale, kSolar, kLeapMonth};
        QTest::newRow("of two rows the later wins; other values read as the second choice")
            << QList<PersonRecord>{example, Row("이준호", "19990101", "음력", "남자", "평달", kSa),
                                   Row("박서연", "19851201", "", "여", "윤달?", "새벽 (모름)")}
            << "박서연" << last;
        QTest::newRow("a trailing blank finds no row") << QList<PersonRecord>{example} << "박서연 " << Defaults();
        // This row differs from the defaults in each birth field, so a value taken from it would
        // show.
        QTest::newRow("an empty name never matches")
            << QList<PersonRecord>{Row("", "20000101", "양력", "여자", "윤달", kIn)} << "" << Defaults();
        // "19687" has five characters: four for the year, the "7" that is left for the month and
        // nothing for the day. No zero is put in front.
        InputEntries shortDate = Defaults();
        shortDate.name = QStringLiteral("최민수");
        shortDate.person = {"1968", "7", "", kSa, kMale, kSolar, kNormalMonth};
        QTest::newRow("a short date gives shorter parts")
            << QList<PersonRecord>{Row("최민수", "19687", "양력", "남자", "평달", kSa)} << "최민수" << shortDate;
    }
    void personDbReader() {
        QFETCH(QList<PersonRecord>, rows);
        QFETCH(QString, name);
        QFETCH(InputEntries, expected);
        InputEntries e = Defaults();
        PersonDbReader(e, rows, name);
        QCOMPARE(e, expected);
    }

    // The expected values are those of 최민수 in the sample data and have to change together with
    // that row.
    void openPersonDatabaseReadsTheSampleRows() {
        InputEntries e = Defaults();
        QVERIFY(OpenPersonDatabase(e, QStringLiteral("최민수")));
        QCOMPARE(e.name, QStringLiteral("최민수"));
        QCOMPARE(e.person, (BirthEntries{"1968", "07", "12", "11시:31분-13시:30분 오시", kMale, kLunar, kLeapMonth}));
    }

private:
    // Each line, the last included, ends in CR LF. The encoder's result is dereferenced directly,
    // so pass only texts that CP949 can hold.
    static QByteArray Cp949Lines(const QStringList& lines) {
        QByteArray bytes;
        for (const QString& line : lines) bytes += *gaon::Cp949::Encode(line) + "\r\n";
        return bytes;
    }

    // One folder serves all the test functions and their rows, so a file left in it is seen by the
    // next one.
    gaontest::SampleFolder folder;
};

// No application object is made, so the functions tested here have to work without one.
QTEST_APPLESS_MAIN(TestPersonLoading)
#include "tst_person_loading.moc"
