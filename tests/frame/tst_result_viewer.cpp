// The result viewer with the real browser view: caption and page, a second page in the same
// window, print preview, and the closing animation on every close but the exit command.
#include "frame/frm_result_viewer.h"
#include "frame/reading_state.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/web_browser.h"
#include "probe_forms.h"
#include "test_support.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QtTest>

using namespace gaon::frame;
using namespace Mod운세변수;

class TestResultViewer : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() { probe::RegisterAll({QStringLiteral("Frm서브화면1C")}); }
    void init() {
        ResetWindowState();
        MemberCode = QStringLiteral("0000");
    }

    void firstShowAndShowingAgain() {
        CurrentReading.ReadingTitle = QStringLiteral("전통운세_오늘의운세");
        ResultPagePath = gaon::ProgramPath(u"타로카드/tarot_mean.htm");
        auto* viewer = gaon::Forms::Show<Frm인터넷결과C>();
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("전통운세_오늘의운세"));
        QCOMPARE(viewer->WebBrowser1->LocationPath(), ResultPagePath);
        QCOMPARE(viewer->size(), QSize(1013, 814));
        QVERIFY(viewer->Flash1->IsPlaying());
        QSignalSpy loaded(viewer->WebBrowser1, &gaon::WebBrowser::DocumentComplete);
        QVERIFY(loaded.wait(gaontest::kHangLimitMs));

        viewer->move(37, 21);
        const QPoint place = viewer->pos();
        CurrentReading.ReadingTitle = QStringLiteral("퓨전운세_오늘의플라워운세");
        ResultPagePath = gaon::ProgramPath(u"데이타/없는폴더/flower001.htm");
        QCOMPARE(gaon::Forms::Show<Frm인터넷결과C>(), viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("퓨전운세_오늘의플라워운세"));
        QCOMPARE(viewer->WebBrowser1->LocationPath(), ResultPagePath);
        QCOMPARE(viewer->pos(), place);
    }

    void printPreviewThroughTheSeam() {
        ResultPagePath = gaon::ProgramPath(u"타로카드/tarot_mean.htm");
        auto* viewer = gaon::Forms::Show<Frm인터넷결과C>();
        QSignalSpy loaded(viewer->WebBrowser1, &gaon::WebBrowser::DocumentComplete);
        QVERIFY(loaded.wait(gaontest::kHangLimitMs));
        QTest::mouseClick(viewer->Lbl프린트하기, Qt::LeftButton);
        QCOMPARE(seams.printPreviews, 1);
        QVERIFY(QFileInfo(seams.previewPdf).size() > 1000);
    }

    void closingAnimation_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("close label") << 0;
        QTest::newRow("close box") << 1;
    }
    void closingAnimation() {
        QFETCH(int, how);
        auto* viewer = gaon::Forms::Show<Frm인터넷결과C>();
        QPointer<Frm인터넷결과C> guard(viewer);
        QElapsedTimer timer;
        timer.start();
        if (how == 0) QTest::mouseClick(viewer->Lbl닫기, Qt::LeftButton);
        else viewer->close();
        QVERIFY(timer.elapsed() >= 34 * 11 - 5);
        QVERIFY(!gaon::Forms::Find<Frm인터넷결과C>());
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), gaontest::kHangLimitMs);
    }

    void exitCommandEndsWithoutAnimation() {
        auto* viewer = gaon::Forms::Show<Frm인터넷결과C>();
        viewer->Flash1->Pick(QStringLiteral("종료"));
        QCOMPARE(seams.exits, 1);
        // Every frame of the animation leaves a mask, its last one outside the window: no mask,
        // no frame.
        QVERIFY(viewer->mask().isEmpty());
        gaon::Forms::ResetForTests();
    }

    void menuCommandShowsTheTargetBeforeTheViewerCloses() {
        auto* viewer = gaon::Forms::Show<Frm인터넷결과C>();
        QPointer<Frm인터넷결과C> guard(viewer);
        viewer->Flash1->Pick(QStringLiteral("퓨전_오늘경마운세"));
        QVERIFY(gaon::Forms::Find(QStringLiteral("Frm서브화면1C")));
        QVERIFY(!gaon::Forms::Find<Frm인터넷결과C>());
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), gaontest::kHangLimitMs);
    }

};

QTEST_MAIN(TestResultViewer)
#include "tst_result_viewer.moc"
