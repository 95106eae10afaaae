// The user file (eleven lines per person, code page 949, CR LF) from the database and from
// the registry, and the rules by which the registry's entries become stored persons.
#include "persons/person_database.h"
#include "persons/person_entry.h"
#include "persons/person_schema.h"
#include "persons/user_file.h"

#include "person_fixture.h"

#include "platform/clock.h"
#include "platform/cp949.h"
#include "platform/paths.h"
#include "platform/sqlite_db.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace gaon::persons;

// Checks the ways lines get into the user file: exporting the database rows marked as current,
// saving a registry entry, and writing raw lines. Expected lines are turned into bytes here and
// compared with the whole file on disk, so order, encoding and line ends all count. Where an
// operation must fail, a small known file is written first and has to come through byte for byte.
// The remaining tests need no file: they check the date lines, the rules that accept or refuse an
// entry, and the step from entry to stored record. All of it runs in a temporary program folder
// under a fixed date.
Q_DECLARE_METATYPE(gaon::persons::PersonEntry)

namespace {

// An empty list gives empty bytes, which is how a file without persons is expected to look. The
// encoder's result is dereferenced unchecked, so expected lines must be ones code page 949 can
// hold.
QByteArray Bytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += *gaon::Cp949::Encode(line) + "\r\n";
    return bytes;
}

// A file that cannot be opened gives the text <missing>, so a comparison with empty bytes passes
// only when the file really exists and is empty.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Only the mark, the name and the birth date (yyyyMMdd) vary. The other fields are fixed, and the
// expected lines of the export test repeat them; a change here must be made there too.
PersonRecord Row(const QString& id, const QString& name, const QString& born) {
    return {id, name, QStringLiteral("여자"), born, QStringLiteral("양력"), QStringLiteral("윤달"), BirthHourList()[2],
            QStringLiteral("B 형")};
}

// The registry as it opens on an empty table.
PersonEntry DefaultEntry() {
    // Year, month and day carry their list suffixes, which the file drops. The calendar comes
    // before the sex here, while the file writes the sex first, so expected lines cannot be copied
    // over in this order.
    return {QStringLiteral("unknown"), QStringLiteral("1970년"), QStringLiteral("07월"), QStringLiteral("27일"),
            QStringLiteral("음력"), QStringLiteral("남자"), QStringLiteral("평달"), BirthHourList()[5],
            QStringLiteral("AB 형")};
}

}  // namespace

// One temporary folder serves the whole run, so the database and the user file a test leaves
// behind are still there for the next one. A test that depends on their content or absence must
// therefore write or remove them itself.
class TestUserFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // The two lines must stay in step with kOld below. A failed QVERIFY returns from this helper
    // only: the test is marked as failed, but its caller runs on.
    void WriteOldFile() { QVERIFY(WriteUserFile({QStringLiteral("old"), QStringLiteral("file")}).ok()); }
    const QByteArray kOld = QByteArray("old\r\nfile\r\n");

