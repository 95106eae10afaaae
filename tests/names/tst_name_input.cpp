// The name input's checks and the pickers' work on the name state, without a window: the
// refusal matrix, every accepted shape with the flags it hands on, the pickers' cuts of the
// name and what each pick writes, and the analysis with its refusal and overflow.
#include "names/name_input.h"
#include "names/name_pickers.h"
#include "names/name_state.h"
#include "platform/paths.h"

#include <QtTest>

using namespace gaon::names;
namespace S = gaon::names::Mod성명학;

namespace {
// Builds a picker line from only the two fields these tests need; everything else keeps its
// default. The stroke count narrows from int to qint16, so pass values that fit.
NameHanjaLine Hanja(const QString& hanja, int strokes) {
    NameHanjaLine line;
    line.hanja = hanja;
    line.strokes = qint16(strokes);
    return line;
}
}  // namespace

// Slots ending in _data fill the table for the slot of the same base name, which then runs once
// per row. Column names must match the QFETCH names, and the types must match too.
class TestNameInput : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again before each data row. The name state
    // is namespace-level and shared, so without the reset one row's flags and strokes would reach
    // the next.
    void init() { S::ResetForTests(); }

    void isAlphaNumeric_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("result");
        // Empty text holds no offending character, so the answer is true. Emptiness is refused
        // separately, as 101.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("letters both cases, digits, _") << QStringLiteral("aZ09_") << true;
        QTest::newRow("Hangul") << QStringLiteral("김") << false;
        QTest::newRow("blank") << QStringLiteral(" ") << false;
        // Unicode counts this as a letter, so a check built on QChar::isLetter would wrongly
        // accept it; only the ASCII forms pass.
        QTest::newRow("full-width letter") << QStringLiteral("Ａ") << false;
        QTest::newRow("hyphen") << QStringLiteral("-") << false;
    }
    void isAlphaNumeric() {
        QFETCH(QString, text);
        QFETCH(bool, result);
        QCOMPARE(IsAlphaNumeric(text), result);
    }

    // Every refusal in check order; 200 comes first even past five characters, and for any
    // character that is not a Hangul syllable.
    void refusals_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("two");
        QTest::addColumn<bool>("one");
        QTest::addColumn<int>("number");
        QTest::newRow("200 lower letter") << QStringLiteral("김a") << false << false << 200;
        QTest::newRow("200 upper letter") << QStringLiteral("Kim") << false << false << 200;
        QTest::newRow("200 digit") << QStringLiteral("김민1") << false << false << 200;
        QTest::newRow("200 underscore past 5") << QStringLiteral("김민수철수영_") << false << false << 200;
        // Whatever is no Hangul syllable, counted as one character, however many UTF-16 units.
        QTest::newRow("200 emoji") << QStringLiteral("김😀수") << false << false << 200;
        // Two characters but four UTF-16 units. Neither count may turn this into a length or
        // surname refusal.
        QTest::newRow("200 emoji alone") << QStringLiteral("😀😀") << false << false << 200;
        QTest::newRow("200 right-to-left mark") << QStringLiteral("김\u200F민수") << false << false << 200;
        // Ordinary blanks are dropped from a name, but this one must not be. QChar::isSpace is
        // true for it, so stripping by that test would leave a valid two-syllable name.
        QTest::newRow("200 no-break space") << QStringLiteral("김\u00A0민") << false << false << 200;
        // Without the invisible joiner this is 남궁민 with 두자 ticked, which acceptedShapes takes, so
        // the joiner alone causes the refusal.
        QTest::newRow("200 zero-width joiner") << QStringLiteral("남궁\u200D민") << true << false << 200;
        QTest::newRow("200 Hanja") << QStringLiteral("金민") << false << false << 200;
        // A single jamo lies outside the block of composed syllables, so it is refused although it
        // is Korean script.
        QTest::newRow("200 jamo") << QStringLiteral("ㄱ민수") << false << false << 200;
        QTest::newRow("200 lone surrogate") << QString::fromUtf16(u"김\xD83D수") << false << false << 200;
        QTest::newRow("101 empty") << QString() << false << false << 101;
        // Blanks are dropped before counting, so four of them are an empty name and not a
        // four-syllable one. Both ticks are set to show that 101 comes before the tick checks.
        QTest::newRow("101 blanks only") << QStringLiteral("    ") << true << true << 101;
        QTest::newRow("202 one syllable") << QStringLiteral(" 김 ") << false << false << 202;
        QTest::newRow("201 five") << QStringLiteral("김민수철수") << false << false << 201;
        // 남궁 is a known surname, so the only conflict is the tick: two surname syllables plus a
        // one-syllable given name make three, not four.
        QTest::newRow("301 four + 외자") << QStringLiteral("남궁민수") << false << true << 301;
        QTest::newRow("301 two, both ticked") << QStringLiteral("김민") << true << true << 301;
        // A two-syllable surname would use up the whole box and leave no given name.
        QTest::newRow("303 two + 두자") << QStringLiteral("김민") << true << false << 303;
        QTest::newRow("502 four, unknown surname") << QStringLiteral("김이민수") << false << false << 502;
        // Three syllables with a one-syllable given name leave 김민 as the surname, which is not in
        // the known list. The 두자 tick in the next row leads to the same cut.
        QTest::newRow("502 three + 외자") << QStringLiteral("김민수") << false << true << 502;
        QTest::newRow("502 three + 두자") << QStringLiteral("김민수") << true << false << 502;
    }
    void refusals() {
        QFETCH(QString, box);
        QFETCH(bool, two);
        QFETCH(bool, one);
        QFETCH(int, number);
        // Leftovers of an earlier name, set so that the checks at the end prove the clearing; on a
        // freshly reset state they could pass without it.
        S::HangulName = QStringLiteral("이전");
        S::HanjaName = QStringLiteral("李");
        S::SurnameStrokes = 7;
        S::HanjaConverted = true;
        // A filled optional is a refusal and an empty one means the name was accepted. QVERIFY
        // returns from the test on failure, so the dereferences below it are reached only with a
        // value.
        const std::optional<Refusal> refusal = ConvertName(box, two, one);
        QVERIFY(refusal);
        QCOMPARE(refusal->number, number);
        QCOMPARE(refusal->message, RefusalOf(number).message);
        QCOMPARE(refusal->message.critical, number == 502);
        // The conversion start has already cleared the previous name.
        QVERIFY(S::HangulName.isEmpty() && S::HanjaName.isEmpty() && !S::HanjaConverted);
        QCOMPARE(S::SurnameStrokes, qint16(0));
    }

    void refusalTexts() {
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments. The blanks at both ends belong to the expected text.
        QCOMPARE(RefusalOf(200).message,
                 (Message{QStringLiteral(" 한글로 적어주세요!! "), QStringLiteral("[경고200] 한글 에러!!"), false}));
        QCOMPARE(RefusalOf(101).message.title, QStringLiteral("[경고101] Null 입력 !!"));
        QCOMPARE(RefusalOf(202).message.prompt, QStringLiteral(" 성씨를포함해서 이름만 입력하세요!! "));
        QCOMPARE(RefusalOf(301).message.title, QStringLiteral("[경고301] 두자성씨 체크 + 외자이름 체크!!"));
        QCOMPARE(RefusalOf(303).message.title, QStringLiteral("[경고303] 두자성씨 체크 + 외자이름 !!"));
        QCOMPARE(RefusalOf(502).message, (Message{QStringLiteral("데이타에없는 두자리성씨입니다!! "),
                                                  QStringLiteral("[경고502] NO Data 두자성씨!!"), true}));
    }

    void acceptedShapes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("two");
        QTest::addColumn<bool>("one");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("twoAfter");
        QTest::addColumn<bool>("oneAfter");
        QTest::addColumn<QString>("elements");
        // Two syllables can only be 1 + 1, so the one-syllable flag comes back set even without
        // the tick.
        QTest::newRow("2, none") << QStringLiteral("김민") << false << false << QStringLiteral("김민") << false << true
                                 << QStringLiteral("목수");
        QTest::newRow("2, 외자") << QStringLiteral("김민") << false << true << QStringLiteral("김민") << false << true
                                 << QStringLiteral("목수");
        QTest::newRow("3, none, blanks") << QStringLiteral(" 김 민 수 ") << false << false << QStringLiteral("김민수")
                                         << false << false << QStringLiteral("목수금");
        // A known surname alone does not make three syllables 2 + 1; a tick is needed. The
        // elements show the cut: 1 + 2 gives one per syllable, 화목수, while 2 + 1 skips the
        // surname's second syllable and gives 화수.
        QTest::newRow("3 남궁, none: 1 + 2") << QStringLiteral("남궁민") << false << false << QStringLiteral("남궁민")
                                             << false << false << QStringLiteral("화목수");
        QTest::newRow("3 남궁, 두자") << QStringLiteral("남궁민") << true << false << QStringLiteral("남궁민") << true
                                      << false << QStringLiteral("화수");
        // The 외자 tick alone implies the two-syllable surname, so both flags come back set. The
        // reverse does not hold: 두자 alone, in the row above, leaves the one-syllable flag false.
        QTest::newRow("3 남궁, 외자") << QStringLiteral("남궁민") << false << true << QStringLiteral("남궁민") << true
                                      << true << QStringLiteral("화수");
        QTest::newRow("3 남궁, both") << QStringLiteral("남궁민") << true << true << QStringLiteral("남궁민") << true
                                      << true << QStringLiteral("화수");
        // With four syllables the known surname is enough to set the flag, no tick needed.
        QTest::newRow("4 남궁, none") << QStringLiteral("남궁민수") << false << false << QStringLiteral("남궁민수")
                                      << true << false << QStringLiteral("화수금");
        QTest::newRow("4 황보, 두자") << QStringLiteral("황보민수") << true << false << QStringLiteral("황보민수")
                                      << true << false << QStringLiteral("토수금");
    }
    void acceptedShapes() {
        QFETCH(QString, box);
        QFETCH(bool, two);
        QFETCH(bool, one);
        QFETCH(QString, name);
        QFETCH(bool, twoAfter);
        QFETCH(bool, oneAfter);
        QFETCH(QString, elements);
        // Set beforehand so that the last check shows an accepted name also drops the previous
        // Hanja.
        S::HanjaName = QStringLiteral("李");
        QVERIFY(!ConvertName(box, two, one));
        QCOMPARE(S::HangulName, name);
        QCOMPARE(S::TwoSyllableSurname, twoAfter);
        QCOMPARE(S::OneSyllableGivenName, oneAfter);
        QCOMPARE(S::PhoneticElementText, elements);
        QVERIFY(S::HanjaName.isEmpty());
    }

    // Every known two-syllable surname is taken in a four-syllable name; a near miss is not.
    void knownTwoSyllableSurnames() {
        // Pins the size of the list, so adding or removing a surname means changing this number
        // too.
        QCOMPARE(KnownTwoSyllableSurnames().size(), 13);
        for (const QString& surname : KnownTwoSyllableSurnames())
            QVERIFY2(!ConvertName(surname + QStringLiteral("민수"), false, false), qPrintable(surname));
        // Differs from 남궁 in the second syllable only, so matching on the first syllable would let
        // it through.
        QCOMPARE(ConvertName(QStringLiteral("남공민수"), false, false)->number, 502);
    }

    // Surname picker, then the given-name pickers, for the shapes that reach them.
    void pickerFlows_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("two");
        QTest::addColumn<bool>("one");
        QTest::addColumn<QStringList>("surnameLabels");
        QTest::addColumn<QString>("surnameHanja");
        QTest::addColumn<QStringList>("middleLabels");
        QTest::addColumn<QStringList>("lastLabels");  // empty: the name completes in the middle picker
        QTest::addColumn<QString>("hanjaName");
        QTest::newRow("1 + 1") << QStringLiteral("김민") << false << false << QStringList{"김", "민", ""}
                               << QStringLiteral("金") << QStringList{"金", "민", ""} << QStringList{}
                               << QStringLiteral("金旻");
        QTest::newRow("1 + 2") << QStringLiteral("이민수") << false << false << QStringList{"이", "민", "수"}
                               << QStringLiteral("李") << QStringList{"李", "민", "수"} << QStringList{"李", "旻", "수"}
                               << QStringLiteral("李旻洙");
        // The 두자 tick is essential here: without it 남궁민 is cut 1 + 2 and the surname label would
        // be 남 alone.
        QTest::newRow("2 + 1") << QStringLiteral("남궁민") << true << false << QStringList{"남궁", "민", ""}
                               << QStringLiteral("南宮") << QStringList{"南宮", "민", ""} << QStringList{}
                               << QStringLiteral("南宮旻");
        QTest::newRow("2 + 2") << QStringLiteral("남궁민수") << false << false << QStringList{"남궁", "민", "수"}
                               << QStringLiteral("南宮") << QStringList{"南宮", "민", "수"}
                               << QStringList{"南宮", "旻", "수"} << QStringLiteral("南宮旻洙");
    }
    void pickerFlows() {
        QFETCH(QString, box);
        QFETCH(bool, two);
        QFETCH(bool, one);
        QFETCH(QStringList, surnameLabels);
        QFETCH(QString, surnameHanja);
        QFETCH(QStringList, middleLabels);
        QFETCH(QStringList, lastLabels);
        QFETCH(QString, hanjaName);
        // As string lists, the three parts are compared in one step, and a failure names the index
        // that differs.
        const auto labels = [](const NameSplit& s) { return QStringList{s.surname, s.first, s.second}; };

        QVERIFY(!ConvertName(box, two, one));
        QCOMPARE(labels(SplitForSurnamePicker()), surnameLabels);
        // The same 19 strokes go in for every surname, since the test only checks that the number
        // is carried through to the state.
        PickSurnameHanja({surnameHanja, QStringLiteral("19"), 19});
        QCOMPARE(S::HanjaName, surnameHanja);

        const NameSplit middle = SplitForMiddlePicker();
        // Each split reads what the pick before it wrote: the surname label is now Hanja while the
        // given name is still Hangul. The calls therefore have to stay in this order.
        QCOMPARE(labels(middle), middleLabels);
        const AfterMiddlePick route = PickMiddleHanja(Hanja(QStringLiteral("旻"), 8), GivenNamePart(middle));
        QCOMPARE(route, lastLabels.isEmpty() ? AfterMiddlePick::NameComplete : AfterMiddlePick::OpenLastPicker);
        if (!lastLabels.isEmpty()) {
            // With a syllable still to pick, the name must not count as converted yet, because
            // StartAnalysis relies on this flag.
            QVERIFY(!S::HanjaConverted);
            QCOMPARE(labels(SplitForLastPicker()), lastLabels);
            PickLastHanja(Hanja(QStringLiteral("洙"), 10));
        }
        QCOMPARE(S::HanjaName, hanjaName);
        QCOMPARE(S::SurnameStrokes, qint16(19));
        QCOMPARE(S::MiddleStrokes, qint16(8));
        // When the middle pick completes the name, the last count stays zero.
        QCOMPARE(S::LastStrokes, qint16(lastLabels.isEmpty() ? 0 : 10));
        QVERIFY(S::HanjaConverted);
        // Completing the name also lowers both shape flags, including the one ConvertName raised
        // for the 남궁 rows.
        QVERIFY(!S::TwoSyllableSurname && !S::OneSyllableGivenName);
    }

    // The refusal while the box is empty or the name unconverted; then the five pages, with
    // an overflowing late sum left without a page.
    void analysis() {
        gaon::SetProgramFolder(QStringLiteral("/p"));
        S::HanjaConverted = false;
        AnalysisStart start = StartAnalysis(QStringLiteral("金旻"));
        QCOMPARE(start.refusal, NotConvertedMessage());
        QVERIFY(start.refusal->critical);
        QVERIFY(S::EarlyYearsPage.isEmpty());

        S::HanjaConverted = true;
        // The converted flag alone is not enough; a box holding only blanks is refused as well.
        QCOMPARE(StartAnalysis(QStringLiteral("   ")).refusal, NotConvertedMessage());

        S::SurnameStrokes = 8;
        S::MiddleStrokes = 10;
        // Strokes and elements are set by hand because neither ConvertName nor the pickers run in
        // this test.
        S::PhoneticElementText = QStringLiteral("목수");
        start = StartAnalysis(QStringLiteral("金旻"));
        QVERIFY(!start.refusal && start.overflows.isEmpty());
        // The number follows su0 without padding, so 10 gives su010 and 8 gives su08. With 8 and
        // 10 strokes and no last count, the prime and late sums are both 18.
        QCOMPARE(S::EarlyYearsPage, QStringLiteral("/p/기러기/초년운/su010.htm"));
        QCOMPARE(S::MiddleYearsPage, QStringLiteral("/p/기러기/중년운/su08.htm"));
        QCOMPARE(S::PrimeYearsPage, QStringLiteral("/p/기러기/장년운/su018.htm"));
        QCOMPARE(S::LateYearsPage, QStringLiteral("/p/기러기/말년운/su018.htm"));
        QCOMPARE(S::PhoneticPage, QStringLiteral("/p/Name_Case5/CB.htm"));

        // Straddles the limit of 100: surname and middle give 90, which still has a page, while
        // all three give 105, the number that ends the overflow prompt.
        S::SurnameStrokes = 60;
        S::MiddleStrokes = 30;
        S::LastStrokes = 15;
        start = StartAnalysis(QStringLiteral("金旻洙"));
        QCOMPARE(start.overflows.size(), 1);
        QCOMPARE(start.overflows[0].prompt, QStringLiteral("성명풀이(100 초과) OverFlow105"));
        QCOMPARE(S::PrimeYearsPage, QStringLiteral("/p/기러기/장년운/su090.htm"));
        // Only the folder remains. The su018.htm path from the analysis above must not survive as
        // a stale result.
        QCOMPARE(S::LateYearsPage, QStringLiteral("/p/기러기/말년운"));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc include after it is
// required because a Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestNameInput)
#include "tst_name_input.moc"
