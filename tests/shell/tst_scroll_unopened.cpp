// Nothing in the running program opens the two alternative main menus: the shell does not
// make them known by name, and no hot-spot or menu command of the main window, nor any
// command of the windows those open, reaches them or gives a window scroll bars.
#include "frame/menu_command_table.h"
#include "frame/reading_state.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "probe_forms.h"
#include "shell/frm_main.h"
#include "shell/mod_scroll_form.h"
#include "shell/shell_forms.h"
#include "test_support.h"

#include <QtTest>

using namespace gaon::frame;
using namespace gaon::shell;

namespace {
void ExpectNoAlternativeMenu() {
    QVERIFY(!gaon::Forms::Find(QStringLiteral("frm_Scroll")));
    QVERIFY(!gaon::Forms::Find(QStringLiteral("frm_Scroll2")));
    QVERIFY(!ModScrollForm::ScrolledWindow());
    for (const gaon::Form* form : gaon::Forms::OpenForms())
        QVERIFY2(!ModScrollForm::VerticalBar(form), qPrintable(form->objectName()));
}
}  // namespace

class TestScrollUnopened : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() {
        probe::RegisterAll(probe::AllWindowNames() + QStringList{"Frm음양력변환기C", "frm_사용자등록C"});
        RegisterShellForms();
    }

    void theShellDoesNotKnowThemByName() {
        QVERIFY(gaon::Forms::IsRegistered(QStringLiteral("frm_main")));
        QVERIFY(!gaon::Forms::IsRegistered(QStringLiteral("frm_Scroll")));
        QVERIFY(!gaon::Forms::IsRegistered(QStringLiteral("frm_Scroll2")));
        QVERIFY(!gaon::Forms::Show(QStringLiteral("frm_Scroll")));
    }

    void noHotSpotOrCommandReachesThem() {
        gaon::Forms::ResetForTests();
        auto* main = static_cast<frm_main*>(gaon::Forms::Show(QStringLiteral("frm_main")));
        QVERIFY(main);
        ExpectNoAlternativeMenu();
        for (const MainMenuHotSpot& spot : MainMenuHotSpots()) {
            if (spot.action.kind == MenuLabelAction::Kind::MakerSite || spot.action.kind == MenuLabelAction::Kind::Mail)
                continue;
            QTest::mouseClick(main->Label(QString::fromUtf16(spot.name)), Qt::LeftButton);
            ExpectNoAlternativeMenu();
        }
        for (const MenuCommand& row : MenuCommandTable()) {
            if (row.kind == CommandKind::Exit) continue;
            main->Flash1->Pick(row.command);
            // The windows a command opens pass every command on in their own way.
            for (gaon::Form* form : gaon::Forms::OpenForms())
                if (auto* window = dynamic_cast<probe::Window*>(form); window && !window->IsUnloading())
                    window->Flash1->Pick(row.command);
            ExpectNoAlternativeMenu();
        }
    }

};

QTEST_MAIN(TestScrollUnopened)
#include "tst_scroll_unopened.moc"
