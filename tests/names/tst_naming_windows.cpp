// Name making's windows on a small fixture: the input's checks and hand-over, the surname
// picker, the wizard from its first step to its last, the report viewer's modes and flags,
// and the mends (blanks removed, the old wizard closed, one mode flag, the viewer re-shown).
#include "names/name_state.h"
#include "names/names_art.h"
#include "names/naming_windows.h"

#include "naming_fixture.h"
#include "test_support.h"

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/web_browser.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QtTest>

using namespace gaon::names;
namespace M = gaon::names::Mod성명학;

namespace {

// The rows' order matters: the picker shows the three 김 characters in this order, and 錦 with 16
// strokes must come last, because that is the count left in SurnameStrokes before a pick. 현 has a
// single row, so slot 0 is certain to be 玄.
const QStringList kSurnames = {
    QStringLiteral("현 玄 5 1"),  QStringLiteral("김 金 8 1"),      QStringLiteral("김 今 4 2"),
    QStringLiteral("김 錦 16 3"), QStringLiteral("남궁 南宮 19 2"),
};

// Comparing the whole list checks the number of columns and their order as well as the wording.
QStringList Headers(QTreeWidget* lv) {
    QStringList h;
    for (int i = 0; i < lv->columnCount(); ++i) h << lv->headerItem()->text(i);
    return h;
}

// Reads top-level rows in display order, so an expected list also fixes how many rows a step
// offers.
QStringList Column(QTreeWidget* lv, int column) {
    QStringList cells;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) cells << lv->topLevelItem(i)->text(column);
    return cells;
}

// A negative section start counts from the right: with 3 parts a full path ending in
// 기러기/초년운/su015.htm gives just that, whatever folder the sample was made in.
QString Tail(const QString& path, int parts) { return path.section(u'/', -parts); }

// isVisibleTo asks whether a slot would show once the picker does, so the answer does not depend
// on the picker being on screen. Hidden slots are skipped and slot order is kept.
QStringList VisibleHanja(Frm작명학_성씨C* picker) {
    QStringList shown;
    for (auto* slot : picker->Lbl한자)
        if (slot->isVisibleTo(picker)) shown << slot->text();
    return shown;
}

}  // namespace

// Windows are looked up by type after each action, because many clicks close the window they are
// made in. What passes between windows (surname, strokes, mode flags, page paths) sits in the
// shared state M, so a test can also set it directly before showing a window.
class TestNamingWindows : public QObject {
    Q_OBJECT
    gaontest::SampleFolder sample_;
    // Records the messages the windows raise; init empties it, so messages[0] is the first one of
    // the running test or data row.
    gaontest::Seams seams_;

    // Types a surname into a fresh input window and converts it.
    void Convert(const QString& typed) {
        auto* input = gaon::Forms::Show<Frm작명풀이C>();
        input->txt성씨->setText(typed);
        // An accepted surname closes the input window within this click, so the pointer must not
        // be used afterwards; callers look up the picker instead.
        input->Lbl한자변환->click();
    }

    // The wizard for 玄 현 (5 strokes), opened through the input and the picker.
    Frm작명학_이름획수C* OpenWizard() {
        Convert(QStringLiteral("현"));
        auto* picker = gaon::Forms::Find<Frm작명학_성씨C>();
        // QVERIFY expands to a plain return and cannot stand in a function with a result, so
        // failure comes back as null and the caller does the QVERIFY.
        if (!picker) return nullptr;
        // The pick closes the picker and opens the wizard, so the picker pointer is finished after
        // this line.
        picker->Lbl한자[0]->click();
        return gaon::Forms::Find<Frm작명학_이름획수C>();
    }

private slots:
    // Runs once before all tests; the files stay in the sample folder for the whole class, so a
    // test that adds a file there has to remove it again.
    void initTestCase() {
        QVERIFY(sample_.ok());
        QVERIFY(gaon::TextFile::WriteLines(sample_.file(QStringLiteral("데이타/운세화일/성씨.txt")), kSurnames).ok());
        QVERIFY(gaon::TextFile::WriteLines(sample_.file(QStringLiteral("데이타/운세화일/이름한문획수.txt")),
                                           namingtest::kHanjaLines)
                    .ok());
        // The wizard's first list comes from these rows, matched by the surname's strokes: 5
        // strokes offer first-name strokes 5 and 7.
        namingtest::WriteCombinationTable(sample_.file(QStringLiteral("데이타/운세화일/작명변환표.mdb")),
                                          namingtest::kCombinationRows);
    }
    // Runs before each test and each data row. Windows go first, because closing one can still
    // write to the shared state or raise a message; the two later resets then wipe that too.
    void init() {
        gaon::Forms::ResetForTests();
        M::ResetForTests();
        seams_.clear();
    }

