// The first windows of name analysis and name making: the captions they keep.
#include "first_window_checks.h"
#include "names/names_forms.h"
#include "names/frm_name_input.h"
#include "names/naming_windows.h"
#include "test_support.h"

#include <QtTest>

using namespace gaon::names;

class TestNamesWindows : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterNamesForms(); }
    void init() { ResetWindowState(); }

    void nameAnalysisKeepsItsOwnCaption() {
        gaontest::CheckLaunchedWindow(QStringLiteral("이름풀이"), QStringLiteral("Frm성명풀이C"),
                                      QStringLiteral("성명학-성명풀이"), QString());
    }

    void namingTakesItsCaption() {
        gaon::Forms::Show<Frm작명풀이C>();
        QCOMPARE(gaon::Forms::Find<Frm작명풀이C>()->windowTitle(), QStringLiteral("성명학-작명"));
    }
};

QTEST_MAIN(TestNamesWindows)
#include "tst_names_windows.moc"
