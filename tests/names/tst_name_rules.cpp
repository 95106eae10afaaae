// The rules of name analysis without a window: the name state's clearings, the two table
// readers on small files, initial consonants, phonetic elements and letters, and the stroke
// sums with their pages.
#include "names/name_state.h"
#include "names/name_tables.h"
#include "names/phonetic.h"
#include "names/stroke_sums.h"
#include "platform/file_read.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "test_support.h"


#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace gaon::names;
namespace S = gaon::names::Mod성명학;

namespace {

// Sixty distinct Hanja that code page 949 holds.
const QString kHanja = QStringLiteral(
    "一二三四五六七八九十百千萬上下左右中大小山川水火木金土日月年時分人口手足目耳心天地東西南北春夏秋冬花草風雨雪雲江海"
    "石玉王");

// Builds well-formed lines of the given-name Hanja table, one Hanja each in kHanja order, so a
// candidate's slot shows which line it came from. With 기, i = 47 gives the 48th Hanja, the meaning
// "뜻 기" and the numbers "17 1", since 47 % 30 is 17. The count must not exceed the sixty
// characters of kHanja, because at(i) needs a valid index.
QStringList Numbered(const QString& syllable, int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("%1 %2(뜻 %1) %3 1").arg(syllable, kHanja.at(i)).arg(i % 30);
    return lines;
}

}  // namespace

// The tests share one program folder on disk and one name state in memory. The state is reset
// before each test, the folder is not, so a test that needs a table missing removes it first and
// one that puts something odd in its place must take it away again.
class TestNameRules : public QObject {
    Q_OBJECT
private:
    // Stands in for the program folder during the whole run and is deleted with its contents when
    // the test object goes.
    QTemporaryDir dir;

    // Writes one table where the loaders look for it. A failed check in this helper records the
    // failure but returns only from the helper, so the calling test still runs on.
    void WriteTable(const QString& file, const QStringList& lines) {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("데이타/운세화일")));
        QVERIFY(gaon::TextFile::WriteLines(dir.filePath(QStringLiteral("데이타/운세화일/") + file), lines).ok());
    }

