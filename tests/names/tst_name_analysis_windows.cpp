// The windows of name analysis on the generated tables: whole roads from the typed name
// through the three pickers to the viewer, the refusals in the input window, the back
// labels, the pickers' slots and frames, a missing table, the progress and the viewer's pages.
#include "names/frm_name_input.h"
#include "names/frm_name_pickers.h"
#include "names/frm_name_viewer.h"
#include "names/name_state.h"
#include "names/name_tables.h"
#include "names/names_art.h"
#include "names/names_forms.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/web_browser.h"
#include "test_support.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace gaon::names;
namespace S = gaon::names::Mod성명학;

namespace {

// The slot of a picker that shows the Hanja.
int SlotOf(NamePickerWindow* w, const QString& hanja) {
    for (int i = 0; i < w->Lbl한자.size(); ++i)
        if (w->Lbl한자[i]->isVisibleTo(w) && w->Lbl한자[i]->text() == hanja) return i;
    return -1;
}

QStringList NameLabels(NamePickerWindow* w) {
    return {w->Lbl입력이름[0]->text(), w->Lbl입력이름[1]->text(), w->Lbl입력이름[2]->text()};
}

// The name state after the pickers chose 金民秀 (김민수) with the given stroke counts.
void ChoseKimMinsu(int surnameStrokes, int middleStrokes, int lastStrokes) {
    S::HanjaConverted = true;
    S::HangulName = QStringLiteral("김민수");
    S::HanjaName = QStringLiteral("金民秀");
    S::SurnameStrokes = surnameStrokes;
    S::MiddleStrokes = middleStrokes;
    S::LastStrokes = lastStrokes;
    S::PhoneticElementText = QStringLiteral("목수금");
}

}  // namespace

