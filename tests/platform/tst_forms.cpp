// The one-instance window life cycle every window of the program relies on.
#include "platform/forms.h"
#include "test_support.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

using namespace gaon;

namespace {
int g_loads = 0;
int g_unloads = 0;
QStringList g_log;
}  // namespace

class Frm시험창C : public Form {
    GAON_FORM(Frm시험창C)
public:
    Frm시험창C() : Form(FormName()) { SetFixedClientSizeTw(4500, 3000); }

protected:
    void Form_Load() override {
        ++g_loads;
        g_log << QStringLiteral("load");
    }
    void Form_Unload() override {
        ++g_unloads;
        g_log << QStringLiteral("unload");
    }
};

// A window whose load decides that it cannot open.
class Frm닫히는창C : public Form {
    GAON_FORM(Frm닫히는창C)
public:
    Frm닫히는창C() : Form(FormName()) {}

protected:
    void Form_Load() override { Unload(); }
};

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Forms::ResetForTests();
        g_loads = g_unloads = 0;
        g_log.clear();
        seams.clear();
    }

    void touchLoadsOnceWithoutShowing() {
        auto* form = Forms::Touch<Frm시험창C>();
        QVERIFY(form);
        QCOMPARE(g_loads, 1);
        QVERIFY(!form->isVisible());
        QCOMPARE(Forms::Touch<Frm시험창C>(), form);
        QCOMPARE(g_loads, 1);
        QCOMPARE(form->size(), QSize(300, 200));
    }

    void showBringsAnOpenWindowForwardWithoutLoading() {
        auto* form = Forms::Show<Frm시험창C>();
        QVERIFY(form->isVisible());
        QCOMPARE(Forms::Show<Frm시험창C>(), form);
        QCOMPARE(g_loads, 1);
        QVERIFY(form->isWindow());
        QVERIFY(!form->parentWidget());
    }

    void closeRunsUnloadAndNextShowLoadsAgain() {
        auto* form = Forms::Show<Frm시험창C>();
        QPointer<Form> guard(form);
        form->Unload();
        QCOMPARE(g_unloads, 1);
        QVERIFY(!Forms::Find<Frm시험창C>());  // forgotten as soon as the close starts
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), gaontest::kHangLimitMs);  // and destroyed afterwards
        auto* again = Forms::Show<Frm시험창C>();
        QVERIFY(again);
        QCOMPARE(g_loads, 2);
        QCOMPARE(g_log, (QStringList{"load", "unload", "load"}));
    }

    void closeBoxRunsTheSameUnload() {
        auto* form = Forms::Show<Frm시험창C>();
        QVERIFY(form->close());
        QCOMPARE(g_unloads, 1);
    }

    void aWindowThatClosesInItsLoadIsNotReturned() {
        QVERIFY(!Forms::Show<Frm닫히는창C>());
        QVERIFY(!Forms::Find<Frm닫히는창C>());
    }

    void unknownNameDoesNothing() {
        QVERIFY(!Forms::Show(QStringLiteral("Frm없는창C")));
        QVERIFY(Forms::OpenForms().isEmpty());
    }

    // A name registered for one class and asked for as another gives nothing, not a window
    // of the wrong class; the window found by name is still there.
    void typedLookupsCheckTheClass() {
        Forms::Register(Frm닫히는창C::FormName(), [] { return new Frm시험창C; });
        QVERIFY(!Forms::Show<Frm닫히는창C>());
        QVERIFY(!Forms::Find<Frm닫히는창C>());
        QVERIFY(Forms::Find(Frm닫히는창C::FormName()));
        Forms::ResetForTests();
        Forms::Register<Frm닫히는창C>();
    }

    void endProgramRunsNoCloseHandling() {
        auto* form = Forms::Show<Frm시험창C>();
        Forms::EndProgram();
        QCOMPARE(seams.exits, 1);
        QCOMPARE(g_unloads, 0);
        QVERIFY(!form->isVisible());
        QVERIFY(!Forms::Show<Frm시험창C>());  // nothing opens once the program is ending
        Forms::DestroyAll();
        QCOMPARE(g_unloads, 0);
    }

    void programEndsWhenTheLastWindowHasGone() {
        auto* a = Forms::Show<Frm시험창C>();
        a->Unload();
        QTRY_COMPARE_WITH_TIMEOUT(seams.exits, 1, gaontest::kHangLimitMs);
    }

    void closingAndShowingInOneHandlerKeepsTheProgram() {
        auto* a = Forms::Show<Frm시험창C>();
        a->Unload();
        Forms::Show<Frm시험창C>();  // a window that closes itself and shows the next one
        QTest::qWait(50);
        QCOMPARE(seams.exits, 0);
    }

    // A window of the platform's that closes last, no form being active (a message box then
    // has no owner), leaves the program running: only its own rule ends it.
    void aWindowOfThePlatformEndsNothingWhenItCloses_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        QTest::newRow("message box") << 0 << int(Qt::Key_Return);
        QTest::newRow("print preview") << 1 << int(Qt::Key_Escape);
        QTest::newRow("print dialog") << 2 << int(Qt::Key_Escape);
    }
    void aWindowOfThePlatformEndsNothingWhenItCloses() {
        QFETCH(int, kind);
        QFETCH(int, key);
        QVERIFY(Forms::Touch<Frm시험창C>());  // open, not shown
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeWindow(), gaontest::kHangLimitMs);
        gaon::SetMessageSeam({});
        const auto recorder = qScopeGuard([this] { seams.install(); });
        bool answered = false;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget* window = QApplication::activeModalWidget();
            if (!window || answered) return;
            answered = true;
            QTest::keyClick(window, Qt::Key(key));
        });
        QTimer::singleShot(0, this, [&] {
            answer.start(50);
            QPrinter printer;
            if (kind == 0) {
                gaon::MsgBox(QStringLiteral("확인해 주세요."), gaon::MsgIcon::Exclamation, QStringLiteral("인쇄"));
            } else if (kind == 1) {
                QPrintPreviewDialog(&printer, nullptr).exec();
            } else {
                QPrintDialog(&printer, nullptr).exec();
            }
            QTimer::singleShot(500, qApp, [] { QCoreApplication::exit(42); });
        });
        gaontest::HangGuard guard(gaontest::kHangLimitMs, "answering a window of the platform");
        QCOMPARE(QApplication::exec(), 42);
        QVERIFY(answered);
        QVERIFY(Forms::Find<Frm시험창C>());
        QCOMPARE(seams.exits, 0);
    }

    // A window that closes while a dialog of the program's waits over it (a message it is the
    // active window of, its print dialog, its print preview) goes as any window goes; the
    // dialog closes with it, or stays its own, and the program runs on.
    void aWindowThatClosesUnderItsDialogEndsNothing_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("message box") << 0;
        QTest::newRow("print dialog") << 1;
        QTest::newRow("print preview") << 2;
    }
    void aWindowThatClosesUnderItsDialogEndsNothing() {
        QFETCH(int, kind);
        QPointer<Frm시험창C> form = Forms::Show<Frm시험창C>();
        QVERIFY(QTest::qWaitForWindowActive(form));
        gaon::SetMessageSeam({});
        gaon::SetPrintDialogSeam({});
        gaon::SetPrintPreviewSeam({});
        const auto recorders = qScopeGuard([this] { seams.install(); });
        seams.printResult = gaon::PrintResult::NoPrinter;
        // Once the dialog is up, the window closes as a window of the program closes; what is
        // still open of the dialog a while later is answered.
        QTimer closing;
        int closed = 0;
        connect(&closing, &QTimer::timeout, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            if (++closed == 1 && form) form->Unload();
            if (closed == 10) dialog->close();
        });
        closing.start(50);
        QString outcome;
        QTimer::singleShot(0, this, [&] {
            if (kind == 0) {
                gaon::MsgBox(QStringLiteral("확인해 주세요."), gaon::MsgIcon::Exclamation, QStringLiteral("알림"));
                outcome = QStringLiteral("answered");
            } else if (kind == 1) {
                const gaon::PrintResult printed = gaon::PrintPage(form, QStringLiteral("부적"), [](QPainter&, int) {});
                outcome = printed == gaon::PrintResult::Cancelled ? QStringLiteral("cancelled") : QStringLiteral("printed");
            } else {
                const auto prepare = [](QPrinter*) { return true; };
                const auto draw = [](QPrinter* printer) {
                    QPainter painter(printer);
                    painter.drawText(100, 100, QStringLiteral("가온별빛"));
                    return true;
                };
                const gaon::PreviewResult shown = gaon::RunPrintPreview(form, gaon::PrintDocument{prepare, draw});
                outcome = shown == gaon::PreviewResult::Dropped ? QStringLiteral("dropped") : QStringLiteral("shown");
            }
            QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(42); });
        });
        gaontest::HangGuard guard(gaontest::kHangLimitMs, "a dialog whose window closed");
        QCOMPARE(QApplication::exec(), 42);
        QVERIFY(closed > 0);
        QVERIFY(!form);
        QCOMPARE(outcome, QStringList({"answered", "cancelled", "dropped"})[kind]);
        QCOMPARE(seams.exits, 1);  // the last window has gone, by the program's own rule
    }

private:
    gaontest::Seams seams;
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