private slots:
    // Runs once before the other tests. The program folder has to be set here because the loaders
    // and the page paths take no folder argument and resolve against it.
    void initTestCase() {
        QVERIFY(dir.isValid());
        gaon::SetProgramFolder(dir.path());
    }
    // Qt Test calls this before each test function and before each data row, so flags and names
    // set by one row, as in phoneticPart, do not reach the next.
    void init() { S::ResetForTests(); }

    // ClearNameState empties everything it owns; the partial clearing of a conversion start
    // and an analysis end keeps the two shape flags; neither touches the pages.
    void clearings() {
        // Gives the flags, names, counts and two of the texts values that differ from their
        // cleared state, so that a clearing that misses one shows up.
        const auto fill = [] {
            S::TwoSyllableSurname = S::OneSyllableGivenName = S::HanjaConverted = true;
            S::HangulName = QStringLiteral("남궁민");
            S::HanjaName = QStringLiteral("南宮旻");
            S::SurnameStrokes = 19;
            S::MiddleStrokes = 8;
            S::LastStrokes = 3;
            S::EarlyYearsPage = QStringLiteral("early");
            S::PhoneticElementText = QStringLiteral("화수");
        };
        fill();
        S::ClearNamesAndCounts();
        QVERIFY(S::TwoSyllableSurname && S::OneSyllableGivenName);
        QVERIFY(!S::HanjaConverted);
        QVERIFY(S::HangulName.isEmpty() && S::HanjaName.isEmpty());
        // One sum covers the three counts, which fill() set to 19, 8 and 3.
        QCOMPARE(S::SurnameStrokes + S::MiddleStrokes + S::LastStrokes, 0);
        QCOMPARE(S::EarlyYearsPage, QStringLiteral("early"));

        // Filled again because the partial clearing has already emptied the names and counts;
        // without this the checks below would pass even if ClearNameState did nothing to them.
        fill();
        S::ClearNameState();
        QVERIFY(!S::TwoSyllableSurname && !S::OneSyllableGivenName && !S::HanjaConverted);
        QVERIFY(S::HangulName.isEmpty() && S::HanjaName.isEmpty());
        QCOMPARE(S::SurnameStrokes + S::MiddleStrokes + S::LastStrokes, 0);
        QCOMPARE(S::EarlyYearsPage, QStringLiteral("early"));
        QCOMPARE(S::PhoneticElementText, QStringLiteral("화수"));
    }

    // The hanja column doubles as the expected outcome: surnameLines() expects a candidate exactly
    // when it is not empty, so a refused row leaves it empty and its stroke value unused.
    void surnameLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("hanja");  // empty: not taken
        QTest::addColumn<int>("strokes");
        QTest::newRow("one syllable") << QStringLiteral("김 金 8 1") << QStringLiteral("김") << QStringLiteral("金")
                                      << 8;
        QTest::newRow("two syllables") << QStringLiteral("남궁 南宮 19 95") << QStringLiteral("남궁")
                                       << QStringLiteral("南宮") << 19;
        // The surname must equal the whole first item of the line. A plain prefix test would let 남
        // pick up 남궁 and offer 南宮 for it.
        QTest::newRow("남 does not take 남궁")
            << QStringLiteral("남궁 南宮 19 95") << QStringLiteral("남") << QString() << 0;
        QTest::newRow("남궁 does not take 남")
            << QStringLiteral("남 南 9 25") << QStringLiteral("남궁") << QString() << 0;
        QTest::newRow("extra items ignored")
            << QStringLiteral("이 李 7 2 x y") << QStringLiteral("이") << QStringLiteral("李") << 7;
        // Only the first number is required; the second may be absent without losing the line.
        QTest::newRow("no second number")
            << QStringLiteral("이 李 7") << QStringLiteral("이") << QStringLiteral("李") << 7;
        QTest::newRow("leading zero") << QStringLiteral("이 李 07 2") << QStringLiteral("이") << QStringLiteral("李")
                                      << 7;
        // The Hanja is there but nothing follows the blank after it, so there is no stroke count
        // to read and the line is refused.
        QTest::newRow("ends before the numbers") << QStringLiteral("이 李 ") << QStringLiteral("이") << QString() << 0;
        // Two blanks in a row leave an empty item where the Hanja belongs. They are not merged,
        // otherwise 7 would be taken as the Hanja.
        QTest::newRow("no Hanja") << QStringLiteral("이  7 2") << QStringLiteral("이") << QString() << 0;
        QTest::newRow("stroke not a number") << QStringLiteral("이 李 칠 2") << QStringLiteral("이") << QString() << 0;
        QTest::newRow("stroke negative") << QStringLiteral("이 李 -7 2") << QStringLiteral("이") << QString() << 0;
        // 999 is the largest count accepted, so 1000 is the first value refused.
        QTest::newRow("stroke over 999") << QStringLiteral("이 李 1000 2") << QStringLiteral("이") << QString() << 0;
        QTest::newRow("stroke with a fraction")
            << QStringLiteral("이 李 7.5 2") << QStringLiteral("이") << QString() << 0;
        // The leading blank makes the first item empty, and an empty item does not equal 이.
        QTest::newRow("line not trimmed") << QStringLiteral(" 이 李 7 2") << QStringLiteral("이") << QString() << 0;
    }
    void surnameLines() {
        QFETCH(QString, line);
        QFETCH(QString, surname);
        QFETCH(QString, hanja);
        QFETCH(int, strokes);
        const std::optional<SurnameCandidate> c = ParseSurnameLine(line, surname);
        // For refused rows this is the whole check; the block below runs only when there is a
        // candidate to compare.
        QCOMPARE(c.has_value(), !hanja.isEmpty());
        if (c) {
            QCOMPARE(c->hanja, hanja);
            QCOMPARE(int(c->strokes), strokes);
        }
    }

    // File order, the cap at eight, the bad line skipped, the file missing and no match.
    void surnameLoaders() {
        // The missing table has to be checked before WriteTable creates it further down.
        QFile::remove(dir.filePath(QStringLiteral("데이타/운세화일/성씨.txt")));
        QVERIFY(LoadOneSyllableSurnames(QStringLiteral("유")).fileMissing);

        // Three of these lines are valid for 유: 柳, 劉 and 兪, the last without a second number. "유
        // x" has no stroke count and takes no slot, and the 남궁 and 남 lines belong to other
        // surnames.
        QStringList lines{
            QStringLiteral("남궁 南宮 19 95"), QStringLiteral("유 柳 9 20"), QStringLiteral("유 劉 15 25"),
            QStringLiteral("유 兪 9"),         QStringLiteral("유 x"),       QStringLiteral("남 南 9 25")};
        // Eight more valid lines with strokes 0 to 7 bring 유 to eleven matches, three more than
        // the slots hold.
        for (int i = 0; i < 8; ++i) lines << QStringLiteral("유 %1 %2 99").arg(kHanja.at(i)).arg(i);
        WriteTable(QStringLiteral("성씨.txt"), lines);

        const SurnameLookup yu = LoadOneSyllableSurnames(QStringLiteral("유"));
        QVERIFY(!yu.fileMissing && !yu.noMatch());
        QCOMPARE(yu.candidates.size(), kSurnameSlots);
        QCOMPARE(yu.candidates[0], (SurnameCandidate{QStringLiteral("柳"), QStringLiteral("9"), 9}));
        QCOMPARE(yu.candidates[2].hanja, QStringLiteral("兪"));
        // Slots 0 to 2 hold the three lines written out above, so slot 7 is the generated line
        // with i = 4 and 4 strokes. This also shows that a count of 0 is accepted: had that line
        // been skipped, slot 7 would hold 5.
        QCOMPARE(yu.candidates[7].strokes, qint16(4));

        // LoadSurnameCandidates chooses the search by the length of the surname: one syllable or
        // two.
        const std::optional<SurnameLookup> namgung = LoadSurnameCandidates(QStringLiteral("남궁"));
        QVERIFY(namgung);
        QCOMPARE(namgung->candidates, (QList<SurnameCandidate>{{QStringLiteral("南宮"), QStringLiteral("19"), 19}}));
        QCOMPARE(LoadSurnameCandidates(QStringLiteral("남"))->candidates.size(), 1);
        QVERIFY(LoadTwoSyllableSurnames(QStringLiteral("선우")).noMatch());
        // Three syllables give no lookup at all, which differs from 선우 above, where the table was
        // searched and held no match.
        QVERIFY(!LoadSurnameCandidates(QStringLiteral("남궁민")));
        QCOMPARE(NoSurnameMatchMessage(true).title, QStringLiteral("[두자리성씨 경고] 입력사항 체크 에러!!!"));
        QCOMPARE(NoSurnameMatchMessage(false).title, QStringLiteral("[한자리성씨 경고] 입력사항 체크 에러!!!"));
    }

    // An empty hanja column means that the line must be refused. The avoid column is empty both
    // when the line has no code and when its last digit is not accepted as one.
    void nameHanjaLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("hanja");  // empty: malformed
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<int>("strokes");
        QTest::addColumn<QString>("avoid");
        QTest::newRow("plain") << QStringLiteral("하 河(물 하) 9 8") << QStringLiteral("河") << QStringLiteral("물 하")
                               << 9 << QString();
        // The syllable 이 occurs again inside the parentheses; it must cut neither the Hanja nor
        // the meaning short.
        QTest::newRow("meaning holds the syllable")
            << QStringLiteral("이 伊(저 이) 6 6") << QStringLiteral("伊") << QStringLiteral("저 이") << 6 << QString();
        QTest::newRow("avoid code") << QStringLiteral("가 佳(아름다울 가) 8 8 3") << QStringLiteral("佳")
                                    << QStringLiteral("아름다울 가") << 8 << QStringLiteral("3");
        // The line has only two numbers, yet the closing 1 is reported as the avoid code, while
        // the 8 that closes "9 8" in the first row is not.
        QTest::newRow("one-digit second number reads as a code")
            << QStringLiteral("을 乙(새 을) 1 1") << QStringLiteral("乙") << QStringLiteral("새 을") << 1
            << QStringLiteral("1");
        QTest::newRow("code 5 is none") << QStringLiteral("가 佳(아름다울 가) 8 8 5") << QStringLiteral("佳")
                                        << QStringLiteral("아름다울 가") << 8 << QString();
        QTest::newRow("blanks trimmed") << QStringLiteral("가  佳 (  아름다울 가 )  8 8") << QStringLiteral("佳")
                                        << QStringLiteral("아름다울 가") << 8 << QString();
        QTest::newRow("Hanja ends at the syllable") << QStringLiteral("가 佳가(아름다울) 8 8") << QStringLiteral("佳")
                                                    << QStringLiteral("아름다울") << 8 << QString();
        QTest::newRow("meaning ends at a second (") << QStringLiteral("가 佳(아름(다울) 8 8") << QStringLiteral("佳")
                                                    << QStringLiteral("아름") << 8 << QString();
        // What follows the second parenthesis is dropped, so 77 becomes neither a number nor a
        // code.
        QTest::newRow("numbers end at a second )") << QStringLiteral("가 佳(아름다울) 8 8) 77") << QStringLiteral("佳")
                                                   << QStringLiteral("아름다울") << 8 << QString();
        QTest::newRow("no (") << QStringLiteral("가 佳 아름다울) 8 8") << QString() << QString() << 0 << QString();
        QTest::newRow("no )") << QStringLiteral("가 佳(아름다울 8 8") << QString() << QString() << 0 << QString();
        QTest::newRow(") before (") << QStringLiteral("가 佳)아름다울( 8 8") << QString() << QString() << 0
                                    << QString();
        QTest::newRow("no stroke count") << QStringLiteral("가 佳(아름다울)") << QString() << QString() << 0
                                         << QString();
        // 8.0 is refused although its value is whole: the count must be written as an integer.
        QTest::newRow("stroke not whole")
            << QStringLiteral("가 佳(아름다울) 8.0 8") << QString() << QString() << 0 << QString();
        QTest::newRow("no Hanja") << QStringLiteral("가 (아름다울) 8 8") << QString() << QString() << 0 << QString();
    }
    void nameHanjaLines() {
        QFETCH(QString, line);
        QFETCH(QString, hanja);
        QFETCH(QString, meaning);
        QFETCH(int, strokes);
        QFETCH(QString, avoid);
        const std::optional<NameHanjaLine> r = ParseNameHanjaLine(line);
        QCOMPARE(r.has_value(), !hanja.isEmpty());
        if (!r) return;
        QCOMPARE(r->syllable, line.left(1));
        QCOMPARE(r->hanja, hanja);
        QCOMPARE(r->meaning, meaning);
        QCOMPARE(int(r->strokes), strokes);
        QCOMPARE(r->avoidCode, avoid);
    }

    // Lines read with CR LF, matched by their first character only, capped at 48; the frames
    // shown for 15, 16, 31, 32 and 48 candidates.
    void hanjaLoader() {
        QFile::remove(dir.filePath(QStringLiteral("데이타/운세화일/이름한문획수.txt")));
        QVERIFY(LoadHanjaCandidates(QStringLiteral("기")).fileMissing);

        QStringList lines = Numbered(QStringLiteral("기"), 60);
        // The next insert goes in front, so this line ends up between the first and the second
        // valid line of 기. Slot 1 must therefore still hold the second Hanja of kHanja.
        lines.insert(1, QStringLiteral("기 己 3"));  // malformed: skipped, does not take a slot
        // This line and the 희 line have 기 in their meaning but start with another syllable, so a
        // search through the whole line would wrongly offer them for 기.
        lines.insert(0, QStringLiteral("가 佳(기쁠 기) 8 8"));
        lines << QStringLiteral("희 喜(기쁠 희) 12 12");
        WriteTable(QStringLiteral("이름한문획수.txt"), lines);

        const HanjaLookup gi = LoadHanjaCandidates(QStringLiteral("기"));
        QVERIFY(!gi.fileMissing);
        QCOMPARE(gi.candidates.size(), kGivenNameSlots);
        QCOMPARE(gi.candidates[0].hanja, kHanja.left(1));
        QCOMPARE(gi.candidates[0].meaning, QStringLiteral("뜻 기"));
        QCOMPARE(gi.candidates[1].hanja, kHanja.mid(1, 1));
        QCOMPARE(gi.candidates[47].hanja, kHanja.mid(47, 1));
        // Slot 47 comes from i = 47, and 47 % 30 is 17. The twelve valid lines after it are cut
        // off by the cap.
        QCOMPARE(gi.candidates[47].numbers, QStringLiteral("17 1"));

        const HanjaLookup hui = LoadHanjaCandidates(QStringLiteral("희"));
        QCOMPARE(hui.candidates.size(), 1);
        QCOMPARE(hui.candidates[0].strokes, qint16(12));
        QVERIFY(LoadHanjaCandidates(QStringLiteral("무")).candidates.isEmpty());
        QVERIFY(LoadHanjaCandidates(QStringLiteral("Ａ")).candidates.isEmpty());

        // The counts sit on both sides of each step: the second frame appears at 16 and the third
        // at 32. An empty list still shows one frame, and a full one of 48 stays at three.
        const QList<std::pair<int, int>> frames{{0, 1}, {15, 1}, {16, 2}, {31, 2}, {32, 3}, {48, 3}};
        for (const auto& [count, shown] : frames) {
            QCOMPARE(MatchNameHanjaLines(Numbered(QStringLiteral("수"), count), u"수").size(), count);
            QCOMPARE(VisibleHanjaFrames(count), shown);
        }
    }

    // What is no table is refused without being read, with its reason, by both loaders: not
    // a missing file, not an empty table. A pipe must not hold the reader.
    void unreadableTables_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << "pipe" << QStringLiteral("일반 파일이 아니어서 읽지 않습니다");
        QTest::newRow("folder") << "folder" << QStringLiteral("일반 파일이 아니어서 읽지 않습니다");
        QTest::newRow("one byte past the limit")
            << "large" << QStringLiteral("파일이 너무 큽니다. (%1까지 읽습니다)").arg(gaon::SizeText(kMaxNameTableBytes));
    }
    // Puts the same obstacle in place of both tables, runs both loaders, clears the obstacles away
    // and only then checks the results.
    void unreadableTables() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("데이타/운세화일")));
        const QStringList paths{SurnameTablePath(), NameHanjaTablePath()};
        for (const QString& path : paths) {
            QFile::remove(path);
            if (kind == "pipe") QVERIFY(gaontest::MakeFifo(path));
            if (kind == "folder") QVERIFY(QDir().mkpath(path));
            if (kind == "large") {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                // Resizing gives the file its length without writing any content, which is enough
                // because the size alone must get it refused.
                QVERIFY(file.resize(kMaxNameTableBytes + 1));
            }
        }
        // Declared outside the guarded block so that the results outlive the guard and can be
        // checked after the cleanup.
        SurnameLookup surnames;
        HanjaLookup hanja;
        {
            // Opening a pipe for reading normally waits until someone opens it for writing, and
            // nobody does here. The guard spans just the two loads, the only place where the test
            // could hang.
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "the name table loaders reading what is no table");
            // The lookup can be dereferenced unchecked because a surname of one syllable always
            // yields one, even when the table cannot be read.
            surnames = *LoadSurnameCandidates(QStringLiteral("김"));
            hanja = LoadHanjaCandidates(QStringLiteral("기"));
        }
        // Cleaned up before the checks, since a failed check leaves the function at once and would
        // leave a pipe or folder where the next row and the later tests need a file.
        for (const QString& path : paths) {
            QFile::remove(path);
            // QFile::remove does not delete folders, so the folder row needs this second step; in
            // the other rows nothing is left to delete.
            QDir(path).removeRecursively();
        }

        // An unreadable table must not count as "no match" either, or the user would be told that
        // the surname is unknown instead of why the table was not read.
        QVERIFY(!surnames.fileMissing && !surnames.noMatch());
        QVERIFY2(surnames.readError.startsWith(reason), qPrintable(surnames.readError));
        QVERIFY(surnames.readError.endsWith(QStringLiteral("성씨.txt")));
        QCOMPARE(surnames.failure(), NameTableErrorMessage(surnames.readError));
        QCOMPARE(surnames.failure()->title, QStringLiteral("Err~~~~"));
        QVERIFY(!hanja.fileMissing && hanja.candidates.isEmpty());
        QVERIFY2(hanja.readError.startsWith(reason), qPrintable(hanja.readError));
        QVERIFY(hanja.readError.endsWith(QStringLiteral("이름한문획수.txt")));
        QCOMPARE(hanja.failure(), NameTableErrorMessage(hanja.readError));
    }

    // A table of exactly the limit is read whole.
    void tableAtTheLimitIsRead() {
        WriteTable(QStringLiteral("이름한문획수.txt"), {QStringLiteral("기 己(몸 기) 3 3")});
        const QString path = NameHanjaTablePath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        // Fills the file with blanks up to the limit exactly. Together with the row "one byte past
        // the limit" this fixes the boundary: the limit itself is still accepted.
        QVERIFY(file.write(QByteArray(kMaxNameTableBytes - file.size(), ' ')) > 0);
        // Closing writes out buffered data; the size check and the loader below go through the
        // path and would otherwise see a shorter file.
        file.close();
        QCOMPARE(QFileInfo(path).size(), kMaxNameTableBytes);
        QCOMPARE(ReadNameTable(path)->size(), kMaxNameTableBytes);
        const HanjaLookup hanja = LoadHanjaCandidates(QStringLiteral("기"));
        QVERIFY(!hanja.failure());
        // The long run of blanks must not produce a second candidate or spoil the one real line.
        QCOMPARE(hanja.candidates.size(), 1);
        QCOMPARE(hanja.candidates[0].hanja, QStringLiteral("己"));
    }

    // U+AC00 and U+D7A3 are the first and last Hangul syllables in Unicode. The characters outside
    // that block, a lone jamo included, give an empty initial.
    void initials_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("initial");
        QTest::newRow("U+AC00 가") << QStringLiteral("\uAC00") << QStringLiteral("ㄱ");
        QTest::newRow("U+D7A3 힣") << QStringLiteral("\uD7A3") << QStringLiteral("ㅎ");
        QTest::newRow("까") << QStringLiteral("까") << QStringLiteral("ㄲ");
        QTest::newRow("남") << QStringLiteral("남") << QStringLiteral("ㄴ");
        QTest::newRow("쯔") << QStringLiteral("쯔") << QStringLiteral("ㅉ");
        QTest::newRow("full-width letter") << QStringLiteral("Ａ") << QString();
        QTest::newRow("U+D7A4 past the block") << QStringLiteral("\uD7A4") << QString();
        QTest::newRow("Hanja") << QStringLiteral("金") << QString();
        QTest::newRow("jamo") << QStringLiteral("ㄱ") << QString();
        QTest::newRow("empty") << QString() << QString();
        // Reading goes on from syllable to syllable and stops at the first character that is none.
        // 나 is the last one before Ａ, so the answer is ㄴ and 마 is not reached.
        QTest::newRow("last syllable before the stop") << QStringLiteral("가나Ａ마") << QStringLiteral("ㄴ");
    }
    void initials() {
        QFETCH(QString, text);
        QFETCH(QString, initial);
        QCOMPARE(InitialConsonantOf(text), initial);
    }

    // Each syllable's initial gives one element, and each element one letter: 화 A, 수 B, 목 C, 금 D,
    // 토 E. In the first row ㄴ, ㅁ and ㅅ give 화수금 and so ABD.
    void elements_data() {
        QTest::addColumn<QString>("syllables");
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("letters");
        QTest::newRow("남 + ㅁ, ㅅ") << QStringLiteral("남민수") << QStringLiteral("화수금") << QStringLiteral("ABD");
        QTest::newRow("ㅇ and ㅎ are 토") << QStringLiteral("이하") << QStringLiteral("토토") << QStringLiteral("EE");
        QTest::newRow("ㄱ ㅋ 목") << QStringLiteral("김코") << QStringLiteral("목목") << QStringLiteral("CC");
        // A tense initial has no element of its own and repeats the one before it. 쌍 comes first,
        // so there is nothing to repeat and the result is one element shorter than the name.
        QTest::newRow("tense first adds nothing")
            << QStringLiteral("쌍민수") << QStringLiteral("수금") << QStringLiteral("BD");
        // 박 gives 수, the tense 또 repeats it, and 리 gives 화.
        QTest::newRow("tense later repeats")
            << QStringLiteral("박또리") << QStringLiteral("수수화") << QStringLiteral("BBA");
        QTest::newRow("all tense") << QStringLiteral("빠따") << QString() << QString();
        QTest::newRow("not Hangul repeats") << QStringLiteral("정Ａ") << QStringLiteral("금금") << QStringLiteral("DD");
    }
    void elements() {
        QFETCH(QString, syllables);
        QFETCH(QString, elements);
        QFETCH(QString, letters);
        QCOMPARE(PhoneticElements(syllables), elements);
        // The letters are made from the expected elements, not from the computed ones, so each
        // function is tested on its own input.
        QCOMPARE(ElementLetters(elements), letters);
    }

    // With a two-syllable surname only its first syllable takes part, so 남궁민수 becomes 남민수. The
    // flag is set only for a one-syllable surname with a one-syllable given name; 남궁민 leaves it
    // unset although its given name is one syllable too.
    void phoneticPart_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("two");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("oneAfter");
        QTest::newRow("남궁 + 2") << QStringLiteral("남궁민수") << true << QStringLiteral("남민수") << false;
        QTest::newRow("남궁 + 1") << QStringLiteral("남궁민") << true << QStringLiteral("남민") << false;
        QTest::newRow("1 + 2") << QStringLiteral("김민수") << false << QStringLiteral("김민수") << false;
        QTest::newRow("1 + 1 sets the flag") << QStringLiteral("김민") << false << QStringLiteral("김민") << true;
    }
    void phoneticPart() {
        QFETCH(QString, name);
        QFETCH(bool, two);
        QFETCH(QString, part);
        QFETCH(bool, oneAfter);
        // PhoneticNamePart takes no arguments. It reads the name and the surname flag from the
        // shared state and may set OneSyllableGivenName there, so the inputs go in before the call
        // and the flag is checked after it.
        S::HangulName = name;
        S::TwoSyllableSurname = two;
        QCOMPARE(PhoneticNamePart(), part);
        QCOMPARE(S::OneSyllableGivenName, oneAfter);
    }

    // The name is the prefix, a literal 0 and the sum without padding: 8 gives su08, but 23 gives
    // su023, not su23. The page files must be named the same way.
    void strokeSumPageNames() {
        QCOMPARE(StrokeSumPageName(8, QStringLiteral("su")).name, QStringLiteral("\\su08.htm"));
        QCOMPARE(StrokeSumPageName(23, QStringLiteral("su")).name, QStringLiteral("\\su023.htm"));
        QCOMPARE(StrokeSumPageName(0, QStringLiteral("su")).name, QStringLiteral("\\su00.htm"));
        QCOMPARE(StrokeSumPageName(99, QStringLiteral("su")).name, QStringLiteral("\\su099.htm"));
        QVERIFY(!StrokeSumPageName(99, QStringLiteral("su")).overflow);
        // A sum that is too large yields no page name but a message that carries the sum, so
        // callers must check for the empty name.
        const StrokeSumPage over = StrokeSumPageName(105, QStringLiteral("su"));
        QVERIFY(over.name.isEmpty());
        QCOMPARE(over.overflow, (Message{QStringLiteral("성명풀이(100 초과) OverFlow105"),
                                         QStringLiteral("[OverFlow NameCountSU]"), false}));
    }

    // Y 8, X 10, Z 0; and a late sum of 105 with the other three pages still formed.
    void periodPages() {
        // The sums come in the order early X + Z, middle Y + Z, prime Y + X, late all three. Here
        // that is 10 + 0, 8 + 0, 8 + 10 and 8 + 10 + 0.
        const PeriodSums sums = PeriodSumsOf(8, 10, 0);
        QCOMPARE(sums, (PeriodSums{10, 8, 18, 18}));
        const PeriodPages pages = StrokeSumPages(sums);
        const QString root = dir.path() + QStringLiteral("/기러기/");
        QCOMPARE(pages.early, root + QStringLiteral("초년운/su010.htm"));
        QCOMPARE(pages.middle, root + QStringLiteral("중년운/su08.htm"));
        QCOMPARE(pages.prime, root + QStringLiteral("장년운/su018.htm"));
        QCOMPARE(pages.late, root + QStringLiteral("말년운/su018.htm"));
        QVERIFY(pages.overflows.isEmpty());

        // With Y 50, X 40 and Z 15 the sums are 55, 65, 90 and 105, so only the late one
        // overflows.
        const PeriodPages over = StrokeSumPages(PeriodSumsOf(50, 40, 15));
        QCOMPARE(over.early, root + QStringLiteral("초년운/su055.htm"));
        QCOMPARE(over.middle, root + QStringLiteral("중년운/su065.htm"));
        QCOMPARE(over.prime, root + QStringLiteral("장년운/su090.htm"));
        // With no page name to append, the path ends at the folder, without a separator or a file.
        QCOMPARE(over.late, root + QStringLiteral("말년운"));
        QCOMPARE(over.overflows.size(), 1);
        QCOMPARE(over.overflows[0].prompt, QStringLiteral("성명풀이(100 초과) OverFlow105"));
        QCOMPARE(PhoneticPagePath(QStringLiteral("ABD")), dir.path() + QStringLiteral("/Name_Case5/ABD.htm"));
    }
};

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestNameRules)
#include "tst_name_rules.moc"