class TestNameAnalysisWindows : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private:
    Frm성명풀이C* OpenInput(const QString& name, bool two = false, bool one = false) {
        auto* input = gaon::Forms::Show<Frm성명풀이C>();
        input->txt이름->setText(name);
        if (two) QTest::mouseClick(input->Chk두자성씨, Qt::LeftButton);
        if (one) QTest::mouseClick(input->Chk외자이름, Qt::LeftButton);
        return input;
    }

    // Clicks the Hanja (or its meaning) in the open picker; false when it is not offered.
    bool Pick(NamePickerWindow* w, const QString& hanja, bool meaning = false) {
        const int i = SlotOf(w, hanja);
        if (i < 0) return false;
        (meaning ? w->Lbl한자뜻[i] : w->Lbl한자[i])->click();
        return true;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.ok());
        RegisterNamesForms();
        gaontest::AddStateReset(&S::ResetForTests);
    }
    void init() { ResetWindowState(); }
    void cleanupTestCase() { gaon::Forms::ResetForTests(); }

    // The name typed, the Hanja picked in each picker, the labels each picker shows, the
    // counts, and the five pages the viewer offers.
    void fullRoads_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("two");
        QTest::addColumn<QStringList>("picks");  // surname, first, last ("" when none)
        QTest::addColumn<QStringList>("middleLabels");
        QTest::addColumn<QString>("hanjaName");
        QTest::addColumn<QStringList>("pages");  // early, middle, prime, late, phonetic
        QTest::newRow("2 syllables") << QStringLiteral("김민") << false << QStringList{"金", "民", ""}
                                     << QStringList{"金", "민", ""} << QStringLiteral("金民")
                                     << QStringList{"기러기/초년운/su05.htm", "기러기/중년운/su08.htm",
                                                    "기러기/장년운/su013.htm", "기러기/말년운/su013.htm",
                                                    "Name_Case5/CB.htm"};
        QTest::newRow("3 syllables") << QStringLiteral("이 민 호") << false << QStringList{"李", "民", "浩"}
                                     << QStringList{"李", "민", "호"} << QStringLiteral("李民浩")
                                     << QStringList{"기러기/초년운/su016.htm", "기러기/중년운/su018.htm",
                                                    "기러기/장년운/su012.htm", "기러기/말년운/su023.htm",
                                                    "Name_Case5/EBE.htm"};
        QTest::newRow("4 syllables") << QStringLiteral("남궁민수") << false << QStringList{"南宮", "民", "秀"}
                                     << QStringList{"南宮", "민", "수"} << QStringLiteral("南宮民秀")
                                     << QStringList{"기러기/초년운/su012.htm", "기러기/중년운/su026.htm",
                                                    "기러기/장년운/su024.htm", "기러기/말년운/su031.htm",
                                                    "Name_Case5/ABD.htm"};
        QTest::newRow("two-syllable surname, one given")
            << QStringLiteral("제갈민") << true << QStringList{"諸葛", "民", ""} << QStringList{"諸葛", "민", ""}
            << QStringLiteral("諸葛民")
            << QStringList{"기러기/초년운/su05.htm", "기러기/중년운/su031.htm", "기러기/장년운/su036.htm",
                           "기러기/말년운/su036.htm", "Name_Case5/DB.htm"};
        // 權 22, 成 7 and 萬 15 as the KangXi forms count them.
        QTest::newRow("counted from the full forms")
            << QStringLiteral("권성만") << false << QStringList{"權", "成", "萬"} << QStringList{"權", "성", "만"}
            << QStringLiteral("權成萬")
            << QStringList{"기러기/초년운/su022.htm", "기러기/중년운/su037.htm", "기러기/장년운/su029.htm",
                           "기러기/말년운/su044.htm", "Name_Case5/CDB.htm"};
    }
    void fullRoads() {
        QFETCH(QString, typed);
        QFETCH(bool, two);
        QFETCH(QStringList, picks);
        QFETCH(QStringList, middleLabels);
        QFETCH(QString, hanjaName);
        QFETCH(QStringList, pages);

        QTest::mouseClick(OpenInput(typed, two)->Cmd한자변환, Qt::LeftButton);
        QVERIFY(!gaon::Forms::Find<Frm성명풀이C>());
        auto* surname = gaon::Forms::Find<Frm성명학_성씨C>();
        QVERIFY(surname && surname->isVisible());
        QCOMPARE(surname->windowTitle(), QStringLiteral("성명학-성명풀이"));
        QVERIFY(Pick(surname, picks[0]));

        auto* middle = gaon::Forms::Find<Frm성명학_중간이름C>();
        QVERIFY(middle && middle->isVisible());
        QCOMPARE(NameLabels(middle), middleLabels);
        QVERIFY(Pick(middle, picks[1]));
        if (!picks[2].isEmpty()) {
            auto* last = gaon::Forms::Find<Frm성명학_마지막이름C>();
            QVERIFY(last && last->isVisible());
            QCOMPARE(NameLabels(last), (QStringList{picks[0], picks[1], middleLabels[2]}));
            QVERIFY(Pick(last, picks[2], true));  // the meaning does what the Hanja does
        } else {
            QVERIFY(!gaon::Forms::Find<Frm성명학_마지막이름C>());
        }

        auto* input = gaon::Forms::Find<Frm성명풀이C>();
        QVERIFY(input && input->isVisible());
        QCOMPARE(gaon::Forms::OpenForms().size(), 1);
        QCOMPARE(input->txt이름->text(), hanjaName);
        QVERIFY(S::HanjaConverted && !S::TwoSyllableSurname && !S::OneSyllableGivenName);
        QVERIFY(!input->Chk두자성씨->isChecked());

        QTest::mouseClick(input->Lbl성명풀이확인, Qt::LeftButton);
        QVERIFY(input->Pic프로바->isVisible() && input->Timer1->isActive());
        QCOMPARE(input->Timer1->interval(), 50);
        QCOMPARE(input->Lbl성명풀이_한자이름->text(), hanjaName);
        // A second click while the progress runs starts no second run.
        QTest::mouseClick(input->Lbl성명풀이확인, Qt::LeftButton);
        for (int tick = 1; tick < 100; ++tick) input->Timer1_Timer();
        QCOMPARE(input->ProgressBar1->value(), 99);
        QCOMPARE(input->lbl퍼센트->text(), QStringLiteral("99"));
        QVERIFY(!gaon::Forms::Find<Frm인터넷성명풀이C>());
        input->Timer1_Timer();

        QVERIFY(!gaon::Forms::Find<Frm성명풀이C>());
        auto* viewer = gaon::Forms::Find<Frm인터넷성명풀이C>();
        QVERIFY(viewer && viewer->isVisible());
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("성명학-성명풀이"));
        QCOMPARE(viewer->Lbl풀이제목->text(), QStringLiteral("초년 운세"));
        QCOMPARE(viewer->Lbl풀이이름->text(), QString(typed).remove(u' '));
        QCOMPARE(viewer->Lbl한자이름->text(), hanjaName);
        QCOMPARE(viewer->Web발음오행->LocationPath(), folder.file(pages[0]));
        // The whole page, scroll bar included, lies inside the frame that holds it.
        QVERIFY(viewer->Pic_Web발음오행->rect().contains(viewer->Web발음오행->geometry()));
        // The analysis has ended: a new one needs a new conversion.
        QVERIFY(S::HangulName.isEmpty() && S::HanjaName.isEmpty() && !S::HanjaConverted);
        QCOMPARE(S::SurnameStrokes + S::MiddleStrokes + S::LastStrokes, 0);

        const QList<std::pair<gaon::PaintedButton*, QString>> labels{{viewer->Lbl발음오행, "발음 오행"},
                                                                     {viewer->Lbl말년운세, "말년 운세"},
                                                                     {viewer->Lbl장년운세, "장년 운세"},
                                                                     {viewer->Lbl중년운세, "중년 운세"},
                                                                     {viewer->Lbl초년운세, "초년 운세"}};
        const int pageOf[] = {4, 3, 2, 1, 0};
        for (int i = 0; i < labels.size(); ++i) {
            QTest::mouseClick(labels[i].first, Qt::LeftButton);
            QCOMPARE(viewer->Lbl풀이제목->text(), labels[i].second);
            QCOMPARE(viewer->Web발음오행->LocationPath(), folder.file(pages[pageOf[i]]));
        }
    }

    // Every refusal leaves the box empty with the focus in it and the ticks kept; 502 comes
    // with the critical icon.
    void refusalsInTheWindow_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("two");
        QTest::addColumn<bool>("one");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("critical");
        QTest::newRow("200") << "홍gildong" << false << false << "[경고200] 한글 에러!!" << false;
        QTest::newRow("101") << "   " << true << false << "[경고101] Null 입력 !!" << false;
        QTest::newRow("301") << "남궁민수" << false << true << "[경고301] 두자성씨 체크 + 외자이름 체크!!" << false;
        QTest::newRow("303") << "김민" << true << false << "[경고303] 두자성씨 체크 + 외자이름 !!" << false;
        QTest::newRow("502") << "김이민수" << false << false << "[경고502] NO Data 두자성씨!!" << true;
    }
    void refusalsInTheWindow() {
        QFETCH(QString, typed);
        QFETCH(bool, two);
        QFETCH(bool, one);
        QFETCH(QString, title);
        QFETCH(bool, critical);
        auto* input = OpenInput(typed, two, one);
        input->Cmd한자변환->setFocus();
        QTest::mouseClick(input->Cmd한자변환, Qt::LeftButton);
        QCOMPARE(gaon::Forms::Find<Frm성명풀이C>(), input);
        QVERIFY(!gaon::Forms::Find<Frm성명학_성씨C>());
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, title);
        QCOMPARE(seams.messages[0].icon, critical ? gaon::MsgIcon::Critical : gaon::MsgIcon::None);
        QVERIFY(input->txt이름->text().isEmpty());
        QCOMPARE(input->focusWidget(), input->txt이름);
        QCOMPARE(input->Chk두자성씨->isChecked(), two);
        QCOMPARE(input->Chk외자이름->isChecked(), one);
        QVERIFY(!S::TwoSyllableSurname && !S::OneSyllableGivenName);
    }

    // The analysis label refuses a name that was typed, not converted; sums of 100 or more
    // give their notice and an empty page.
    void analysisRefusalAndOverflow() {
        auto* input = OpenInput(QStringLiteral("金民"));
        QTest::mouseClick(input->Lbl성명풀이확인, Qt::LeftButton);
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, QStringLiteral("[경고] 한자변환 에러"));
        QCOMPARE(seams.messages[0].icon, gaon::MsgIcon::Critical);
        QVERIFY(input->txt이름->text().isEmpty() && !input->Pic프로바->isVisible());

        seams.clear();
        input->txt이름->setText(QStringLiteral("金民秀"));
        ChoseKimMinsu(60, 30, 15);
        QTest::mouseClick(input->Lbl성명풀이확인, Qt::LeftButton);
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].prompt, QStringLiteral("성명풀이(100 초과) OverFlow105"));
        QCOMPARE(seams.messages[0].title, QStringLiteral("[OverFlow NameCountSU]"));
        for (int tick = 0; tick < 100; ++tick) input->Timer1_Timer();
        auto* viewer = gaon::Forms::Find<Frm인터넷성명풀이C>();
        QVERIFY(viewer);
        QCOMPARE(viewer->Web발음오행->LocationPath(), folder.file(QStringLiteral("기러기/초년운/su045.htm")));
        QTest::mouseClick(viewer->Lbl말년운세, Qt::LeftButton);
        QCOMPARE(viewer->Lbl풀이제목->text(), QStringLiteral("말년 운세"));
        QVERIFY(viewer->Web발음오행->LocationPath().isEmpty());
        QTest::mouseClick(viewer->Lbl장년운세, Qt::LeftButton);
        QCOMPARE(viewer->Web발음오행->LocationPath(), folder.file(QStringLiteral("기러기/장년운/su090.htm")));
        // Every initial tense: no letters, no page file.
        viewer->ShowFortunePage(QStringLiteral("발음 오행"), folder.file(QStringLiteral("Name_Case5/.htm")));
        QVERIFY(viewer->Web발음오행->LocationPath().isEmpty());
        // A pipe in a page's place is there: the view is asked for it and shows it refused.
        const QString pipe = folder.file(QStringLiteral("기러기/말년운/파이프.htm"));
        QVERIFY(gaontest::MakeFifo(pipe));
        viewer->ShowFortunePage(QStringLiteral("말년 운세"), pipe);
        QCOMPARE(viewer->Web발음오행->LocationPath(), pipe);
        QVERIFY(QFile::remove(pipe));
    }

    // While the analysis runs, its progress panel lies over no control in part: each is
    // clear of it or under it whole (the analysis button stays in sight, whole).
    void progressCoversNoControlPartly() {
        auto* input = OpenInput(QStringLiteral("金民秀"));
        ChoseKimMinsu(8, 5, 7);
        QTest::mouseClick(input->Lbl성명풀이확인, Qt::LeftButton);
        input->Timer1->stop();
        QVERIFY(input->Pic프로바->isVisible());
        const QRect panel(input->Pic프로바->mapTo(input, QPoint(0, 0)), input->Pic프로바->size());
        QStringList partly;
        for (QWidget* w : input->findChildren<QWidget*>()) {
            if (!w->isVisible() || w == input->Pic프로바 || input->Pic프로바->isAncestorOf(w) ||
                w->isAncestorOf(input->Pic프로바))
                continue;
            const QRect place(w->mapTo(input, QPoint(0, 0)), w->size());
            if (place.intersects(panel) && !panel.contains(place)) partly << w->objectName();
        }
        QVERIFY2(partly.isEmpty(), qPrintable(partly.join(u' ')));
        QVERIFY(input->Lbl성명풀이확인->isVisible());
    }

    // Each back label clears the name state and returns to an empty input window; the
    // viewer's closes it alone.
    void backLabels() {
        for (int depth = 0; depth < 3; ++depth) {
            gaon::Forms::ResetForTests();
            QTest::mouseClick(OpenInput(QStringLiteral("이민호"))->Cmd한자변환, Qt::LeftButton);
            NamePickerWindow* picker = gaon::Forms::Find<Frm성명학_성씨C>();
            if (depth >= 1) {
                QVERIFY(Pick(picker, QStringLiteral("李")));
                picker = gaon::Forms::Find<Frm성명학_중간이름C>();
            }
            if (depth >= 2) {
                QVERIFY(Pick(picker, QStringLiteral("民")));
                picker = gaon::Forms::Find<Frm성명학_마지막이름C>();
            }
            QVERIFY(picker);
            QTest::mouseClick(picker->Lbl돌아가기, Qt::LeftButton);
            auto* input = gaon::Forms::Find<Frm성명풀이C>();
            QVERIFY(input && input->isVisible());
            QCOMPARE(gaon::Forms::OpenForms().size(), 1);
            QVERIFY(input->txt이름->text().isEmpty());
            QVERIFY(S::HangulName.isEmpty() && S::HanjaName.isEmpty() && !S::HanjaConverted);
            QCOMPARE(S::SurnameStrokes + S::MiddleStrokes, 0);
        }

        S::EarlyYearsPage = folder.file(QStringLiteral("기러기/초년운/su05.htm"));
        S::HanjaConverted = true;
        S::TwoSyllableSurname = true;
        auto* viewer = gaon::Forms::Show<Frm인터넷성명풀이C>();
        QTest::mouseClick(viewer->Lbl돌아가기, Qt::LeftButton);
        QVERIFY(!gaon::Forms::Find<Frm인터넷성명풀이C>());
        QVERIFY(!S::HanjaConverted && !S::TwoSyllableSurname);
    }

    // A picker or the viewer left open by an earlier run shows the later name, not the one
    // before.
    void windowsLeftOpenShowTheLaterName() {
        S::HangulName = QStringLiteral("유리");
        auto* stale = gaon::Forms::Show<Frm성명학_성씨C>();
        QCOMPARE(stale->Lbl한자[0]->text(), QStringLiteral("柳"));
        QTest::mouseClick(OpenInput(QStringLiteral("김민"))->Cmd한자변환, Qt::LeftButton);
        auto* picker = gaon::Forms::Find<Frm성명학_성씨C>();
        QVERIFY(picker && picker != stale && picker->isVisible());
        QCOMPARE(picker->Lbl한자[0]->text(), QStringLiteral("金"));
        QCOMPARE(NameLabels(picker), (QStringList{"김", "민", ""}));

        gaon::Forms::ResetForTests();
        S::HangulName = QStringLiteral("김민");
        S::HanjaName = QStringLiteral("金民");
        S::EarlyYearsPage = folder.file(QStringLiteral("기러기/초년운/su05.htm"));
        auto* viewer = gaon::Forms::Show<Frm인터넷성명풀이C>();
        QTest::mouseClick(viewer->Lbl말년운세, Qt::LeftButton);
        S::HangulName = QStringLiteral("이민호");
        S::HanjaName = QStringLiteral("李民浩");
        S::EarlyYearsPage = folder.file(QStringLiteral("기러기/초년운/su016.htm"));
        QCOMPARE(gaon::Forms::Show<Frm인터넷성명풀이C>(), viewer);
        QCOMPARE(viewer->Lbl풀이이름->text(), QStringLiteral("이민호"));
        QCOMPARE(viewer->Lbl한자이름->text(), QStringLiteral("李民浩"));
        QCOMPARE(viewer->Lbl풀이제목->text(), QStringLiteral("초년 운세"));
        QCOMPARE(viewer->Web발음오행->LocationPath(), S::EarlyYearsPage);
    }

    // Print preview of the page shown; closing by the close box plays the closing animation
    // and, unlike the back label, keeps the name state.
    void viewerPrintAndClosing() {
        S::EarlyYearsPage = folder.file(QStringLiteral("기러기/초년운/su05.htm"));
        S::TwoSyllableSurname = true;
        auto* viewer = gaon::Forms::Show<Frm인터넷성명풀이C>();
        QSignalSpy loaded(viewer->Web발음오행, &gaon::WebBrowser::DocumentComplete);
        QVERIFY(loaded.wait(gaontest::kHangLimitMs));
        QTest::mouseClick(viewer->Lbl프린트하기, Qt::LeftButton);
        QCOMPARE(seams.printPreviews, 1);

        QPointer<Frm인터넷성명풀이C> guard(viewer);
        QElapsedTimer timer;
        timer.start();
        viewer->close();
        QVERIFY(timer.elapsed() >= 34 * 11 - 5);
        QVERIFY(!gaon::Forms::Find<Frm인터넷성명풀이C>());
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), gaontest::kHangLimitMs);
        QVERIFY(S::TwoSyllableSurname);
    }

    // The surname picker: the forms of 유 in slots 0 to 3, the rest hidden, the last form's
    // count taken at load; a two-character name sets OneSyllableGivenName.
    void surnamePickerSlots() {
        S::HangulName = QStringLiteral("유리");
        auto* w = gaon::Forms::Show<Frm성명학_성씨C>();
        QVERIFY(S::OneSyllableGivenName);
        QCOMPARE(NameLabels(w), (QStringList{"유", "리", ""}));
        QStringList shown;
        for (CaptionButton* slot : w->Lbl한자)
            if (slot->isVisibleTo(w)) shown << slot->text();
        QCOMPARE(shown, (QStringList{"柳", "劉", "兪", "庾"}));
        QCOMPARE(S::SurnameStrokes, qint16(12));  // 庾
        for (CaptionButton* meaning : w->Lbl한자뜻) QVERIFY(!meaning->isVisibleTo(w));
        QVERIFY(seams.messages.isEmpty());
        // A hidden slot past the last form does nothing.
        w->Lbl한자[6]->click();
        QCOMPARE(gaon::Forms::Find<Frm성명학_성씨C>(), w);
        // The keyboard picks as the mouse does; a second click while the window closes picks
        // nothing more.
        QPointer<Frm성명학_성씨C> guard(w);
        QTest::keyClick(w->Lbl한자[1], Qt::Key_Return);
        if (guard) w->Lbl한자[0]->click();
        QCOMPARE(S::SurnameStrokes, qint16(15));
        QCOMPARE(S::HanjaName, QStringLiteral("劉"));
        QVERIFY(gaon::Forms::Find<Frm성명학_중간이름C>());
    }

    void surnameNotFound() {
        S::HangulName = QStringLiteral("똠방");
        auto* w = gaon::Forms::Show<Frm성명학_성씨C>();
        QVERIFY(w->isVisible() && w->NoSurnameMatch);
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].prompt, QStringLiteral("입력사항을 체크해 주세요!!!"));
        QCOMPARE(seams.messages[0].title, QStringLiteral("[한자리성씨 경고] 입력사항 체크 에러!!!"));
        QCOMPARE(seams.messages[0].icon, gaon::MsgIcon::None);
        w->Lbl한자[0]->click();
        QCOMPARE(gaon::Forms::Find<Frm성명학_성씨C>(), w);
        QCOMPARE(S::SurnameStrokes, qint16(0));
    }

    // Three frames for a syllable with more than 32 Hanja, one for a rare syllable.
    void givenPickerFrames() {
        S::HangulName = QStringLiteral("김기");
        S::HanjaName = QStringLiteral("金");
        auto* w = gaon::Forms::Show<Frm성명학_중간이름C>();
        QCOMPARE(w->GivenNamePart, QStringLiteral("기"));
        for (int k = 0; k < 3; ++k) QVERIFY(w->Frame1[k]->isVisibleTo(w));
        QCOMPARE(w->CandidateStrokes.size(), 48);
        QVERIFY(w->Lbl한자[47]->isVisibleTo(w));
        QVERIFY(!w->Lbl한자뜻[0]->text().isEmpty());

        gaon::Forms::ResetForTests();
        S::HangulName = QStringLiteral("김똠");
        w = gaon::Forms::Show<Frm성명학_중간이름C>();
        QVERIFY(w->Frame1[0]->isVisibleTo(w));
        QVERIFY(!w->Frame1[1]->isVisibleTo(w) && !w->Frame1[2]->isVisibleTo(w));
        QVERIFY(!w->Lbl한자[0]->isVisibleTo(w));
        QVERIFY(seams.messages.isEmpty());
    }

    // A meaning keeps the caption size: one wider than its slot goes on to a second line, and
    // one too long for two is cut with "…"; every line fits the slot, and the slot's tool tips
    // hold the whole meaning as the table writes it.
    void meaningsKeepTheirSize() {
        const QFont caption = gaon::Art::Font(9);
        int wrapped = 0, cut = 0;
        for (const QString& name : {QStringLiteral("김민"), QStringLiteral("김용"), QStringLiteral("김수")}) {
            gaon::Forms::ResetForTests();
            S::HangulName = name;
            S::HanjaName = QStringLiteral("金");
            auto* w = gaon::Forms::Show<Frm성명학_중간이름C>();
            const QList<NameHanjaLine> lines = LoadHanjaCandidates(name.right(1)).candidates;
            QVERIFY(!lines.isEmpty());
            for (int i = 0; i < lines.size(); ++i) {
                CaptionButton* meaning = w->Lbl한자뜻[i];
                QCOMPARE(meaning->text(), lines[i].meaning);
                QCOMPARE(meaning->toolTip(), lines[i].meaning);
                QCOMPARE(w->Lbl한자[i]->toolTip(), lines[i].meaning);
                QCOMPARE(meaning->font().pointSizeF(), caption.pointSizeF());
                const QStringList shown = meaning->ShownLines();
                QVERIFY(shown.size() * QFontMetrics(caption).height() <= meaning->height());
                for (const QString& line : shown)
                    QVERIFY2(QFontMetrics(meaning->font()).horizontalAdvance(line) <= meaning->width(),
                             qPrintable(line));
                wrapped += shown.size() > 1;
                const QString joined = shown.join(u' ');
                cut += joined != lines[i].meaning;
                QVERIFY2(joined == lines[i].meaning ||
                             (joined.endsWith(u'…') && lines[i].meaning.startsWith(joined.chopped(1).trimmed())),
                         qPrintable(joined));
            }
        }
        QVERIFY(wrapped > 0 && cut > 0);  // 俑 under 용 is cut

        // 憫's meaning as drawn: two lines of ink, each as tall as the caption's letters.
        gaon::Forms::ResetForTests();
        S::HangulName = QStringLiteral("김민");
        auto* w = gaon::Forms::Show<Frm성명학_중간이름C>();
        CaptionButton* meaning = w->Lbl한자뜻[SlotOf(w, QStringLiteral("憫"))];
        QCOMPARE(meaning->ShownLines(), (QStringList{QStringLiteral("불쌍히"), QStringLiteral("여길 민")}));
        const QImage drawn = meaning->grab().toImage();
        const QColor ground = drawn.pixelColor(0, 0);
        int inkRows = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixelColor(x, y) != ground) {
                    ++inkRows;
                    break;
                }
        QVERIFY2(inkRows >= 2 * QFontMetrics(caption).tightBoundingRect(QStringLiteral("불쌍히")).height(),
                 qPrintable(QString::number(inkRows)));
    }

    // A missing table: one "File Not Found" per picker load, the placeholders stay and a
    // click on one does nothing.
    void missingTables() {
        QVERIFY(QFile::rename(folder.file(QStringLiteral("데이타/운세화일/이름한문획수.txt")),
                              folder.file(QStringLiteral("데이타/운세화일/이름.bak"))));
        S::HangulName = QStringLiteral("김민");
        S::HanjaName = QStringLiteral("金");
        S::SurnameStrokes = 8;
        auto* w = gaon::Forms::Show<Frm성명학_중간이름C>();
        QVERIFY(QFile::rename(folder.file(QStringLiteral("데이타/운세화일/이름.bak")),
                              folder.file(QStringLiteral("데이타/운세화일/이름한문획수.txt"))));
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].prompt, QStringLiteral("File Not Found"));
        QCOMPARE(seams.messages[0].title, QStringLiteral("Err~~~~"));
        QVERIFY(w->Frame1[2]->isVisibleTo(w) && w->Lbl한자[47]->isVisibleTo(w));
        QCOMPARE(w->Lbl한자뜻[3]->text(), QStringLiteral("오얀 이"));
        w->Lbl한자[3]->click();
        QCOMPARE(gaon::Forms::Find<Frm성명학_중간이름C>(), w);
        QCOMPARE(S::MiddleStrokes, qint16(0));
        QCOMPARE(S::HanjaName, QStringLiteral("金"));
    }

    // A pipe in place of either table: each picker says why it read nothing, at once, and
    // neither calls it a missing file nor an unmatched surname.
    void unreadableTables() {
        S::HangulName = QStringLiteral("김민");
        {
            const QString pipe = folder.file(QStringLiteral("데이타/운세화일/성씨.txt"));
            QVERIFY(gaontest::MakeFifo(pipe));
            const auto removePipe = qScopeGuard([&] { QFile::remove(pipe); });
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "the surname picker reading a pipe");
            auto* w = gaon::Forms::Show<Frm성명학_성씨C>();
            QVERIFY(!w->NoSurnameMatch);
            QVERIFY(w->CandidateStrokes.isEmpty());
        }
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY(seams.messages[0].prompt.startsWith(QStringLiteral("일반 파일이 아니어서 읽지 않습니다")));
        QCOMPARE(seams.messages[0].title, QStringLiteral("Err~~~~"));

        gaon::Forms::ResetForTests();
        seams.clear();
        S::HanjaName = QStringLiteral("金");
        {
            const QString pipe = folder.file(QStringLiteral("데이타/운세화일/이름한문획수.txt"));
            QVERIFY(gaontest::MakeFifo(pipe));
            const auto removePipe = qScopeGuard([&] { QFile::remove(pipe); });
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "the given-name picker reading a pipe");
            auto* w = gaon::Forms::Show<Frm성명학_중간이름C>();
            QVERIFY(w->CandidateStrokes.isEmpty());
            w->Lbl한자[0]->click();
            QCOMPARE(gaon::Forms::Find<Frm성명학_중간이름C>(), w);
        }
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY(seams.messages[0].prompt.endsWith(QStringLiteral("이름한문획수.txt")));
    }
};

QTEST_MAIN(TestNameAnalysisWindows)
#include "tst_name_analysis_windows.moc"
