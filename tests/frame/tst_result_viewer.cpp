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

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScopeGuard>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <signal.h>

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

    // Printing waits on the browser engine for the page's document while the program goes on,
    // and the user may close the viewer meanwhile, in every way a viewer closes: the print is
    // dropped with it (no preview, no message) and the program runs on. The renderer is held
    // (stopped) to make the wait; it comes back before or after the close.
    void closingTheViewerWhileItsPrintIsMade_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("answersFirst");
        QTest::newRow("닫 기, the renderer held") << "close label" << false;
        QTest::newRow("닫 기, the renderer answering") << "close label" << true;
        QTest::newRow("the close box, the renderer answering") << "close box" << true;
        QTest::newRow("a menu command, the renderer answering") << "퓨전_오늘경마운세" << true;
        QTest::newRow("the exit command, the renderer held") << "종료" << false;
    }
    void closingTheViewerWhileItsPrintIsMade() {
        QFETCH(QString, how);
        QFETCH(bool, answersFirst);
        ResultPagePath = gaon::ProgramPath(u"타로카드/tarot_mean.htm");
        QPointer<Frm인터넷결과C> viewer = gaon::Forms::Show<Frm인터넷결과C>();
        QSignalSpy loaded(viewer->WebBrowser1, &gaon::WebBrowser::DocumentComplete);
        QVERIFY(loaded.wait(gaontest::kHangLimitMs));
        // The real preview, should one open: it is counted and closed.
        gaon::SetPrintPreviewSeam({});
        const auto recorders = qScopeGuard([this] { seams.install(); });
        int previews = 0;
        QTimer previewWatch;
        connect(&previewWatch, &QTimer::timeout, this, [&previews] {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
                ++previews;
                preview->reject();
            }
        });
        previewWatch.start(20);
        const qint64 renderer = viewer->WebBrowser1->View()->page()->renderProcessPid();
        QVERIFY(renderer > 0);
        const auto going = qScopeGuard([renderer] { ::kill(pid_t(renderer), SIGCONT); });
        QCOMPARE(::kill(pid_t(renderer), SIGSTOP), 0);
        QTimer::singleShot(300, this, [&] {
            if (answersFirst) ::kill(pid_t(renderer), SIGCONT);
            if (how == u"close label") QTest::mouseClick(viewer->Lbl닫기, Qt::LeftButton);
            else if (how == u"close box") viewer->close();
            else viewer->Flash1->Pick(how);
            ::kill(pid_t(renderer), SIGCONT);
        });
        gaontest::HangGuard guard(gaontest::HangLimitOver(4), "printing from a viewer that closes");
        QTest::mouseClick(viewer->Lbl프린트하기, Qt::LeftButton);
        // The exit command leaves the windows to the program's end.
        if (how == u"종료") QCOMPARE(seams.exits, 1);
        else QTRY_VERIFY_WITH_TIMEOUT(viewer.isNull(), gaontest::kHangLimitMs);
        QTest::qWait(200);
        QCOMPARE(previews, 0);
        QCOMPARE(seams.printPreviews, 0);
        QCOMPARE(seams.messages.size(), 0);
        if (how == u"종료") return;
        // The next viewer prints as ever.
        seams.install();
        QPointer<Frm인터넷결과C> next = gaon::Forms::Show<Frm인터넷결과C>();
        QSignalSpy nextLoaded(next->WebBrowser1, &gaon::WebBrowser::DocumentComplete);
        QVERIFY(nextLoaded.wait(gaontest::kHangLimitMs));
        QTest::mouseClick(next->Lbl프린트하기, Qt::LeftButton);
        QCOMPARE(seams.printPreviews, 1);
        QVERIFY(seams.messages.isEmpty());
    }

    // A viewer that goes while its preview is open takes the print with it, also while the
    // preview makes its pages again for another paper (the renderer held meanwhile).
    void aViewerThatGoesUnderItsPreview_data() {
        QTest::addColumn<bool>("paperChanged");
        QTest::newRow("the preview open") << false;
        QTest::newRow("the preview making its pages again") << true;
    }
    void aViewerThatGoesUnderItsPreview() {
        QFETCH(bool, paperChanged);
        ResultPagePath = gaon::ProgramPath(u"타로카드/tarot_mean.htm");
        QPointer<Frm인터넷결과C> viewer = gaon::Forms::Show<Frm인터넷결과C>();
        QSignalSpy loaded(viewer->WebBrowser1, &gaon::WebBrowser::DocumentComplete);
        QVERIFY(loaded.wait(gaontest::kHangLimitMs));
        gaon::SetPrintPreviewSeam({});
        const auto recorders = qScopeGuard([this] { seams.install(); });
        const qint64 renderer = viewer->WebBrowser1->View()->page()->renderProcessPid();
        QVERIFY(renderer > 0);
        const auto going = qScopeGuard([renderer] { ::kill(pid_t(renderer), SIGCONT); });
        QPointer<QPrintPreviewDialog> preview;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* open = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!open || preview) return;
            preview = open;
            if (paperChanged) {
                ::kill(pid_t(renderer), SIGSTOP);
                // The viewer goes while the preview waits for the page on its new paper.
                QTimer::singleShot(300, this, [&viewer] { delete viewer.data(); });
                auto* pages = open->findChild<QPrintPreviewWidget*>();
                QVERIFY(pages);
                pages->setLandscapeOrientation();
            } else {
                delete viewer.data();
            }
        });
        watch.start(20);
        gaontest::HangGuard guard(gaontest::HangLimitOver(3), "a preview whose viewer went");
        QTest::mouseClick(viewer->Lbl프린트하기, Qt::LeftButton);
        QVERIFY(viewer.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(preview.isNull(), gaontest::kHangLimitMs);
        QVERIFY(seams.messages.isEmpty());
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
