// The first windows of tarot: the card table and the meanings window, as the launch leaves them.
#include "first_window_checks.h"
#include "frame/reading_launcher.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/web_browser.h"
#include "tarot/tarot_forms.h"
#include "tarot/tarot_windows.h"
#include "test_support.h"

#include <QLabel>
#include <QtTest>

using namespace gaon::frame;
using namespace gaon::tarot;

class TestTarotWindows : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterTarotForms(); }
    void init() { ResetWindowState(); }

    void cardTableCaption() {
        gaontest::CheckLaunchedWindow(QStringLiteral("타로오늘사업운"), QStringLiteral("Frm카드덱C"),
                                      QStringLiteral("타로 오늘 사업운"), QString());
    }

    void cardTableInstruction() {
        QVERIFY(LaunchCommand(u"타로연애궁합"));
        QCOMPARE(gaon::Forms::Find<Frm카드덱C>()->Label2->text(),
                 QStringLiteral("카드를 차례로  3장 클릭- 선택해주세요!!"));
        gaon::Forms::ResetForTests();
        QVERIFY(LaunchCommand(u"타로오늘운세"));
        QCOMPARE(gaon::Forms::Find<Frm카드덱C>()->Label2->text(), QStringLiteral("카드를 1장 클릭- 선택해주세요!!"));
    }

    void meaningsWindowShowsItsPage() {
        QVERIFY(LaunchCommand(u"타로카드의의미"));
        auto* w = gaon::Forms::Find<Frm타로메인New1C>();
        QCOMPARE(w->windowTitle(), QStringLiteral("타로카드의 의미"));
        QVERIFY(w->Web->isVisible());
        QCOMPARE(w->Web->LocationPath(), gaon::ProgramPath(u"\\타로카드\\tarot_mean.htm"));
    }
};

QTEST_MAIN(TestTarotWindows)
#include "tst_tarot_windows.moc"
