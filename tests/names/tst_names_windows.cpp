// The name windows as a user sees and types them: the captions the first windows keep, Enter
// in their name boxes, the choices on the input panels, the places the pickers share and the
// colours of the text on the name windows' tiles, labels and buttons.
#include "first_window_checks.h"
#include "names/frm_name_input.h"
#include "names/frm_name_pickers.h"
#include "names/name_state.h"
#include "names/names_art.h"
#include "names/names_forms.h"
#include "names/naming_windows.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

using namespace gaon::names;
using gaon::Art::Contrast;
using gaon::Art::kTextContrast;
namespace S = gaon::names::Mod성명학;

namespace {

// The colour a widget paints at a point of its own, as it is drawn.
QColor PixelOf(QWidget* w, const QPoint& at) { return w->grab().toImage().pixelColor(at); }

}  // namespace

class TestNamesWindows : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() {
        RegisterNamesForms();
        gaontest::AddStateReset(&S::ResetForTests);
    }
    void init() { ResetWindowState(); }

    void nameAnalysisKeepsItsOwnCaption() {
        gaontest::CheckLaunchedWindow(QStringLiteral("이름풀이"), QStringLiteral("Frm성명풀이C"),
                                      QStringLiteral("성명학-성명풀이"), QString());
    }

    void namingTakesItsCaption() {
        gaon::Forms::Show<Frm작명풀이C>();
        QCOMPARE(gaon::Forms::Find<Frm작명풀이C>()->windowTitle(), QStringLiteral("성명학-작명"));
    }

    // Enter (either key) in the name box of name analysis and in the surname box of name
    // making does what "한자변환" does: a name that passes opens the picker, one that does not
    // gives the button's refusal.
    void enterInTheNameBoxConverts_data() {
        QTest::addColumn<bool>("naming");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("refusal");  // "" when the picker opens
        QTest::newRow("analysis, Return") << false << "김민수" << int(Qt::Key_Return) << "";
        QTest::newRow("analysis, keypad Enter") << false << "남궁민수" << int(Qt::Key_Enter) << "";
        QTest::newRow("analysis, refused") << false << "홍gildong" << int(Qt::Key_Return) << "[경고200] 한글 에러!!";
        QTest::newRow("naming, Return") << true << "김" << int(Qt::Key_Return) << "";
        QTest::newRow("naming, refused") << true << "김이" << int(Qt::Key_Enter) << "[경고502] NO Data 두자성씨!!";
    }
    void enterInTheNameBoxConverts() {
        QFETCH(bool, naming);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, refusal);
        gaon::Form* input = nullptr;
        QLineEdit* box = nullptr;
        if (naming) {
            auto* w = gaon::Forms::Show<Frm작명풀이C>();
            input = w;
            box = w->txt성씨;
        } else {
            auto* w = gaon::Forms::Show<Frm성명풀이C>();
            input = w;
            box = w->txt이름;
        }
        box->setFocus();
        box->setText(typed);
        QTest::keyClick(box, Qt::Key(key));
        gaon::Form* picker = naming ? static_cast<gaon::Form*>(gaon::Forms::Find<Frm작명학_성씨C>())
                                    : gaon::Forms::Find<Frm성명학_성씨C>();
        if (refusal.isEmpty()) {
            QVERIFY(seams.messages.isEmpty());
            QVERIFY(picker && picker->isVisible());
            QVERIFY(!gaon::Forms::Find(input->objectName()));
            QCOMPARE(S::HangulName, typed);
        } else {
            QVERIFY(!picker);
            QCOMPARE(seams.messages.size(), 1);
            QCOMPARE(seams.messages[0].title, refusal);
            QVERIFY(box->text().isEmpty());
        }
    }

    // Both input windows open with the cursor in their name box, so typing goes there at
    // once, and Tab walks their controls top to bottom, left to right along a row.
    void keyboardFollowsThePlaces_data() {
        QTest::addColumn<bool>("naming");
        QTest::addColumn<QStringList>("tabs");  // from the name box round to it again
        QTest::newRow("이름풀이") << false
                                  << QStringList{"Cmd한자변환",     "Opt성별1",    "Chk장남",       "Chk장녀",
                                                 "Lbl성명풀이확인", "Lbl메인화면", "Lbl메일보내기", "Chk두자성씨",
                                                 "Chk외자이름",     "txt이름"};
        QTest::newRow("작명") << true
                              << QStringList{"Lbl한자변환", "Opt성별1",    "Chk장남",       "Chk장녀",   "Chk두자성씨",
                                             "Cmb선택년",   "Cmb선택월",   "Cmb선택일",     "Cmb출생시", "Lbl입력",
                                             "Lbl청소",     "Lbl메인화면", "Lbl메일보내기", "txt성씨"};
    }
    void keyboardFollowsThePlaces() {
        QFETCH(bool, naming);
        QFETCH(QStringList, tabs);
        // The order is set among the window's own controls, never with a list's pop-up.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("setTabOrder")));
        gaon::Form* w =
            naming ? static_cast<gaon::Form*>(gaon::Forms::Show<Frm작명풀이C>()) : gaon::Forms::Show<Frm성명풀이C>();
        QLineEdit* box = naming ? static_cast<Frm작명풀이C*>(w)->txt성씨 : static_cast<Frm성명풀이C*>(w)->txt이름;
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), box);
        for (const char key : {'K', 'i', 'm'}) QTest::keyClick(w->windowHandle(), key);
        QCOMPARE(box->text(), QStringLiteral("Kim"));

        QStringList visited;
        for (int i = 0; i < tabs.size(); ++i) {
            QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // A drop-down list takes the focus in its text box.
            if (focus && qobject_cast<QComboBox*>(focus->parentWidget())) focus = focus->parentWidget();
            visited << (focus ? focus->objectName() : QString());
        }
        QCOMPARE(visited, tabs);
    }

    // The name box holds four syllables, with the blank a user may type between surname and
    // given name; the convert button is a drawn button of the shared style beside it.
    void nameBoxHoldsFourSyllables() {
        auto* w = gaon::Forms::Show<Frm성명풀이C>();
        for (const QString& name : {QStringLiteral("남궁 민수"), QStringLiteral("南宮民秀")}) {
            QVERIFY2(QFontMetrics(w->txt이름->font()).horizontalAdvance(name) + 16 <= w->txt이름->width(),
                     qPrintable(name));
        }
        QVERIFY(!w->Cmd한자변환->geometry().intersects(w->txt이름->geometry()));
        QCOMPARE(w->Cmd한자변환->toolTip(), QStringLiteral("한자변환을 합니다."));
    }

    // The check boxes and option buttons of both input windows stand on the panel itself: no
    // box of their own behind them, and one font in both windows.
    void choicesAreDrawnOnThePanel() {
        auto* analysis = gaon::Forms::Show<Frm성명풀이C>();
        auto* naming = gaon::Forms::Show<Frm작명풀이C>();
        QList<QAbstractButton*> choices;
        for (QWidget* panel :
             {static_cast<QWidget*>(analysis->Pic성명학입력창), static_cast<QWidget*>(naming->Pic작명입력창)}) {
            const QList<QAbstractButton*> own = panel->findChildren<QAbstractButton*>();
            for (QAbstractButton* b : own)
                if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) choices << b;
        }
        QCOMPARE(choices.size(), 6 + 5);
        for (QAbstractButton* choice : choices) {
            QWidget* panel = choice->parentWidget();
            // The corner right of the text, away from the indicator, shows the panel: the same
            // colour with the choice hidden.
            const QPoint corner = choice->geometry().topRight() + QPoint(-1, 1);
            const QColor shown = PixelOf(panel, corner);
            choice->hide();
            const QColor bare = PixelOf(panel, corner);
            choice->show();
            QVERIFY2(shown == bare, qPrintable(choice->objectName() + QStringLiteral(" ") + shown.name() +
                                               QStringLiteral(" on ") + bare.name()));
            QCOMPARE(choice->font(), choices.first()->font());
            QVERIFY(choice->height() >= choice->sizeHint().height());
        }
    }

    // Every Hanja picker of both flows is one layout: the menu strip, the row of name tiles
    // (by the surname's tile), the hint under it, the box of slots (by its first frame), the
    // back button and the mail button at one place, the mail button drawn whole beside three
    // frames of slots as beside one. The strip lies inside the window's top band as in every
    // other window.
    void pickersShareTheirPlaces() {
        S::HangulName = QStringLiteral("김민수");
        QList<gaon::frame::ReadingWindow*> pickers{gaon::Forms::Show<Frm성명학_성씨C>()};
        S::HanjaName = QStringLiteral("金");
        pickers << gaon::Forms::Show<Frm성명학_중간이름C>();
        S::HanjaName = QStringLiteral("金民");
        auto* last = gaon::Forms::Show<Frm성명학_마지막이름C>();
        QVERIFY(last->Frame1[2]->isVisibleTo(last));  // 수 fills all three frames
        pickers << last;
        S::HangulName = QStringLiteral("김");
        pickers << gaon::Forms::Show<Frm작명학_성씨C>();
        const auto place = [](gaon::frame::ReadingWindow* w, const QString& name) {
            auto* control = w->findChild<QWidget*>(name);
            return control ? QRect(control->mapTo(w, QPoint(0, 0)), control->size()) : QRect();
        };
        const auto tile = [&](gaon::frame::ReadingWindow* w) {
            return dynamic_cast<Frm작명학_성씨C*>(w) ? place(w, QStringLiteral("Lbl한자선택"))
                                                     : place(w, QStringLiteral("Lbl입력이름(0)"));
        };
        const auto hint = [&](gaon::frame::ReadingWindow* w) {
            return dynamic_cast<Frm작명학_성씨C*>(w) ? place(w, QStringLiteral("Lbl성씨선택설명"))
                                                     : place(w, QStringLiteral("Lbl한자선택설명"));
        };
        const auto slotBox = [&](gaon::frame::ReadingWindow* w) {
            return dynamic_cast<Frm작명학_성씨C*>(w) ? place(w, QStringLiteral("Frame1"))
                                                     : place(w, QStringLiteral("Frame1(0)"));
        };
        const QImage mail = pickers[0]->Lbl메일보내기->grab().toImage();
        for (gaon::frame::ReadingWindow* w : pickers) {
            QVERIFY(w->isVisible());
            QCOMPARE(w->Flash1->geometry(), pickers[0]->Flash1->geometry());
            QCOMPARE(place(w, QStringLiteral("Lbl돌아가기")), place(pickers[0], QStringLiteral("Lbl돌아가기")));
            QVERIFY(!tile(w).isEmpty());
            QCOMPARE(tile(w), tile(pickers[0]));
            QVERIFY(!hint(w).isEmpty());
            QCOMPARE(hint(w), hint(pickers[0]));
            QVERIFY(!slotBox(w).isEmpty());
            QCOMPARE(slotBox(w).topLeft(), slotBox(pickers[0]).topLeft());
            QCOMPARE(w->Lbl메일보내기->geometry(), pickers[0]->Lbl메일보내기->geometry());
            QVERIFY2(w->Lbl메일보내기->grab().toImage() == mail, qPrintable(w->objectName()));
        }
        QVERIFY(pickers[0]->Flash1->geometry().bottom() <= 96);  // the band is 96 pixels deep
        for (gaon::Form* w : {static_cast<gaon::Form*>(gaon::Forms::Show<Frm성명풀이C>()),
                              static_cast<gaon::Form*>(gaon::Forms::Show<Frm작명풀이C>())})
            QVERIFY(static_cast<gaon::frame::ReadingWindow*>(w)->Flash1->geometry().bottom() <= 96);
    }

    // Every Hanja picker opens with the keyboard on its first candidate, marked, so Enter
    // takes it as Enter took the typed name a moment before, never the way back that empties
    // the name. Tab and the arrows go on from candidate to candidate; Tab still reaches the
    // way back.
    void pickersOpenOnTheirFirstCandidate_data() {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("hangul");  // with more than one candidate in the picker
        QTest::addColumn<QString>("hanja");   // converted before the picker
        QTest::addColumn<QString>("next");   // where the pick leads
        QTest::newRow("surname") << "Frm성명학_성씨C" << "정민수" << "" << "Frm성명학_중간이름C";
        QTest::newRow("first given syllable") << "Frm성명학_중간이름C" << "김민수" << "金" << "Frm성명학_마지막이름C";
        QTest::newRow("last given syllable") << "Frm성명학_마지막이름C" << "김민수" << "金民" << "Frm성명풀이C";
        QTest::newRow("naming surname") << "Frm작명학_성씨C" << "정" << "" << "Frm작명학_이름획수C";
    }
    void pickersOpenOnTheirFirstCandidate() {
        QFETCH(QString, picker);
        QFETCH(QString, hangul);
        QFETCH(QString, hanja);
        QFETCH(QString, next);
        S::HangulName = hangul;
        S::HanjaName = hanja;
        gaon::Form* w = gaon::Forms::Show(picker);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* first = w->findChild<QAbstractButton*>(QStringLiteral("Lbl한자(0)"));
        auto* second = w->findChild<QAbstractButton*>(QStringLiteral("Lbl한자(1)"));
        auto* back = w->findChild<QAbstractButton*>(QStringLiteral("Lbl돌아가기"));
        QVERIFY(first && second && back && second->isVisible());
        QCOMPARE(QApplication::focusWidget(), first);
        const QImage focused = first->grab().toImage();

        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), second);
        QVERIFY2(first->grab().toImage() != focused, "the focus on the first candidate is marked");
        QTest::keyClick(w->windowHandle(), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(w->windowHandle(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), second);

        // Round the window by Tab: past the way back and to the first candidate again.
        bool backReached = false;
        for (int i = 0; i < 200 && QApplication::focusWidget() != first; ++i) {
            QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
            backReached |= QApplication::focusWidget() == back;
        }
        QVERIFY(backReached);
        QCOMPARE(QApplication::focusWidget(), first);

        const QString picked = first->text();
        QVERIFY(!picked.isEmpty());
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
        QVERIFY(!gaon::Forms::Find(picker));
        gaon::Form* after = gaon::Forms::Find(next);
        QVERIFY(after && after->isVisible());
        // The naming wizard takes the surname over from the name state.
        if (auto* wizard = dynamic_cast<Frm작명학_이름획수C*>(after))
            QCOMPARE(wizard->Wizard().surnameHanja(), picked);
        else
            QCOMPARE(S::HanjaName, hanja + picked);
    }

    // White text on the name windows' tiles and boxes, and the naming report's coloured text
    // on white, read at 4.5:1 at least, in the hues of the design.
    void textOnTheNameColoursReads() {
        const QColor periwinkle(128, 128, 255);
        const QColor olive(0xa8, 0x9c, 0x1a);
        struct Check {
            QString what;
            QColor text, ground, hueOf;
        };
        QList<Check> checks;

        S::HangulName = QStringLiteral("남궁민수");
        S::HanjaName = QStringLiteral("南宮");
        auto* picker = gaon::Forms::Show<Frm성명학_중간이름C>();
        for (QLabel* tile : picker->Lbl입력이름) {
            checks.append({tile->objectName(), Qt::white, PixelOf(tile, QPoint(1, 1)), periwinkle});
            // A two-syllable surname in Hanja keeps a margin on both sides of its tile.
            QVERIFY(QFontMetrics(tile->font()).horizontalAdvance(tile->text()) + 16 <= tile->width());
        }

        S::HangulName = QStringLiteral("김");
        auto* surname = gaon::Forms::Show<Frm작명학_성씨C>();
        checks.append({QStringLiteral("Lbl한자선택"), surname->Lbl한자선택->palette().color(QPalette::WindowText),
                       PixelOf(surname->Lbl한자선택, QPoint(1, 1)), periwinkle});

        auto* wizard = gaon::Forms::Show<Frm작명학_이름획수C>();
        for (QLabel* result : wizard->Lbl작명결과)
            checks.append({result->objectName(), result->palette().color(QPalette::WindowText),
                           wizard->Frame한자결과박스->palette().color(QPalette::Window), periwinkle});

        S::CertificateMode = true;
        auto* report = gaon::Forms::Show<Frm인터넷작명풀이C>();
        checks.append({QStringLiteral("Lbl타이틀"), report->Lbl타이틀->palette().color(QPalette::WindowText),
                       PixelOf(report->Lbl타이틀, QPoint(1, 1)), QColor(Qt::blue)});
        const QLabel* subtitle = report->Lbl풀이제목;
        checks.append({QStringLiteral("Lbl풀이제목"), subtitle->palette().color(QPalette::WindowText),
                       PixelOf(report->Picture2, subtitle->geometry().topLeft() + QPoint(1, 1)), periwinkle});
        for (gaon::PaintedButton* button : report->PageButtons)
            // The lightest end of a drawn button's gradient.
            checks.append({button->objectName(), Qt::white, button->Color().lighter(130), olive});

        for (const Check& c : checks) {
            const double ratio = Contrast(c.text, c.ground);
            QVERIFY2(ratio >= kTextContrast, qPrintable(c.what + QStringLiteral(": ") + QString::number(ratio)));
            const QColor coloured = c.text == QColor(Qt::white) ? c.ground : c.text;
            QVERIFY2(qAbs(coloured.hsvHue() - c.hueOf.hsvHue()) <= 4, qPrintable(c.what));
        }
        QVERIFY(subtitle->alignment() & Qt::AlignHCenter);
    }
};

QTEST_MAIN(TestNamesWindows)
#include "tst_names_windows.moc"
