// Name making's rules: the Hanja candidates of a syllable, the page paths of the previews and
// the certificate, the report's modes, and the wizard's four steps on a small fixture.
#include "names/name_state.h"
#include "names/naming_input.h"
#include "names/naming_rules.h"
#include "names/naming_wizard.h"

#include "naming_fixture.h"
#include "test_support.h"

#include <QtTest>

using namespace gaon::names;
namespace M = gaon::names::Mod성명학;

namespace {

// One entry per candidate, in list order and with repeats kept, so a comparison checks the order
// and the count as well as the syllables.
QStringList Syllables(const QList<HanjaCandidate>& candidates) {
    QStringList s;
    for (const auto& c : candidates) s << c.syllable;
    return s;
}

// The syllables of every candidate pass of an element's initials, in the order a step runs them.
QStringList StepSyllables(const QString& element, const QString& strokes) {
    QStringList s;
    // ElementInitials gives one character per pass. For 화 that is ㄴㄷㄹㅌ, so ListHanjaPass runs four
    // times and the results are joined in that order.
    for (QChar consonant : ElementInitials(element))
        s << Syllables(ListHanjaPass(strokes, QString(consonant)).candidates);
    return s;
}

// Reads one cell from each row, top to bottom, so comparing a column also fixes the number and
// order of the rows.
QStringList Column(const QList<ListRow>& rows, int column) {
    QStringList cells;
    for (const ListRow& r : rows) cells << r.value(column);
    return cells;
}

// A negative start makes section() count from the right: with parts = 3 a path ending in
// 기러기/초년운/su015.htm gives just that ending. The folder in front of it stays out of the comparison.
QString Tail(const QString& path, int parts) { return path.section(u'/', -parts); }

}  // namespace

