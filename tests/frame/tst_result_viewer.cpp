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
        const QPointer<Frm인터넷결과C> viewer = ShowLoadedViewer();
        QVERIFY(viewer);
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
        QPointer<Frm인터넷결과C> viewer = ShowLoadedViewer();
        QVERIFY(viewer);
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
        const HeldRenderer renderer(*viewer);
        QVERIFY(renderer.Known());
        QVERIFY(renderer.Hold());
        QTimer::singleShot(300, this, [&] {
            if (answersFirst) renderer.Go();
            if (how == u"close label") QTest::mouseClick(viewer->Lbl닫기, Qt::LeftButton);
            else if (how == u"close box") viewer->close();
            else viewer->Flash1->Pick(how);
            renderer.Go();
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
        const QPointer<Frm인터넷결과C> next = ShowLoadedViewer();
        QVERIFY(next);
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
        QPointer<Frm인터넷결과C> viewer = ShowLoadedViewer();
        QVERIFY(viewer);
        gaon::SetPrintPreviewSeam({});
        const auto recorders = qScopeGuard([this] { seams.install(); });
        const HeldRenderer renderer(*viewer);
        QVERIFY(renderer.Known());
        QPointer<QPrintPreviewDialog> preview;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* open = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!open || preview) return;
            preview = open;
            if (paperChanged) {
                QVERIFY(renderer.Hold());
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

private:
    // Shows the viewer on a page of the program and waits until the page has come; null when
    // it never came.
    static QPointer<Frm인터넷결과C> ShowLoadedViewer() {
        ResultPagePath = gaon::ProgramPath(u"타로카드/tarot_mean.htm");
        QPointer<Frm인터넷결과C> viewer = gaon::Forms::Show<Frm인터넷결과C>();
        QSignalSpy loaded(viewer->WebBrowser1, &gaon::WebBrowser::DocumentComplete);
        if (!loaded.wait(gaontest::kHangLimitMs)) return nullptr;
        return viewer;
    }

    // The renderer of a viewer's page, stopped on Hold() and going on at Go() or at the end of
    // the test whatever becomes of it: what the program waits for meanwhile waits.
    class HeldRenderer {
    public:
        explicit HeldRenderer(Frm인터넷결과C& viewer)
            : pid_(pid_t(viewer.WebBrowser1->View()->page()->renderProcessPid())) {}
        ~HeldRenderer() { Go(); }
        HeldRenderer(const HeldRenderer&) = delete;
        HeldRenderer& operator=(const HeldRenderer&) = delete;
        bool Known() const { return pid_ > 0; }
        bool Hold() const { return Known() && ::kill(pid_, SIGSTOP) == 0; }
        void Go() const {
            if (Known()) ::kill(pid_, SIGCONT);
        }

    private:
        pid_t pid_;
    };
};

QTEST_MAIN(TestResultViewer)
#include "tst_result_viewer.moc"
