// The one-person road into the real result viewer: the page the input window chose is the
// page the viewer's browser shows, under the reading's title, first in a new viewer and then
// in the viewer that is already open.
#include "app/all_forms.h"
#include "frame/frm_result_viewer.h"
#include "frame/reading_launcher.h"
#include "frame/reading_state.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/web_browser.h"
#include "readings/one_person_windows.h"
#include "test_support.h"

#include <QtTest>

using namespace gaon::frame;
using namespace gaon::readings;
using namespace Mod운세변수;

// Two input windows are open at once and share one viewer, so the second click shows that an open
// viewer is reused. The page numbers depend on the sample person and the fixed date.
class TestOnePersonResultViewer : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(folder.ok());
        gaon::RegisterAllForms();
        gaon::SetTodayForTests(QDate(2010, 3, 17));
    }
    void cleanupTestCase() {
        gaon::Forms::ResetForTests();
        gaon::SetTodayForTests(QDate());
    }

    void thePageOfTheReadingInTheViewer() {
        QVERIFY(LaunchCommand(u"전통_오늘의운세"));
        auto* daily = gaon::Forms::Find<Frm서브화면1_1C>();
        QVERIFY(LaunchCommand(u"퓨전_오늘플라워운세"));
        auto* fusion = gaon::Forms::Find<Frm서브화면1C>();

        QTest::mouseClick(daily->Lbl결과보기, Qt::LeftButton);
        auto* viewer = gaon::Forms::Find<Frm인터넷결과C>();
        QVERIFY(viewer && viewer->isVisible());
        // The lookup goes by type because the result click closes the daily window; the daily
        // pointer is not used after it.
        QVERIFY(!gaon::Forms::Find<Frm서브화면1_1C>());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("전통운세_오늘의운세"));
        QCOMPARE(viewer->WebBrowser1->LocationPath(), folder.file(QStringLiteral("데이타/전통운세/today_unse/htm/to015.htm")));
        // The spy is attached after the click, so the page has to finish loading in the event loop
        // that wait() runs. A signal sent earlier would be missed.
        QSignalSpy loaded(viewer->WebBrowser1, &gaon::WebBrowser::DocumentComplete);
        QVERIFY(loaded.wait(gaontest::kHangLimitMs));
        QCOMPARE(loaded.first().first().toBool(), true);

        // The fusion window stayed open through the first result and still opens its own page,
        // flower011, in the same viewer object.
        QTest::mouseClick(fusion->Lbl결과보기, Qt::LeftButton);
        QCOMPARE(gaon::Forms::Find<Frm인터넷결과C>(), viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("퓨전운세_오늘의플라워운세"));
        QCOMPARE(viewer->WebBrowser1->LocationPath(), folder.file(QStringLiteral("데이타/퓨전운세/flower/htm/flower011.htm")));
        QVERIFY(seams.messages.isEmpty());
    }

};

// The Q_OBJECT class sits in a .cpp, so its moc output is included below it.
QTEST_MAIN(TestOnePersonResultViewer)
#include "tst_one_person_result_viewer.moc"