// The rules and the wizard pass their results through the shared state in M, so a test sets what
// it needs there before the call and reads the outcome there afterwards. Tests that read tables
// create a namingtest::Folder first and take the table paths from it.
class TestNamingRules : public QObject {
    Q_OBJECT

private slots:
    // The input's checks; blanks are removed before steps 3 to 5 and from the surname handed over.
    void surnameChecks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ticked");
        // Put into M::HanjaName before the check. It decides how a typed 金 is refused: with 金 held
        // the check ends at step 4, with nothing held at step 3.
        QTest::addColumn<QString>("hanjaBefore");
        // The check that ended the run: 1 too long, 2 unknown two-syllable surname, 3 not Hangul,
        // 4 already converted, 5 one syllable with the two-syllable box ticked, 6 accepted.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("critical");
        QTest::addColumn<bool>("focus");
        // The value of M::TwoSyllableSurname after the check, which can differ from the ticked
        // value it started with.
        QTest::addColumn<bool>("twoSyllable");
        // The surname left in M::HangulName. The rows expect it filled at step 6 and empty after
        // each refusal.
        QTest::addColumn<QString>("hangul");
        const QString length = QStringLiteral("[경고] 한글 성만 입력!!");
        const QString notHangul = QStringLiteral("[경고] 한글이 아닙니다!!");
        QTest::newRow("김") << "김" << false << "" << 6 << "" << false << false << false << "김";
        // The box is not ticked, yet the flag ends up true: the check raises it by itself for a
        // two-syllable surname it knows.
        QTest::newRow("남궁") << "남궁" << false << "" << 6 << "" << false << false << true << "남궁";
        // Two Hangul syllables that are no known surname. The flag stays down and the cursor goes
        // back to the box.
        QTest::newRow("김이") << "김이" << false << "" << 2 << "[경고502] NO Data 두자성씨!!" << true << true << false
                              << "";
        // Too long is refused without sending the cursor back to the box, unlike steps 2 to 4.
        QTest::newRow("제갈공") << "제갈공" << false << "" << 1 << length << false << false << false << "";
        QTest::newRow("empty") << "" << false << "" << 3 << notHangul << false << true << false << "";
        QTest::newRow("a") << "a" << false << "" << 3 << notHangul << false << true << false << "";
        QTest::newRow("7") << "7" << false << "" << 3 << notHangul << false << true << false << "";
        QTest::newRow("blank a") << " a" << false << "" << 3 << notHangul << false << true << false << "";
        // Three blanks are not counted as a surname of three characters. With the blanks gone
        // nothing is left, and the row ends like the empty one.
        QTest::newRow("blanks only") << "   " << false << "" << 3 << notHangul << false << true << false << "";
        // Three characters with the blank, yet neither too long nor unknown: it is accepted as 남궁,
        // and the flag goes up as it does without the blank.
        QTest::newRow("남 궁") << "남 궁" << false << "" << 6 << "" << false << false << true << "남궁";
        // The refusal leaves the tick as the user set it, so the flag is still true afterwards.
        QTest::newRow("ticked 김") << "김" << true << "" << 5 << length << false << false << true << "";
        QTest::newRow("ticked 남궁") << "남궁" << true << "" << 6 << "" << false << false << true << "남궁";
        QTest::newRow("converted") << "金" << false << "金" << 4 << "[경고] 한자변환 재입력!!" << true << true << false
                                   << "";
        // A character that is no Hangul syllable is told so, counted as one character: not an
        // unknown two-syllable surname, not too long.
        QTest::newRow("emoji") << "😀" << false << "" << 3 << notHangul << false << true << false << "";
        // Each emoji is a surrogate pair, so this text is four QChars but two characters. A count
        // of QChars would end at step 1 as too long.
        QTest::newRow("two emoji") << "😀😀" << false << "" << 3 << notHangul << false << true << false << "";
        QTest::newRow("김 emoji") << "김😀" << false << "" << 3 << notHangul << false << true << false << "";
        // The no-break space is not one of the blanks that are removed. If it were, this row would
        // be accepted as 김.
        QTest::newRow("no-break space") << "김\u00A0" << false << "" << 3 << notHangul << false << true << false << "";
        QTest::newRow("right-to-left mark")
            << "\u200F김" << false << "" << 3 << notHangul << false << true << false << "";
        QTest::newRow("zero-width joiner")
            << "김\u200D" << false << "" << 3 << notHangul << false << true << false << "";
        QTest::newRow("Hanja not converted") << "金" << false << "" << 3 << notHangul << false << true << false << "";
        QTest::newRow("ab") << "ab" << false << "" << 3 << notHangul << false << true << false << "";
        // Three characters, so the length check answers first, although the emoji would fail the
        // Hangul check too.
        QTest::newRow("emoji past two") << "김😀수" << false << "" << 1 << length << false << false << false << "";
    }
    void surnameChecks() {
        QFETCH(QString, typed);
        QFETCH(bool, ticked);
        QFETCH(QString, hanjaBefore);
        QFETCH(int, step);
        QFETCH(QString, title);
        QFETCH(bool, critical);
        QFETCH(bool, focus);
        QFETCH(bool, twoSyllable);
        QFETCH(QString, hangul);
        // The reset comes first because the two assignments after it are inputs of the check;
        // resetting later would wipe them.
        M::ResetForTests();
        M::TwoSyllableSurname = ticked;
        M::HanjaName = hanjaBefore;
        const SurnameCheck check = CheckNamingSurname(typed);
        QCOMPARE(check.step, step);
        // An accepted surname has no refusal at all. It is compared as an empty title and not
        // critical, so the rows of step 6 need no case of their own.
        QCOMPARE(check.refusal ? check.refusal->title : QString(), title);
        QCOMPARE(check.refusal ? check.refusal->critical : false, critical);
        QCOMPARE(check.focusToBox, focus);
        QCOMPARE(M::TwoSyllableSurname, twoSyllable);
        QCOMPARE(M::HangulName, hangul);
        // Both the refusal of an already converted surname and an accepted one drop the Hanja held
        // so far, so the next conversion starts from nothing. The other steps are not checked for
        // this.
        if (step == 4 || step == 6) QCOMPARE(M::HanjaName, QString());
    }

    void enterReminder() {
        M::ResetForTests();
        // With no Hanja held a reminder is due, and its wording depends on whether the box holds
        // text: here just the conversion is asked for, and for an empty box the surname as well.
        QCOMPARE(EnterReminder(u"김")->prompt, QStringLiteral(" 한자변환후 입력을 눌러주세요!! "));
        QCOMPARE(EnterReminder(u"")->prompt, QStringLiteral(" 성씨입력하고 한자변환후 입력을 눌러주세요!! "));
        QCOMPARE(EnterReminder(u"")->title, QStringLiteral("[경고] 한자변환에러!!"));
        M::HanjaName = QStringLiteral("金");
        // Once M::HanjaName is filled there is no reminder, and the result is empty.
        QVERIFY(!EnterReminder(u"김"));
    }

    void elementInitials_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("initials");
        QTest::newRow("목") << "목"
                            << "ㄱㅋ";
        QTest::newRow("화") << "화"
                            << "ㄴㄷㄹㅌ";
        QTest::newRow("토") << "토"
                            << "ㅇㅎ";
        QTest::newRow("금") << "금"
                            << "ㅅㅈㅊ";
        QTest::newRow("수") << "수"
                            << "ㅁㅂㅍ";
        // Elements are matched by their Hangul names. The Hanja 木 gives no initials, so a step
        // built on it would run no pass, as with an empty element.
        QTest::newRow("other") << "木"
                               << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void elementInitials() {
        QFETCH(QString, element);
        QFETCH(QString, initials);
        QCOMPARE(ElementInitials(element), initials);
    }

    void candidateOfLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QString>("hanja");  // "" when the line offers nothing
        QTest::newRow("plain") << "민 民(백성 민) 5 1" << 5 << "民";
        QTest::newRow("other count") << "민 民(백성 민) 5 1" << 6 << "";
        // The stroke count is the first number after the closing parenthesis, 8 here; the numbers
        // behind it do not stop the line from matching.
        QTest::newRow("avoid code kept in") << "호 昊(하늘 호) 8 2 1" << 8 << "昊";
        // The count is compared as a number, so 08 in the table answers a search for 8.
        QTest::newRow("leading zero") << "하 河(물 하) 08 9" << 8 << "河";
        QTest::newRow("meaning holds a number") << "일 一(한 1 일) 1 2" << 1 << "一";
        // The 7 matches, but without parentheses the line offers no candidate.
        QTest::newRow("no paren") << "나 奈 7" << 7 << "";
        QTest::newRow("no number") << "나 奈(어찌 나) 획" << 7 << "";
        QTest::newRow("not a syllable") << "x 漢(한나라 한) 8 1" << 8 << "";
        // A closing parenthesis alone is not enough: no Hanja stands before an opening one, so the
        // line is passed over although 7 follows.
        QTest::newRow("paren before the Hanja") << "나)7" << 7 << "";
    }
    void candidateOfLine() {
        QFETCH(QString, line);
        QFETCH(int, wanted);
        QFETCH(QString, hanja);
        const auto c = CandidateOfLine(line, wanted);
        QCOMPARE(c ? c->hanja : QString(), hanja);
        // The syllable of a candidate is the first character of its line, here checked for each
        // row that offers one.
        if (c) QCOMPARE(c->syllable, line.left(1));
    }

    // Grouped by initial in the element's order, and by file order within one initial; a
    // tense initial is never listed; the stroke text is compared as a number.
    void passesOfAStep() {
        namingtest::Folder folder;
        // One syllable for each pass of 화: 나 for ㄴ, 두 for ㄷ, 리 for ㄹ and 태 for ㅌ.
        QCOMPARE(StepSyllables(QStringLiteral("화"), QStringLiteral("7")), (QStringList{"나", "두", "리", "태"}));
        QCOMPARE(StepSyllables(QStringLiteral("토"), QStringLiteral("08")), (QStringList{"아", "은", "하", "호"}));
        QCOMPARE(StepSyllables(QStringLiteral("토"), QStringLiteral("8")), (QStringList{"아", "은", "하", "호"}));
        // 수 runs ㅁ, ㅂ and ㅍ. The ㅂ pass finds nothing with 5 strokes and adds nothing, leaving 민
        // from the first pass and 평 from the last.
        QCOMPARE(StepSyllables(QStringLiteral("수"), QStringLiteral("5")), (QStringList{"민", "평"}));
        QVERIFY(!StepSyllables(QStringLiteral("화"), QStringLiteral("7")).contains(QStringLiteral("까")));
    }

    void passStopsAt300AndReportsAMissingFile() {
        namingtest::Folder folder;
        QStringList many;
        // Unicode gives each initial 588 syllables in a row (21 vowels times 28 endings), and the
        // block of ㄴ starts at 나, U+B098. All 305 lines therefore fit the pass, and the limit
        // alone can drop the last five.
        for (int i = 0; i < 305; ++i)
            many << QStringLiteral("%1 那(어찌 나) 7 1").arg(QChar(0xB098 + i));  // 나, 낙, ...
        QVERIFY(gaon::TextFile::WriteLines(folder.HanjaTable(), many).ok());
        const HanjaPass full = ListHanjaPass(u"7", u"ㄴ");
        QCOMPARE(full.candidates.size(), kHanjaPassSlots);
        // The first 300 lines in file order are kept: the last candidate is number 299 counted
        // from 0.
        QCOMPARE(full.candidates.last().syllable, QString(QChar(0xB098 + 299)));
        QFile::remove(folder.HanjaTable());
        // The same call after the file is gone reports it as missing and lists nothing, so the
        // candidates of the call before are not reused.
        const HanjaPass none = ListHanjaPass(u"7", u"ㄴ");
        QVERIFY(none.fileMissing && none.candidates.isEmpty());
    }

    void rowTexts() {
        QCOMPARE(SurnameRowText(QStringLiteral("南宮"), QStringLiteral("남궁")), QStringLiteral("南宮  남궁"));
        // The candidate holds the syllable first, but the cell shows the Hanja first, with two
        // blanks between them.
        QCOMPARE(CandidateCell({QStringLiteral("민"), QStringLiteral("民")}), QStringLiteral("民  민"));
        // The result box uses the cell's text with the two blanks reduced to one.
        QCOMPARE(ResultLabelText(u"民  민"), QStringLiteral("民 민"));
    }

    void pagesOfTheWizard() {
        namingtest::Folder folder;
        // The three elements become two letters, and those letters are the file name of the
        // phonetic page.
        QCOMPARE(SoundPatternLetters(u"목화토"), QStringLiteral("CA"));
        QCOMPARE(Tail(NamingPhoneticPagePath(u"목화토"), 2), QStringLiteral("Name_Case5/CA.htm"));
        // The arguments are not in the order of the periods of life: the second, 12, goes to the
        // prime years and the third, 13, to the middle years. Each number is padded to three
        // digits, so 15 becomes su015.htm.
        const PeriodPages pages = FortunePages("15", "12", "13", "20");
        QCOMPARE(Tail(pages.early, 3), QStringLiteral("기러기/초년운/su015.htm"));
        QCOMPARE(Tail(pages.middle, 3), QStringLiteral("기러기/중년운/su013.htm"));
        QCOMPARE(Tail(pages.prime, 3), QStringLiteral("기러기/장년운/su012.htm"));
        QCOMPARE(Tail(pages.late, 3), QStringLiteral("기러기/말년운/su020.htm"));
        QVERIFY(pages.overflows.isEmpty());
        // A number past 100 spoils its own page alone: the late path gets no file name and one
        // notice is made, while the early path is complete as before.
        const PeriodPages over = FortunePages("15", "12", "13", "105");
        QCOMPARE(over.overflows.size(), 1);
        QCOMPARE(over.overflows[0].prompt, QStringLiteral("성명풀이(100 초과) OverFlow105"));
        QVERIFY(!over.late.endsWith(QStringLiteral(".htm")));
        QCOMPARE(Tail(over.early, 1), QStringLiteral("su015.htm"));
    }

    void reportModes_data() {
        QTest::addColumn<int>("flags");  // 1 fortunes, 2 phonetic, 4 certificate
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        // One digit for each entry of buttonVisible in order, 1 for shown.
        QTest::addColumn<QString>("buttons");
        QTest::newRow("fortunes") << 1 << int(ReportPage::Early) << "▶ 중간결과 미리보기 ◀"
                                  << "획수로 본 이름풀이 - 초년운세"
                                  << "11110";
        // The phonetic preview has one page and no heading, so none of the page buttons is shown.
        QTest::newRow("phonetic") << 2 << int(ReportPage::Phonetic) << ""
                                  << "획수로 본 이름풀이 - 음원오행"
                                  << "00000";
        // The certificate adds the fifth button, which the preview of the fortunes leaves out, and
        // shortens the subtitle.
        QTest::newRow("certificate") << 4 << int(ReportPage::Early) << "▶ 작명증서 ◀"
                                     << "초년 운세"
                                     << "11111";
    }
    void reportModes() {
        QFETCH(int, flags);
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, buttons);
        // Each masked bit becomes a bool: flags 4 gives false, false, true, which is the
        // certificate alone.
        const ReportView view = ReportViewOf(flags & 1, flags & 2, flags & 4);
        QVERIFY(view.anyMode);
        QCOMPARE(int(view.page), page);
        QCOMPARE(view.title, title);
        QCOMPARE(view.subtitle, subtitle);
        QString shown;
        for (bool b : view.buttonVisible) shown += b ? u'1' : u'0';
        QCOMPARE(shown, buttons);
        QVERIFY(!ReportViewOf(false, false, false).anyMode);
    }

    // The wizard from the combinations to the second Hanja, on both combinations of the fixture.
    void wizardFourSteps_data() {
        QTest::addColumn<int>("comboRow");
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<QStringList>("firsts");
        QTest::addColumn<QString>("result1");
        // The middle element of the pattern picks the first syllable: in 금수토 it is 수 with 5
        // strokes, giving 民 and 平. In 목화토 it is 화 with 7 strokes, giving the four of the next row.
        QTest::newRow("5 5 08, 금수토") << 0 << QStringList{"금수토"} << QStringList{"民  민", "平  평"} << "民 민";
        QTest::newRow("5 7 08, 목화토") << 1 << QStringList{"목화토", "수목화"}
                                        << QStringList{"那  나", "杜  두", "李  리", "汰  태"} << "那 나";
    }
    void wizardFourSteps() {
        QFETCH(int, comboRow);
        QFETCH(QStringList, patterns);
        QFETCH(QStringList, firsts);
        QFETCH(QString, result1);
        namingtest::Folder folder;
        NamingWizard w;
        QVERIFY(w.Load(9735).messages.isEmpty());
        // After Load the shared names are empty, yet the later lists still show the surname 玄  현:
        // the wizard keeps its own copy.
        QVERIFY(M::HanjaName.isEmpty() && M::HangulName.isEmpty());
        QCOMPARE(w.state(), NamingWizard::ChooseStrokes);
        QCOMPARE(w.columns().size(), 8);
        QCOMPARE(w.columns()[7], (NamingWizard::Column{QStringLiteral("음원 오행"), 1600}));
        QCOMPARE(Column(w.rows(), 1), (QStringList{"5", "7"}));
        // The surname has 5 strokes and the syllables 7 and 8. The next four cells equal 7+8=15,
        // 5+7=12, 5+8=13 and 5+7+8=20, in the order FortunePages takes them. The last cell stays
        // empty until the sound patterns are listed.
        QCOMPARE(w.rows()[1], (ListRow{"5", "7", "08", "15", "12", "13", "20", ""}));
        QCOMPARE(w.prompt(), NamingWizard::DesignPrompt());
        QVERIFY(w.previewVisible() && !w.certificateVisible() && !w.resultBoxVisible());

        w.Select(comboRow);
        QVERIFY(w.Step().messages.isEmpty());
        QCOMPARE(w.state(), NamingWizard::ChooseSoundPattern);
        QCOMPARE(Column(w.rows(), 7), patterns);
        QCOMPARE(w.prompt(), QStringLiteral("▶ 음원오행을 선택해서 클릭해 주세요 !"));
        QVERIFY(w.subLogoPicture().endsWith(QStringLiteral("타로카드/images/음원오행운세.jpg")));

        // Nothing is selected between the two steps: a new list starts with its first row chosen.
        // With comboRow 1 the old selection would have taken 수목화, but ChosenSoundPattern below is
        // patterns[0].
        QVERIFY(w.Step().messages.isEmpty());
        QCOMPARE(w.state(), NamingWizard::ChooseFirstHanja);
        QCOMPARE(w.columns(), (QList<NamingWizard::Column>{{QStringLiteral("성씨 "), 1200},
                                                           {QStringLiteral("첫째 한자이름"), 3500}}));
        // The list shrinks to half of the width given to Load, 4867 after integer division, and
        // takes the full width again when the third column arrives.
        QCOMPARE(w.listWidthTw(), 9735 / 2);
        QVERIFY(w.largeListFont());
        QCOMPARE(Column(w.rows(), 0), QStringList(firsts.size(), QStringLiteral("玄  현")));
        QCOMPARE(Column(w.rows(), 1), firsts);
        QVERIFY(!w.previewVisible() && !w.explanationVisible());
        QVERIFY(w.logoPicture().endsWith(QStringLiteral("작명로고1.jpg")));
        QCOMPARE(w.prompt(), QStringLiteral("▶ 첫째한자이름을 선택해서 클릭해 주세요 !"));
        QCOMPARE(M::ChosenSoundPattern, patterns[0]);

        w.Select(-1);  // candidates listed, none chosen: the step waits
        QVERIFY(w.Step().messages.isEmpty());
        QCOMPARE(w.state(), NamingWizard::ChooseFirstHanja);
        w.Select(0);
        QVERIFY(w.Step().messages.isEmpty());
        QCOMPARE(w.state(), NamingWizard::ChooseSecondHanja);
        QCOMPARE(w.listWidthTw(), 9735);
        QCOMPARE(w.columns().last().header, QStringLiteral("둘째 한자이름"));
        // The chosen first syllable is repeated in each row beside the four second ones, which
        // come from 토 with 8 strokes: 아 and 은 for ㅇ, 하 and 호 for ㅎ.
        QCOMPARE(Column(w.rows(), 1), QStringList(4, firsts[0]));
        QCOMPARE(Column(w.rows(), 2), (QStringList{"兒  아", "恩  은", "河  하", "昊  호"}));
        QVERIFY(w.resultBoxVisible() && !w.certificateVisible());
        // The surname keeps the two blanks of its list cell, while the two picked syllables are
        // shown with one.
        QCOMPARE(w.result(0), QStringLiteral("玄  현"));
        QCOMPARE(w.result(1), result1);
        QCOMPARE(w.result(2), QString());
        QCOMPARE(w.prompt(), QStringLiteral("▶ 둘째한자이름을 선택해서 클릭해 주세요 !"));

        w.Select(3);
        QVERIFY(w.Step().messages.isEmpty());
        QCOMPARE(w.result(2), QStringLiteral("昊 호"));
        QVERIFY(w.certificateVisible());
        QCOMPARE(w.prompt(), QStringLiteral("▶ 둘째한자이름 최종 선택후, 작명증서보기를 클릭해 주세요 !"));
        w.Select(0);
        w.Step();  // another pick replaces the result box; the state stays 4
        QCOMPARE(w.state(), NamingWizard::ChooseSecondHanja);
        QCOMPARE(w.result(2), QStringLiteral("兒 아"));
        // With the second Hanja on screen there is nothing to preview, and the call opens no
        // viewer.
        QCOMPARE(w.Preview().viewer, NamingWizard::Outcome::Viewer::None);
    }

    // Previews from states 1 and 2 and the certificate: their pages, and one flag raised.
    void previewsAndCertificate() {
        namingtest::Folder folder;
        NamingWizard w;
        (void)w.Load(9735);
        QCOMPARE(w.Certificate().viewer, NamingWizard::Outcome::Viewer::None);  // hidden until state 4
        w.Select(1);
        QCOMPARE(w.Preview().viewer, NamingWizard::Outcome::Viewer::Preview);
        QVERIFY(M::PreviewFortunesMode && !M::PreviewPhoneticMode && !M::CertificateMode);
        // The pages come from the selected row 5 7 08 with 15, 12, 13 and 20, so the middle years
        // get 13 and the prime years 12.
        QCOMPARE(Tail(M::EarlyYearsPage, 3), QStringLiteral("기러기/초년운/su015.htm"));
        QCOMPARE(Tail(M::MiddleYearsPage, 3), QStringLiteral("기러기/중년운/su013.htm"));
        QCOMPARE(Tail(M::PrimeYearsPage, 3), QStringLiteral("기러기/장년운/su012.htm"));
        QCOMPARE(Tail(M::LateYearsPage, 3), QStringLiteral("기러기/말년운/su020.htm"));

        w.Step();
        // The same call now previews the sound pattern, and it lowers the flag of the fortunes
        // that the call before had raised.
        QCOMPARE(w.Preview().viewer, NamingWizard::Outcome::Viewer::Preview);
        QVERIFY(!M::PreviewFortunesMode && M::PreviewPhoneticMode && !M::CertificateMode);
        QCOMPARE(Tail(M::NamingPhoneticPage, 2), QStringLiteral("Name_Case5/CA.htm"));

        w.Step();
        w.Step();
        w.Step();  // the second pick shows the certificate button
        // The preview has already filled this page. Clearing it shows that the certificate builds
        // its pages again instead of finding them left over.
        M::EarlyYearsPage.clear();
        const auto certificate = w.Certificate();
        QCOMPARE(certificate.viewer, NamingWizard::Outcome::Viewer::Certificate);
        QVERIFY(!M::PreviewFortunesMode && !M::PreviewPhoneticMode && M::CertificateMode);
        QCOMPARE(Tail(M::EarlyYearsPage, 1), QStringLiteral("su015.htm"));
        QCOMPARE(Tail(M::NamingPhoneticPage, 1), QStringLiteral("CA.htm"));
        w.End();
        QVERIFY(!w.tableOpen());
    }

    void fortuneNumbersPastThePages() {
        namingtest::Folder folder;
        // Load lists the combinations of this stroke count, so it has to be set before the call.
        M::SurnameStrokes = 9;
        NamingWizard w;
        (void)w.Load(9735);
        const auto preview = w.Preview();
        QCOMPARE(preview.viewer, NamingWizard::Outcome::Viewer::Preview);
        // The early and the late number are both past the limit and give one notice each. The
        // preview still opens, because the middle years have a page.
        QCOMPARE(preview.messages.size(), 2);
        QCOMPARE(preview.messages[0].title, QStringLiteral("[OverFlow NameCountSU]"));
        QCOMPARE(preview.messages[1].prompt, QStringLiteral("성명풀이(100 초과) OverFlow119"));
        QVERIFY(!M::EarlyYearsPage.endsWith(QStringLiteral(".htm")) &&
                !M::LateYearsPage.endsWith(QStringLiteral(".htm")));
        QCOMPARE(Tail(M::MiddleYearsPage, 1), QStringLiteral("su069.htm"));
    }

    void emptyListsAndMissingFiles() {
        namingtest::Folder folder;
        // No combination for the surname: the step does nothing.
        M::SurnameStrokes = 11;
        NamingWizard none;
        QVERIFY(none.Load(9735).messages.isEmpty());
        QVERIFY(none.rows().isEmpty());
        none.Step();
        QCOMPARE(none.state(), NamingWizard::ChooseStrokes);
        QCOMPARE(none.Preview().viewer, NamingWizard::Outcome::Viewer::None);

        // No Hanja table: one notice per pass, then the empty first list.
        M::SurnameStrokes = 5;
        QFile::remove(folder.HanjaTable());
        NamingWizard w;
        (void)w.Load(9735);
        w.Select(1);
        w.Step();
        QCOMPARE(w.Step().messages.size(), 4);  // 화: ㄴ ㄷ ㄹ ㅌ
        QVERIFY(w.rows().isEmpty());
        // An empty list does not hold the wizard back as an unselected row does: the step goes on
        // to the second Hanja, reports that there is no choice, and reports it again on each
        // further step.
        const auto empty = w.Step();
        QCOMPARE(w.state(), NamingWizard::ChooseSecondHanja);
        QCOMPARE(w.columns().size(), 3);
        QCOMPARE(w.listWidthTw(), 9735);
        QCOMPARE(empty.messages, (QList<Message>{{QStringLiteral("선택값이 없습니다!! "), QString(), false}}));
        QCOMPARE(w.Step().messages, empty.messages);
        QVERIFY(!w.resultBoxVisible());

        // No combination table: told once, nothing listed.
        QFile::remove(folder.CombinationTable());
        NamingWizard noTable;
        const auto loaded = noTable.Load(9735);
        QCOMPARE(loaded.messages,
                 (QList<Message>{{QStringLiteral("File Not Found"), QStringLiteral("Err~~~~"), false}}));
        QVERIFY(noTable.rows().isEmpty());
        QVERIFY(noTable.Step().messages.isEmpty());
        // SQLite can create a missing database when it opens one. The failed load must not leave
        // an empty file that would later pass for a table.
        QVERIFY(!QFile::exists(folder.CombinationTable()));
    }

    // The wizard reads the Hanja table once while it is open: a file replaced by one of the
    // same size and time is not read again by the next step; a file that changed size is.
    void hanjaTableHeldWhileTheWizardIsOpen() {
        namingtest::Folder folder;
        const QString path = folder.HanjaTable();
        const auto replace = [&](const QString& from, const QString& to, bool keepStamp) {
            // The time is read before the file is written, since writing changes it.
            const QDateTime stamp = QFileInfo(path).lastModified();
            // Each replacement starts from the fixture's original lines, not from the file, so the
            // second call below brings 兒 back.
            QStringList lines = namingtest::kHanjaLines;
            lines.replaceInStrings(from, to);
            QVERIFY(gaon::TextFile::WriteLines(path, lines).ok());
            if (!keepStamp) return;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        };
        // Stops with the first Hanja listed, after the table has been read once. The next Select
        // and Step of the caller then need the table again for the second syllable.
        const auto toSecondHanja = [](NamingWizard& w) {
            (void)w.Load(9735);
            w.Select(1);  // 5 7 08, 목화토: the second syllable takes 8 strokes and ㅇ or ㅎ
            w.Step();
            w.Step();
        };

        NamingWizard held;
        toSecondHanja(held);
        // 兒 and 牙 take three bytes each in UTF-8, so the size stays the same, and the time is put
        // back. The wizard has nothing to tell the files apart by.
        replace(QStringLiteral("兒(아이"), QStringLiteral("牙(아이"), true);
        held.Select(0);
        held.Step();
        QCOMPARE(Column(held.rows(), 2), (QStringList{"兒  아", "恩  은", "河  하", "昊  호"}));

        // A wizard opened now reads the table with 牙; the table then changes size, with 兒 again.
        NamingWizard fresh;
        toSecondHanja(fresh);
        // The added " 2" makes the file two bytes longer, so the change shows in its size. The
        // stroke count is still 8, and the line remains a candidate.
        replace(QStringLiteral("兒(아이 아) 8 3"), QStringLiteral("兒(아이 아) 8 3 2"), false);
        fresh.Select(0);
        fresh.Step();
        QCOMPARE(Column(fresh.rows(), 2), (QStringList{"兒  아", "恩  은", "河  하", "昊  호"}));
    }

    // A pipe, a folder or an oversized file in place of the Hanja table: every pass says why,
    // without waiting; the wizard tells it once for the step, not at each of its passes.
    void unreadableHanjaTable() {
        namingtest::Folder folder;
        NamingWizard w;
        (void)w.Load(9735);
        w.Select(1);
        w.Step();
        HanjaPass pass;
        NamingWizard::Outcome step;
        {
            const QString pipe = folder.HanjaTable();
            QVERIFY(gaontest::MakeFifo(pipe));
            // Declared before the guard, so it runs after the guard has ended; the pipe is gone
            // when the block is left, also on an early return.
            const auto removePipe = qScopeGuard([&] { QFile::remove(pipe); });
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "the wizard's Hanja pass reading a pipe");
            pass = ListHanjaPass(u"7", u"ㄴ");
            step = w.Step();  // 화: four passes
        }
        QVERIFY(!pass.fileMissing && pass.candidates.isEmpty());
        QVERIFY2(pass.readError.startsWith(QStringLiteral("일반 파일이 아니어서 읽지 않습니다")),
                 qPrintable(pass.readError));
        // Four passes fail for the same reason and give one message, whereas a missing table gives
        // one for each pass.
        QCOMPARE(step.messages, (QList<Message>{NameTableErrorMessage(pass.readError)}));
        QCOMPARE(w.state(), NamingWizard::ChooseFirstHanja);
        QVERIFY(w.rows().isEmpty());
    }

    // Something other than a regular file where the database library keeps the combination
    // table's journal, log or shared memory: the wizard does not wait on it (the guard fails the
    // suite), and the table is told as not opened, naming that file.
    void aPipeBesideTheCombinationTableIsTold_data() {
        QTest::addColumn<QString>("suffix");
        for (const char* suffix : {"-journal", "-wal", "-shm"}) QTest::newRow(suffix) << suffix;
    }
    void aPipeBesideTheCombinationTableIsTold() {
        QFETCH(QString, suffix);
        namingtest::Folder folder;
        // SQLite names these files after the database, with the suffix added to its full name.
        const QString side = folder.CombinationTable() + suffix;
        QVERIFY(gaontest::MakeFifo(side));
        NamingWizard w;
        NamingWizard::Outcome loaded;
        {
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "the wizard's surname pick beside a pipe");
            loaded = w.Load(9735);
        }
        // The expected reason is built from the side file's path, so a message that names the
        // table itself would not match.
        const QString why = gaon::ReadError{gaon::ReadFault::NotRegularFile, side, 0, {}}.Describe();
        QCOMPARE(loaded.messages, QList<Message>{TableOpenFailedMessage(why)});
        QVERIFY(w.rows().isEmpty());
    }

    // A combination table that is there but cannot be read is told as such, never as a
    // missing file or an empty list.
    void combinationTableFailuresAreTold() {
        namingtest::Folder folder;
        const QString title = QStringLiteral("[경고] 작명변환표 에러");

        // Damaged in its middle: the table opens, then the read fails part-way.
        QStringList many;
        // Enough copies to spread the rows over many pages, so that a damaged block in the middle
        // leaves the start of the file, which is needed for opening, intact.
        for (int i = 0; i < 2000; ++i) many << namingtest::kCombinationRows;
        namingtest::WriteCombinationTable(folder.CombinationTable(), many);
        {
            QFile file(folder.CombinationTable());
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Works from left to right in whole blocks: a file of 40960 bytes has 10 blocks, half
            // is 5, and the write starts at 20480. It overwrites exactly one block.
            QVERIFY(file.seek(file.size() / 4096 / 2 * 4096));
            QCOMPARE(file.write(QByteArray(4096, '\xff')), qint64(4096));
        }
        NamingWizard damaged;
        const auto loaded = damaged.Load(9735);
        QCOMPARE(loaded.messages.size(), 1);
        QCOMPARE(loaded.messages[0].title, title);
        QVERIFY(loaded.messages[0].critical);
        QVERIFY(loaded.messages[0].prompt.startsWith(QStringLiteral("작명변환표를 읽지 못했습니다.\n")));
        QVERIFY(damaged.rows().isEmpty());

        // No database at all: not opened, and not called missing.
        QFile::remove(folder.CombinationTable());
        {
            QFile file(folder.CombinationTable());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // These bytes lack the header of an SQLite file, so the failure is told as one of
            // opening, not of reading as above.
            file.write(QByteArray(8192, 'x'));
        }
        M::SurnameStrokes = 5;
        NamingWizard garbage;
        const auto refused = garbage.Load(9735);
        QCOMPARE(refused.messages.size(), 1);
        QCOMPARE(refused.messages[0].title, title);
        QVERIFY(refused.messages[0].prompt.startsWith(QStringLiteral("작명변환표를 열지 못했습니다.\n")));

        // Locked by another writer when the step reads the sound patterns: told, and the
        // wizard stays in its first step with its combinations.
        namingtest::WriteCombinationTable(folder.CombinationTable(), namingtest::kCombinationRows);
        M::SurnameStrokes = 5;
        NamingWizard w;
        QVERIFY(w.Load(9735).messages.isEmpty());
        const QList<ListRow> combinations = w.rows();
        auto writer = gaon::SqliteDb::Open(folder.CombinationTable(), gaon::SqliteDb::OpenMode::ReadWrite);
        QVERIFY(writer.ok());
        // The exclusive transaction on a second connection keeps the wizard's own connection from
        // reading until the COMMIT below.
        QVERIFY(writer.value().Exec(QStringLiteral("BEGIN EXCLUSIVE")).ok());
        const auto locked = w.Step();
        QCOMPARE(locked.messages.size(), 1);
        QVERIFY(locked.messages[0].critical);
        QVERIFY(locked.messages[0].prompt.contains(QStringLiteral("locked")));
        QCOMPARE(w.state(), NamingWizard::ChooseStrokes);
        QCOMPARE(w.rows(), combinations);
        QVERIFY(writer.value().Exec(QStringLiteral("COMMIT")).ok());
        // The same wizard goes on once the lock is released: its selection and list have survived
        // the failed step, and no new Load is needed.
        QVERIFY(w.Step().messages.isEmpty());
        QCOMPARE(w.state(), NamingWizard::ChooseSoundPattern);
    }
};

// Runs without a GUI application, so a test added here cannot create widgets.
QTEST_GUILESS_MAIN(TestNamingRules)
#include "tst_naming_rules.moc"