    void inputLayoutAndDefaults() {
        auto* input = gaon::Forms::Show<Frm작명풀이C>();
        QCOMPARE(input->windowTitle(), QStringLiteral("성명학-작명"));
        // The year, month, day and hour start at fixed values, not at today's date, so these
        // comparisons hold whenever the test runs.
        QCOMPARE(input->Cmb선택년->count(), 121);
        QCOMPARE(input->Cmb선택년->currentText(), QStringLiteral("2008년"));
        QCOMPARE(input->Cmb선택월->currentText(), QStringLiteral("07월"));
        QCOMPARE(input->Cmb선택일->currentText(), QStringLiteral("27일"));
        QCOMPARE(input->Cmb출생시->currentText(), QStringLiteral("09시:31분-11시:30분 사시"));
        QVERIFY(input->Opt성별1->isChecked());
        QCOMPARE(input->Lbl한자변환->toolTip(), QStringLiteral("한글 성씨를 한자변환하는 버튼"));
    }

    // A refusal keeps the window and empties the box; "남 궁" is handed over as 남궁.
    void inputRefusesOrHandsOver_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("title");  // "" when handed over
        QTest::newRow("김") << "김" << false << "";
        // The inner blank is removed before the check, so this counts as the two-syllable 남궁 and
        // passes without the tick.
        QTest::newRow("남 궁") << "남 궁" << false << "";
        // Nothing is left once the blanks are gone, and an empty surname gets the same refusal as
        // text that is not hangul.
        QTest::newRow("blanks") << "   " << false << "[경고] 한글이 아닙니다!!";
        // Proper hangul of two syllables, but not accepted as a two-syllable surname, so it gets a
        // different message from the blank row.
        QTest::newRow("김이") << "김이" << false << "[경고502] NO Data 두자성씨!!";
        // The tick announces a two-syllable surname, so a single syllable that passes unticked is
        // refused here.
        QTest::newRow("ticked 김") << "김" << true << "[경고] 한글 성만 입력!!";
    }
    void inputRefusesOrHandsOver() {
        QFETCH(QString, typed);
        QFETCH(bool, tick);
        QFETCH(QString, title);
        auto* input = gaon::Forms::Show<Frm작명풀이C>();
        // A click, unlike setting the state in code, also runs the window's click handling, which
        // updates TwoSyllableSurname.
        if (tick) input->Chk두자성씨->click();
        input->txt성씨->setText(typed);
        input->Lbl한자변환->click();
        if (title.isEmpty()) {
            QVERIFY(seams_.messages.isEmpty());
            QVERIFY(!gaon::Forms::Find<Frm작명풀이C>());
            auto* picker = gaon::Forms::Find<Frm작명학_성씨C>();
            QVERIFY(picker);
            // remove changes the string in place, so it works on a copy: typed "남 궁" is expected
            // as 남궁.
            QCOMPARE(picker->Lbl한자선택->text(), QString(typed).remove(u' '));
        } else {
            QCOMPARE(seams_.messages.size(), 1);
            QCOMPARE(seams_.messages[0].title, title);
            // The same pointer shows that the window stayed open rather than being closed and
            // shown anew.
            QCOMPARE(gaon::Forms::Find<Frm작명풀이C>(), input);
            QVERIFY(input->txt성씨->text().isEmpty());
        }
    }

    void enterAndClearLabels() {
        auto* input = gaon::Forms::Show<Frm작명풀이C>();
        input->txt성씨->setText(QStringLiteral("김"));
        input->Lbl입력->click();
        // value(0) yields an empty message when none was raised, so the test fails on the
        // comparison instead of reading past the end of the list.
        QCOMPARE(seams_.messages.value(0).prompt, QStringLiteral(" 한자변환후 입력을 눌러주세요!! "));
        QVERIFY(input->txt성씨->text().isEmpty());
        // The first click emptied the box, so this one takes the other branch and asks for a
        // surname first.
        input->Lbl입력->click();
        QCOMPARE(seams_.messages.value(1).prompt, QStringLiteral(" 성씨입력하고 한자변환후 입력을 눌러주세요!! "));
        input->Chk두자성씨->click();
        QVERIFY(M::TwoSyllableSurname);
        // Clearing must reset the check box and the shared flag together; either one left set
        // would carry the two-syllable choice into the next surname.
        input->Lbl청소->click();
        QVERIFY(!M::TwoSyllableSurname && !input->Chk두자성씨->isChecked());
    }

    void namingOnItsOwnStripStartsAfresh() {
        auto* input = gaon::Forms::Show<Frm작명풀이C>();
        input->txt성씨->setText(QStringLiteral("김"));
        // QPointer turns null if the old window is deleted, so the comparison below cannot be
        // fooled by a new window placed at the same address.
        QPointer<Frm작명풀이C> old(input);
        // Emitting the signal by hand stands for choosing 작명 on the strip of the window that
        // already serves that command.
        emit input->Flash1->FSCommand(QStringLiteral("작명"), QString());
        auto* fresh = gaon::Forms::Find<Frm작명풀이C>();
        QVERIFY(fresh && fresh != old.data());
        QVERIFY(fresh->txt성씨->text().isEmpty());
    }

    void pickerListsPicksAndGoesBack() {
        Convert(QStringLiteral("김"));
        auto* picker = gaon::Forms::Find<Frm작명학_성씨C>();
        QVERIFY(picker);
        QCOMPARE(VisibleHanja(picker), (QStringList{"金", "今", "錦"}));
        // Filling the list already writes SurnameStrokes, row after row, so it holds the count of
        // 錦 until a pick replaces it.
        QCOMPARE(M::SurnameStrokes, qint16(16));  // the last candidate's, before any pick
        // Slot 1 is 今 with 4 strokes, which differs from the leftover 16, so the next check proves
        // that the pick itself set the count.
        picker->Lbl한자[1]->click();
        QCOMPARE(M::SurnameStrokes, qint16(4));
        QVERIFY(!gaon::Forms::Find<Frm작명학_성씨C>());
        auto* wizard = gaon::Forms::Find<Frm작명학_이름획수C>();
        QVERIFY(wizard);
        QCOMPARE(wizard->Wizard().surnameHanja(), QStringLiteral("今"));
        QVERIFY(M::HanjaName.isEmpty() && M::HangulName.isEmpty());  // taken by the wizard

        // Closes the wizard so that the second half starts from no windows; the shared names were
        // just found empty, so they need no reset.
        gaon::Forms::ResetForTests();
        Convert(QStringLiteral("남궁"));
        QCOMPARE(VisibleHanja(gaon::Forms::Find<Frm작명학_성씨C>()), QStringList{QStringLiteral("南宮")});
        // Going back must empty the names the input handed over, or a later window could take up a
        // surname the user has abandoned.
        gaon::Forms::Find<Frm작명학_성씨C>()->Lbl돌아가기->click();
        QVERIFY(M::HanjaName.isEmpty() && M::HangulName.isEmpty());
        QVERIFY(gaon::Forms::Find<Frm작명풀이C>());
    }

    void pickerWithoutMatch_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("title");
        QTest::newRow("one syllable") << "박"
                                      << "[한자리성씨 경고] 입력사항 체크 에러!!!";
        // 독고 is absent from the fixture's surnames yet gets past the input, so the input's
        // two-syllable check does not rest on that file. The picker finds the gap, and its message
        // depends on the number of syllables.
        QTest::newRow("two syllables") << "독고"
                                       << "[두자리성씨 경고] 입력사항 체크 에러!!!";
    }
    void pickerWithoutMatch() {
        QFETCH(QString, surname);
        QFETCH(QString, title);
        Convert(surname);
        auto* picker = gaon::Forms::Find<Frm작명학_성씨C>();
        QVERIFY(picker);
        QCOMPARE(seams_.messages.size(), 1);
        QCOMPARE(seams_.messages[0].title, title);
        QVERIFY(VisibleHanja(picker).isEmpty());
        picker->Lbl한자[0]->click();  // a slot without a candidate does nothing
        QCOMPARE(gaon::Forms::Find<Frm작명학_성씨C>(), picker);
    }

    void wizardFromFirstToLastStep() {
        auto* w = OpenWizard();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("성명학-작명"));
        QCOMPARE(Headers(w->lv), (QStringList{"성씨 획수", "첫째 이름획수", "둘째 이름획수", "원 격", "형 격", "리 격",
                                              "정 격", "음원 오행"}));
        // Every column in sight at its designed share of the list, none read sideways.
        QVERIFY(w->lv->header()->length() <= w->lv->viewport()->width());
        QCOMPARE(w->lv->columnWidth(1), w->lv->columnWidth(2));
        // The columns may give up to a tenth of their design width so that all eight fit without a
        // scroll bar.
        QVERIFY(w->lv->columnWidth(1) >= gaon::Tw(2000) * 9 / 10);
        QVERIFY(w->lv->columnWidth(7) >= gaon::Tw(1600) * 9 / 10);
        QCOMPARE(Column(w->lv, 1), (QStringList{"5", "7"}));
        QVERIFY(w->Pic미리보기->isVisibleTo(w) && !w->Pic작명증서보기->isVisibleTo(w));
        QVERIFY(!w->Frame한자결과박스->isVisibleTo(w));
        // Kept for later: the first-character step narrows the list to half, and the
        // second-character step must restore exactly this width.
        const int fullWidth = w->lv->width();

        // A double click is the step button for the row it lands on.
        auto* row = w->lv->topLevelItem(0);
        // Emitting itemDoubleClicked by hand does not move the selection as a real double click
        // would, so the row is made current first.
        w->lv->setCurrentItem(row);
        emit w->lv->itemDoubleClicked(row, 0);
        QCOMPARE(w->Wizard().state(), NamingWizard::ChooseSoundPattern);
        QCOMPARE(w->Lbl획수선택설명->text(), QStringLiteral("▶ 음원오행을 선택해서 클릭해 주세요 !"));
        QCOMPARE(Column(w->lv, 7), QStringList{QStringLiteral("금수토")});

        // No row is chosen here. The step button does nothing without a selection, so its advance
        // shows that the wizard selects a row itself when it fills a list.
        w->Lbl선택하기->click();
        QCOMPARE(Headers(w->lv), (QStringList{"성씨 ", "첫째 한자이름"}));
        // The halving is done in whole numbers before the conversion, 9735 / 2 = 4867, and the
        // expected width has to round the same way.
        QCOMPARE(w->lv->width(), gaon::Tw(9735 / 2));
        QCOMPARE(w->lv->font().pointSizeF(), 14.0);
        QCOMPARE(Column(w->lv, 1), (QStringList{"民  민", "平  평"}));
        QVERIFY(!w->Pic미리보기->isVisibleTo(w) && !w->Pic격설명->isVisibleTo(w));

        w->Lbl선택하기->click();
        QCOMPARE(w->lv->width(), fullWidth);
        QCOMPARE(Headers(w->lv).last(), QStringLiteral("둘째 한자이름"));
        QVERIFY(w->lv->header()->length() <= w->lv->viewport()->width());
        QCOMPARE(Column(w->lv, 2), (QStringList{"兒  아", "恩  은", "河  하", "昊  호"}));
        QVERIFY(w->Frame한자결과박스->isVisibleTo(w));
        // The surname keeps two blanks between hanja and hangul, as in the list cells, while the
        // chosen name characters are shown with one.
        QCOMPARE(w->Lbl작명결과[0]->text(), QStringLiteral("玄  현"));
        QCOMPARE(w->Lbl작명결과[1]->text(), QStringLiteral("民 민"));

        // Row 3 is 昊 호, not the first row, so the result proves that the selected row was used.
        w->lv->setCurrentItem(w->lv->topLevelItem(3));
        w->Lbl선택하기->click();
        QCOMPARE(w->Lbl작명결과[2]->text(), QStringLiteral("昊 호"));
        QVERIFY(w->Pic작명증서보기->isVisibleTo(w));
        QCOMPARE(w->Lbl획수선택설명->text(),
                 QStringLiteral("▶ 둘째한자이름 최종 선택후, 작명증서보기를 클릭해 주세요 !"));
        QVERIFY(seams_.messages.isEmpty());

        // With no row selected the step and the preview do nothing.
        w->lv->clearSelection();
        w->Lbl선택하기->click();
        QCOMPARE(w->Lbl작명결과[2]->text(), QStringLiteral("昊 호"));
        QVERIFY(seams_.messages.isEmpty());
    }

    // Steps 3 and 4 with a two-syllable surname: every header and cell whole in its column,
    // the last column reaching the list's right edge and the selected row coloured across.
    void wizardColumnsShowTheirWholeText() {
        // The wizard takes the names from the shared state when it opens, so they must be set
        // before Show. The strokes are 5, not the 19 of the surname file, because the fixture has
        // combination rows for 5.
        M::HangulName = QStringLiteral("남궁");
        M::HanjaName = QStringLiteral("南宮");
        M::SurnameStrokes = 5;
        auto* w = gaon::Forms::Show<Frm작명학_이름획수C>();
        QVERIFY(w);
        w->lv->setCurrentItem(w->lv->topLevelItem(1));  // 5 5 08: 금수토
        w->Lbl선택하기->click();
        QTreeWidget* lv = w->lv;
        // Qt's item views pad a cell's text on both sides by the focus frame margin plus one
        // pixel; text wider than the column less this padding is cut short.
        const int cellMargin = lv->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lv) + 1;
        const int headerMargin = lv->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, lv->header());
        for (const NamingWizard::State step : {NamingWizard::ChooseFirstHanja, NamingWizard::ChooseSecondHanja}) {
            // The click before the loop led to the sound patterns; the two clicks here lead to the
            // first-character list and then the second.
            w->Lbl선택하기->click();
            QCOMPARE(w->Wizard().state(), step);
            // An empty list would make the cell loop pass without checking anything, and
            // topLevelItem(0) would be null.
            QVERIFY(lv->topLevelItemCount() > 0);
            QCOMPARE(lv->topLevelItem(0)->text(0), QStringLiteral("南宮  남궁"));
            // Measured anew in each pass, because the list's font is set per step: 14 points for
            // the first-character list.
            const QFontMetrics cells(lv->font());
            const QFontMetrics headers(lv->header()->font());
            for (int c = 0; c < lv->columnCount(); ++c) {
                const QString header = lv->headerItem()->text(c);
                QVERIFY2(headers.horizontalAdvance(header) + 2 * headerMargin <= lv->columnWidth(c),
                         qPrintable(header));
                for (int r = 0; r < lv->topLevelItemCount(); ++r) {
                    const QString cell = lv->topLevelItem(r)->text(c);
                    QVERIFY2(cells.horizontalAdvance(cell) + 2 * cellMargin <= lv->columnWidth(c), qPrintable(cell));
                }
            }
            QCOMPARE(lv->header()->length(), lv->viewport()->width());
            const QRect selected = lv->visualItemRect(lv->currentItem());
            const QImage drawn = lv->viewport()->grab().toImage();
            // Sampled two pixels inside the row's left end. It must differ from both plain row
            // colours, or an unselected row, equally plain at both ends, would pass the comparison
            // with the right edge.
            const QColor highlight = drawn.pixelColor(selected.left() + 2, selected.center().y());
            QVERIFY(highlight != lv->palette().color(QPalette::Base) &&
                    highlight != lv->palette().color(QPalette::AlternateBase));
            QCOMPARE(drawn.pixelColor(lv->viewport()->width() - 2, selected.center().y()), highlight);
        }
    }

    // The previews leave the wizard open; a second preview re-shows the open viewer in its
    // own mode; the certificate closes the wizard; every close of the viewer clears the flags.
    void previewsCertificateAndTheViewer() {
        auto* w = OpenWizard();
        QVERIFY(w);
        // With strokes 5, 7 and 8, 7 + 8 = 15 and 5 + 7 = 12, the numbers in the su015.htm and
        // su012.htm expected below, padded to three digits.
        w->lv->setCurrentItem(w->lv->topLevelItem(1));  // 5 7 08: 15 12 13 20
        w->Lbl미리보기->click();
        auto* v = gaon::Forms::Find<Frm인터넷작명풀이C>();
        QVERIFY(v && gaon::Forms::Find<Frm작명학_이름획수C>() == w);
        QCOMPARE(v->Lbl타이틀->text(), QStringLiteral("▶ 중간결과 미리보기 ◀"));
        QCOMPARE(v->Lbl풀이제목->text(), QStringLiteral("획수로 본 이름풀이 - 초년운세"));
        QVERIFY(v->Lbl풀이제목->alignment() & Qt::AlignHCenter);  // as in the certificate
        QCOMPARE(Tail(v->Text1->text(), 3), QStringLiteral("기러기/초년운/su015.htm"));
        // The preview offers the four fortune pages; the fifth button, for the sound pattern page,
        // belongs to the certificate.
        QVERIFY(v->PageButtons[3]->isVisibleTo(v) && !v->PageButtons[4]->isVisibleTo(v));
        v->PageButtons[2]->click();
        QCOMPARE(v->Lbl풀이제목->text(), QStringLiteral("장년 운세"));
        QCOMPARE(Tail(v->Text1->text(), 3), QStringLiteral("기러기/장년운/su012.htm"));

        // The wizard is now at the sound patterns, so the same preview button asks for the
        // phonetic page instead of the fortunes.
        w->Lbl선택하기->click();
        w->Lbl미리보기->click();  // the viewer is still open
        QCOMPARE(gaon::Forms::Find<Frm인터넷작명풀이C>(), v);
        // The open viewer goes by these flags, so the earlier one must be dropped when the new one
        // is set; with both set, its mode would be ambiguous.
        QVERIFY(!M::PreviewFortunesMode && M::PreviewPhoneticMode);
        QCOMPARE(v->Lbl타이틀->text(), Frm인터넷작명풀이C::DesignTitle());
        QCOMPARE(v->Lbl풀이제목->text(), QStringLiteral("획수로 본 이름풀이 - 음원오행"));
        QCOMPARE(Tail(v->Text1->text(), 2), QStringLiteral("Name_Case5/CA.htm"));
        for (auto* b : v->PageButtons) QVERIFY(!b->isVisibleTo(v));

        // Three clicks from the sound patterns: to the first characters, to the second characters,
        // then the final pick. Each uses the row the wizard selected itself.
        w->Lbl선택하기->click();
        w->Lbl선택하기->click();
        w->Lbl선택하기->click();  // the second pick shows the certificate button
        w->Lbl작명증서보기->click();
        QVERIFY(!gaon::Forms::Find<Frm작명학_이름획수C>());
        // The certificate reuses the viewer left from the previews, so title, heading and buttons
        // all have to be set again for the new mode.
        QCOMPARE(gaon::Forms::Find<Frm인터넷작명풀이C>(), v);
        QCOMPARE(v->Lbl타이틀->text(), QStringLiteral("▶ 작명증서 ◀"));
        QCOMPARE(v->Lbl풀이제목->text(), QStringLiteral("초년 운세"));
        QVERIFY(v->Lbl풀이제목->alignment() & Qt::AlignHCenter);
        for (auto* b : v->PageButtons) QVERIFY(b->isVisibleTo(v));
        v->PageButtons[4]->click();
        QCOMPARE(v->Lbl풀이제목->text(), QStringLiteral("음원 오행"));
        QCOMPARE(v->Text1->text(), M::NamingPhoneticPage);
        QVERIFY(M::HanjaName.isEmpty() && M::HangulName.isEmpty());
    }

    void viewerClearsTheFlagsOnEveryClose_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("back label") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("menu strip") << 2;
    }
    void viewerClearsTheFlagsOnEveryClose() {
        QFETCH(int, how);
        // Setting the flag directly puts the viewer in preview mode without going through the
        // wizard.
        M::PreviewFortunesMode = true;
        auto* v = gaon::Forms::Show<Frm인터넷작명풀이C>();
        if (how == 0)
            v->Lbl돌아가기->click();
        else if (how == 1)
            v->close();
        else
            emit v->Flash1->FSCommand(QStringLiteral("작명"), QString());
        QVERIFY(!gaon::Forms::Find<Frm인터넷작명풀이C>());
        QVERIFY(!M::PreviewFortunesMode && !M::PreviewPhoneticMode && !M::CertificateMode);
        // A later certificate shows its own title and all five buttons.
        M::CertificateMode = true;
        // A preview flag left over from the first viewer would show here as the preview title and
        // a missing fifth button.
        v = gaon::Forms::Show<Frm인터넷작명풀이C>();
        QCOMPARE(v->Lbl타이틀->text(), QStringLiteral("▶ 작명증서 ◀"));
        for (auto* b : v->PageButtons) QVERIFY(b->isVisibleTo(v));
    }

    // A page path that names no file (a fortune number of 100 or more) shows an empty page.
    void viewerShowsAnEmptyPageForNoPage() {
        // This path stops at the folder. The viewer opens on the early years page, so the case is
        // met at once on showing.
        M::EarlyYearsPage = gaon::ProgramPath(u"\\기러기\\초년운");
        M::PreviewFortunesMode = true;
        auto* v = gaon::Forms::Show<Frm인터넷작명풀이C>();
        // The text box repeats the path even when there is no page, while the web view's location
        // stays empty.
        QCOMPARE(v->Text1->text(), M::EarlyYearsPage);
        QVERIFY(v->Web음원오행->LocationPath().isEmpty());
        M::MiddleYearsPage = gaon::ProgramPath(u"\\기러기\\중년운\\su015.htm");
        v->PageButtons[1]->click();
        QCOMPARE(v->Web음원오행->LocationPath(), M::MiddleYearsPage);
        // A pipe in a page's place is there: the view is asked for it and shows it refused.
        M::LateYearsPage = gaon::ProgramPath(u"\\기러기\\말년운\\파이프.htm");
        // Opening a pipe for reading waits until something writes to it, so a view that simply
        // read the path would hang here.
        QVERIFY(gaontest::MakeFifo(M::LateYearsPage));
        v->PageButtons[3]->click();
        QCOMPARE(v->Web음원오행->LocationPath(), M::LateYearsPage);
        // The sample folder is shared by the whole class, so the pipe must not stay behind for
        // later tests.
        QVERIFY(QFile::remove(M::LateYearsPage));
    }

    // A new surname never meets the lists of a picker or a wizard left open behind it.
    void pickerClosesAnOpenWizard() {
        M::HangulName = QStringLiteral("현");
        // A picker left open with the candidates for 현; the next conversion must bring up a new
        // one, not raise this one with its old list.
        auto* stale = gaon::Forms::Show<Frm작명학_성씨C>();
        Convert(QStringLiteral("김"));
        auto* picker = gaon::Forms::Find<Frm작명학_성씨C>();
        QVERIFY(picker && picker != stale);
        QCOMPARE(VisibleHanja(picker), (QStringList{"金", "今", "錦"}));
        gaon::Forms::ResetForTests();

        auto* old = OpenWizard();
        QVERIFY(old);
        // Moves the old wizard off its first step, so that a reused window would be recognised by
        // its state as well as by its surname.
        old->Lbl선택하기->click();
        QCOMPARE(old->Wizard().state(), NamingWizard::ChooseSoundPattern);
        QPointer<Frm작명학_이름획수C> guard(old);
        Convert(QStringLiteral("김"));
        gaon::Forms::Find<Frm작명학_성씨C>()->Lbl한자[0]->click();
        auto* fresh = gaon::Forms::Find<Frm작명학_이름획수C>();
        QVERIFY(fresh);
        QCOMPARE(fresh->Wizard().state(), NamingWizard::ChooseStrokes);
        QCOMPARE(fresh->Wizard().surnameHanja(), QStringLiteral("金"));
        QCOMPARE(fresh->Wizard().surnameHangul(), QStringLiteral("김"));
        // The strokes of 金 are 8; a list kept from the old wizard would show 5, the count for 玄.
        QCOMPARE(Column(fresh->lv, 0), QStringList{QStringLiteral("8")});
    }
};

// Creates the QApplication that widgets need and runs the private slots. The class is declared in
// a source file, so its generated moc code has to be included after it.
QTEST_MAIN(TestNamingWindows)
#include "tst_naming_windows.moc"
