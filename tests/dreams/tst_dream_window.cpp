// The first window of the dream dictionary: what it takes from the launch when it loads.
#include "dreams/dreams_forms.h"
#include "first_window_checks.h"
#include "test_support.h"

#include <QtTest>

class TestDreamWindow : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() { gaon::dreams::RegisterDreamForms(); }
    void init() { ResetWindowState(); }

    void captionAndHeader() {
        gaontest::CheckLaunchedWindow(QStringLiteral("전통_꿈해몽"), QStringLiteral("Frm꿈해몽C"),
                                      QStringLiteral("전통운세_꿈해몽"), QStringLiteral("전통운세_꿈해몽.gif"));
    }
};

QTEST_MAIN(TestDreamWindow)
#include "tst_dream_window.moc"