private slots:
    void init() {
        gaon::SetProgramFolder(dir_.path());
        QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("데이타/운세화일"))));
        gaon::SetTodayForTests(QDate(2024, 3, 5));
    }
    void cleanup() { gaon::SetTodayForTests(QDate()); }

    void exportWritesTheMarkedRows_data() {
        QTest::addColumn<QList<PersonRecord>>("rows");
        QTest::addColumn<QStringList>("lines");
        const QString M = CurrentUserMark;
        const QStringList kim{QStringLiteral("김하늘"), "1990", "07", "07", BirthHourList()[2], QStringLiteral("여자"),
                              QStringLiteral("양력"), QStringLiteral("윤달"), "2024", "3", "5"};
        QStringList lee = kim;
        lee[0] = QStringLiteral("이별");
        lee[1] = "2001";
        lee[2] = "12";
        lee[3] = "31";
        QTest::newRow("no marked row: empty file")
            << QList<PersonRecord>{Row("", QStringLiteral("김하늘"), "19900707")} << QStringList{};
        QTest::newRow("one marked row: eleven lines")
            << QList<PersonRecord>{Row("", QStringLiteral("이별"), "20011231"), Row(M, QStringLiteral("김하늘"), "19900707")}
            << kim;
        // The row with the mark x lies between the two marked ones and must be skipped: an Id that
        // is merely not empty does not count. The expected order, lee before kim, is that of the
        // rows and not of the names or birth dates.
        QTest::newRow("two marked rows: twenty-two lines in table order")
            << QList<PersonRecord>{Row(M, QStringLiteral("이별"), "20011231"), Row("x", QStringLiteral("나"), "20000101"),
                                   Row(M, QStringLiteral("김하늘"), "19900707")}
            << (lee + kim);
    }
    void exportWritesTheMarkedRows() {
        QFETCH(QList<PersonRecord>, rows);
        QFETCH(QStringList, lines);
        SetPersons(rows);
        // With old content in place, the case without a marked row shows that the export empties
        // the file rather than leaving it alone.
        WriteOldFile();
        const ExportOutcome done = ExportCurrentUser();
        QVERIFY2(done.ok(), qPrintable(done.error()));
        QCOMPARE(FileBytes(UserFilePath()), Bytes(lines));
        // Guards the test data itself: an expected list with a line too few or too many for whole
        // persons fails here.
        QCOMPARE(lines.size() % kUserFileLinesPerPerson, 0);
    }

    void exportCreatesAMissingDatabaseAndFile() {
        QFile::remove(PersonDatabasePath());
        QFile::remove(UserFilePath());
        QVERIFY(ExportCurrentUser().ok());
        QVERIFY(QFile::exists(PersonDatabasePath()));
        QCOMPARE(FileBytes(UserFilePath()), QByteArray());
    }

    // Three failures in a row share the one old file written after the first setup. It is not
    // written again in between, so each comparison also shows that the earlier failures left it
    // alone.
    void failedExportKeepsTheOldFile() {
        // The database cannot be read: a table without the fields.
        QFile::remove(PersonDatabasePath());
        {
            // The inner block closes this connection before the export opens the same file. The
            // table has the expected name but only its Id field.
            auto raw = gaon::SqliteDb::Open(PersonDatabasePath(), gaon::SqliteDb::OpenMode::ReadWriteCreate);
            QVERIFY(raw.value().Exec(QStringLiteral("CREATE TABLE table_사용자정보 (Id TEXT)")).ok());
        }
        WriteOldFile();
        QVERIFY(!ExportCurrentUser().ok());
        QCOMPARE(FileBytes(UserFilePath()), kOld);

        // The database cannot be opened: the path is a folder.
        QFile::remove(PersonDatabasePath());
        QVERIFY(QDir().mkpath(PersonDatabasePath()));
        const ExportOutcome failed = ExportCurrentUser();
        QVERIFY(!failed.ok());
        QVERIFY(!failed.error().isEmpty());
        QCOMPARE(FileBytes(UserFilePath()), kOld);
        // The folder has to go before the next step, which needs a database file at this same
        // path; QFile::remove does not delete folders.
        QVERIFY(QDir(PersonDatabasePath()).removeRecursively());

        // A marked name that code page 949 cannot hold would not find its row again.
        SetPersons({Row(CurrentUserMark, QStringLiteral("별😀"), "19900707")});
        const ExportOutcome refused = ExportCurrentUser();
        QVERIFY(!refused.ok());
        QVERIFY(refused.error().contains(QStringLiteral("별😀")));
        QCOMPARE(FileBytes(UserFilePath()), kOld);
    }

    void saveWritesWhatTheRegistryShows_data() {
        QTest::addColumn<PersonEntry>("entry");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("the defaults of an empty registry")
            << DefaultEntry()
            << QStringList{"unknown", "1970", "07", "27", BirthHourList()[5], QStringLiteral("남자"), QStringLiteral("음력"),
                           QStringLiteral("평달"), "2024", "3", "5"};
        // Blanks stand before, after or on both sides of the list values, so "  2001년 " must come
        // out as 2001. The name keeps its outer and inner blanks, unlike in a stored record.
        PersonEntry padded{QStringLiteral(" 홍 길동 "), QStringLiteral("  2001년 "), QStringLiteral(" 12월"),
                           QStringLiteral("05일  "), QStringLiteral("양력"), QStringLiteral(" 여자 "),
                           QStringLiteral(" 윤달"), QStringLiteral(" ") + BirthHourList()[0] + QStringLiteral(" "),
                           QStringLiteral("O 형")};
        QTest::newRow("lists trimmed, the name box as it is")
            << padded
            << QStringList{QStringLiteral(" 홍 길동 "), "2001", "12", "05", BirthHourList()[0], QStringLiteral("여자"),
                           QStringLiteral("양력"), QStringLiteral("윤달"), "2024", "3", "5"};
    }
    void saveWritesWhatTheRegistryShows() {
        QFETCH(PersonEntry, entry);
        QFETCH(QStringList, lines);
        QVERIFY(SaveUserFile(entry).ok());
        QCOMPARE(FileBytes(UserFilePath()), Bytes(lines));
    }

    void saveRefusesANameTheFileCannotHold() {
        WriteOldFile();
        PersonEntry entry = DefaultEntry();
        entry.name = QStringLiteral("Ǆ");
        QVERIFY(!SaveUserFile(entry).ok());
        QCOMPARE(FileBytes(UserFilePath()), kOld);
    }

    // No line goes out that the file's own reader would refuse: a line of code page 949 at the
    // reader's limit is written and read back; one byte more is refused and the old file stays.
    void aLineTheReaderRefusesIsNotWritten_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("written");
        // With the 1024 bytes the refusal names, this is 512 syllables. Adding a Latin letter
        // makes 1025 bytes and another syllable 1026, so the limit is tested in encoded bytes, not
        // characters. The CR LF is not part of the count.
        const QString limit(kMaxUserFileLineBytes / 2, u'김');  // two bytes a syllable
        QTest::newRow("at the limit") << limit << true;
        QTest::newRow("one byte over") << limit + u'a' << false;
        QTest::newRow("a syllable over") << limit + u'김' << false;
    }
    void aLineTheReaderRefusesIsNotWritten() {
        QFETCH(QString, line);
        QFETCH(bool, written);
        WriteOldFile();
        // The acceptable short line comes first, so a writer that notices the long line only after
        // replacing the file would lose the old content and fail below.
        const gaon::Status done = WriteUserFile({QStringLiteral("갑"), line});
        QCOMPARE(done.ok(), written);
        if (!written)
            QCOMPARE(done.error(), UserFilePath() + QStringLiteral(": 한 줄이 너무 깁니다. (한 줄에 1024 바이트까지 씁니다)"));
        const auto read = ReadUserFileLines(UserFilePath(), 12);
        QVERIFY(read.ok());
        QCOMPARE(read.value(), (written ? QStringList{QStringLiteral("갑"), line} : QStringList{"old", "file"}));
    }

    // What the main menus run at their start, on a person database another program left to
    // hold them: the answer comes at once, as a database that cannot be read, and the user file
    // keeps the last current person.
    void aHostilePersonDatabaseKeepsTheUserFile_data() {
        QTest::addColumn<QStringList>("schema");
        QTest::addColumn<QString>("says");
        // The name field is computed by a slow expression. The expected answer complains of the
        // table's definition, so the refusal has to come before any value is computed.
        QTest::newRow("a generated 이름 of seconds a call")
            << hostile::PersonTableWith(QStringLiteral("이름"), QStringLiteral("이름 TEXT GENERATED ALWAYS AS (%1) VIRTUAL")
                                                                  .arg(hostile::kLongCall))
            << "table_사용자정보의 정의에 값을 계산하는 부분이 있어서 읽지 않습니다. (계산되는 칸 이름)";
        // In SQLite's printf the precision of %c repeats the character, so this stores a name of
        // as many x as %1 says. Each x is one byte, which lets the last case overshoot the line
        // limit by exactly one.
        const QString current = QStringLiteral(
            "INSERT INTO table_사용자정보 (Id, 이름, 성별, 생년월일) VALUES ('현재사용자', printf('%.*c', %1, 'x'), '남자', "
            "'19700727')");
        // At this size SQLite itself gives up, and its own English text is expected in the prompt.
        // The next case is small enough for SQLite and must be caught by the program's own length
        // check.
        QTest::newRow("the current person's name of 20 million characters")
            << QStringList{schema::kCreateTable, current.arg(20000000)} << "string or blob too big";
        QTest::newRow("the current person's name a byte longer than a line")
            << QStringList{schema::kCreateTable, current.arg(kMaxUserFileLineBytes + 1)} << "너무 긴 값이 있습니다.";
    }
    void aHostilePersonDatabaseKeepsTheUserFile() {
        QFETCH(QStringList, schema);
        QFETCH(QString, says);
        QFile::remove(PersonDatabasePath());
        for (const QString& statement : schema) SqlOfAnotherProgram(PersonDatabasePath(), statement);
        WriteOldFile();
        // Turns a start-up that never comes back into a reported failure. It is set after the
        // preparation, so the time spent building the database does not count.
        gaontest::HangGuard guard(gaontest::kHangLimitMs, "the start-up on a hostile person database");
        const QList<gaon::Message> told = ExportCurrentUserWithMessages();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].title, QStringLiteral("[경고] 사용자정보 에러"));
        QVERIFY(told[0].prompt.startsWith(QStringLiteral("등록된 사용자 정보를 읽을 수 없어")));
        // The prompt opens with the same general sentence in each case; only this check tells
        // whether the refusal happened for the intended reason.
        QVERIFY2(told[0].prompt.contains(says), qPrintable(told[0].prompt));
        QCOMPARE(FileBytes(UserFilePath()), kOld);
    }

    void writingDateHasNoLeadingZeroOrBlank() {
        gaon::SetTodayForTests(QDate(987, 12, 31));
        // The first eight lines describe the person, so mid(8) leaves the writing date. The year
        // 987 stays three digits, without padding to four. The second comparison covers the
        // overload that takes a stored record.
        QCOMPARE(UserFileLines(DefaultEntry(), gaon::Today()).mid(8), (QStringList{"987", "12", "31"}));
        QCOMPARE(UserFileLines(Row("", "a", "19700727"), QDate(2025, 10, 1)).mid(8), (QStringList{"2025", "10", "1"}));
    }

    void entryChecks_data() {
        QTest::addColumn<PersonEntry>("entry");
        QTest::addColumn<QString>("prompt");  // empty: accepted
        QTest::addColumn<QString>("title");
        const QString value = QStringLiteral("[경고] 입력값 에러");
        // Cases start from the accepted defaults and change only what they test, so a refusal can
        // be traced to that change. The defaults are lunar; cases about solar dates must switch
        // the calendar as well.
        auto with = [](auto change) {
            PersonEntry e = DefaultEntry();
            change(e);
            return e;
        };
        QTest::newRow("list items") << DefaultEntry() << QString() << QString();
        QTest::newRow("typed month and day without zero") << with([](PersonEntry& e) { e.month = "7"; e.day = " 5 "; })
                                                         << QString() << QString();
        // Lunar dates are not held to the solar month lengths: day 30 passes even in month 2,
        // while day 31 is refused further down.
        QTest::newRow("lunar day 30 in any month") << with([](PersonEntry& e) { e.month = "02월"; e.day = "30일"; })
                                                  << QString() << QString();
        QTest::newRow("solar February 29 of a leap year")
            << with([](PersonEntry& e) { e.calendar = "양력"; e.year = "2000년"; e.month = "02월"; e.day = "29일"; })
            << QString() << QString();
        QTest::newRow("blank name") << with([](PersonEntry& e) { e.name = "  "; })
                                    << QStringLiteral("사용자 이름을 등록해주시기 바랍니다!")
                                    << QStringLiteral("[경고] 사용자이름 Null 에러");
        QTest::newRow("name outside code page 949")
            << with([](PersonEntry& e) { e.name = QStringLiteral("별😀"); })
            << QStringLiteral("이름에 쓸 수 없는 글자가 들어 있습니다! 한글, 영문, 숫자로 적어주시기 바랍니다.")
            << QStringLiteral("[경고] 사용자이름 문자 에러");
        QTest::newRow("three-digit year") << with([](PersonEntry& e) { e.year = "197"; })
                                          << QStringLiteral("태어난 해를 네 자리 숫자로 선택해주시기 바랍니다!") << value;
        QTest::newRow("five-digit year") << with([](PersonEntry& e) { e.year = "19700"; })
                                         << QStringLiteral("태어난 해를 네 자리 숫자로 선택해주시기 바랍니다!") << value;
        // 1850 and 2044 have four digits and so pass the check on form; they must get the prompt
        // about the range from 1881 to 2043 instead.
        QTest::newRow("year before the calendar") << with([](PersonEntry& e) { e.year = "1850년"; })
                                                  << QStringLiteral("태어난 해는 1881년부터 2043년까지로 선택해주시기 바랍니다!")
                                                  << value;
        QTest::newRow("year after the calendar") << with([](PersonEntry& e) { e.year = "2044"; })
                                                 << QStringLiteral("태어난 해는 1881년부터 2043년까지로 선택해주시기 바랍니다!")
                                                 << value;
        QTest::newRow("year as words") << with([](PersonEntry& e) { e.year = QStringLiteral("작년"); })
                                       << QStringLiteral("태어난 해를 네 자리 숫자로 선택해주시기 바랍니다!") << value;
        QTest::newRow("month 13") << with([](PersonEntry& e) { e.month = "13월"; })
                                  << QStringLiteral("태어난 달을 1월에서 12월 사이로 선택해주시기 바랍니다!") << value;
        QTest::newRow("day 0") << with([](PersonEntry& e) { e.day = "00일"; })
                               << QStringLiteral("태어난 날을 1일에서 31일 사이로 선택해주시기 바랍니다!") << value;
        // 2001 is not a leap year, so the date fails although month 2 and day 29 are each within
        // range. The prompt shows the numbers without the zeros of the list items.
        QTest::newRow("solar date that does not exist")
            << with([](PersonEntry& e) { e.calendar = "양력"; e.year = "2001년"; e.month = "02월"; e.day = "29일"; })
            << QStringLiteral("양력 2001년 2월 29일은 없는 날짜입니다!") << value;
        // Day 31 is within the general range of 1 to 31, so the refusal has to come from the lunar
        // calendar, and the prompt names the whole date instead of the range.
        QTest::newRow("lunar day 31") << with([](PersonEntry& e) { e.day = "31일"; })
                                      << QStringLiteral("음력 1970년 7월 31일은 없는 날짜입니다!") << value;
        QTest::newRow("sex outside the list") << with([](PersonEntry& e) { e.sex = QStringLiteral("남"); })
                                              << QStringLiteral("성별은 남자 또는 여자로 선택해주시기 바랍니다!") << value;
        QTest::newRow("month kind empty") << with([](PersonEntry& e) { e.monthKind = ""; })
                                          << QStringLiteral("평달 또는 윤달을 선택해주시기 바랍니다!") << value;
        QTest::newRow("hour outside the list") << with([](PersonEntry& e) { e.hour = QStringLiteral("새벽"); })
                                               << QStringLiteral("출생시는 목록에 있는 시간으로 선택해주시기 바랍니다!")
                                               << value;
        QTest::newRow("blood type without its blank") << with([](PersonEntry& e) { e.bloodType = QStringLiteral("AB형"); })
                                                      << QStringLiteral("혈액형은 목록에서 선택해주시기 바랍니다!") << value;
    }
    void entryChecks() {
        QFETCH(PersonEntry, entry);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        const std::optional<gaon::Message> refused = CheckEntry(entry);
        // If nothing was refused where a prompt is expected, value_or supplies an empty message,
        // and the case fails as a mismatch instead of reading an empty optional.
        if (prompt.isEmpty()) QVERIFY2(!refused, refused ? qPrintable(refused->prompt) : "");
        else QCOMPARE(refused.value_or(gaon::Message{}), (gaon::Message{prompt, title}));
    }

    // The record's name loses its inner blanks too, and the single digit 7 is padded, so 1970, 7
    // and 05 join to 19700705. The mark stays empty: a new record is not the current person.
    // NormalizedEntry cleans the date parts the same way but leaves the name as typed.
    void recordFromEntry() {
        PersonEntry e{QStringLiteral(" 홍  길 동 "), QStringLiteral(" 1970년"), QStringLiteral("7"), QStringLiteral("05일 "),
                      QStringLiteral("양력"), QStringLiteral(" 여자"), QStringLiteral("윤달 "),
                      BirthHourList()[13] + QStringLiteral(" "), QStringLiteral(" O 형 ")};
        const PersonRecord r = RecordFromEntry(e);
        QCOMPARE(r, (PersonRecord{QString(), QStringLiteral("홍길동"), QStringLiteral("여자"), QStringLiteral("19700705"),
                                  QStringLiteral("양력"), QStringLiteral("윤달"), BirthHourList()[13],
                                  QStringLiteral("O 형")}));
        const PersonEntry n = NormalizedEntry(e);
        QCOMPARE((QStringList{n.name, n.year, n.month, n.day}),
                 (QStringList{e.name, QStringLiteral("1970"), QStringLiteral("07"), QStringLiteral("05")}));
        QCOMPARE(DuplicateRefusal(r), (gaon::Message{QStringLiteral("홍길동(19700705)은 이미 등록된 정보입니다!"),
                                               QStringLiteral("[경고]사용자중복")}));
    }
};

// Runs the tests without creating an application object, so code added here must not rely on one,
// for example for widgets or fonts.
QTEST_APPLESS_MAIN(TestUserFile)
#include "tst_user_file.moc"
