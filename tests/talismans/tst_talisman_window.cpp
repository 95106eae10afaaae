// The first window of the talisman gallery: the caption it takes.
#include "frame/reading_state.h"
#include "platform/forms.h"
#include "talismans/talisman_window.h"
#include "talismans/talismans_forms.h"
#include "test_support.h"

#include <QtTest>

using namespace gaon::talismans;

class TestTalismanWindow : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterTalismanForms(); }
    void init() { ResetWindowState(); }

    void takesTheReadingTitleAsCaption() {
        gaon::frame::Mod운세변수::CurrentReading.ReadingTitle = QStringLiteral("부적");
        QCOMPARE(gaon::Forms::Show<Frm부적C>()->windowTitle(), QStringLiteral("부적"));
    }
};

QTEST_MAIN(TestTalismanWindow)
#include "tst_talisman_window.moc"
