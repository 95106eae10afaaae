// Every window the program names somewhere is registered under that name and loads as a
// window of that name; a misspelt name would otherwise make a launch do nothing at all.
#include "app/all_forms.h"
#include "frame/dispatch_settings.h"
#include "frame/menu_command_table.h"
#include "platform/forms.h"
#include "readings/input_window_kinds.h"
#include "shell/frm_main.h"
#include "shell/scroll_menu.h"
#include "test_support.h"

#include <QSet>
#include <QtTest>

using namespace gaon::frame;
using namespace gaon::shell;

namespace {

// Windows that the tables already name and whose areas have not built them yet. An area that
// builds one takes it off this list (the test fails while a registered window is still on it).
const QSet<QString> kNotYetBuilt = {};

// The alternative main menus: nothing in the program opens them, so they stay unregistered.
const QSet<QString> kNeverOpened = {QStringLiteral("frm_Scroll"), QStringLiteral("frm_Scroll2")};

void AddAction(QMap<QString, QString>& names, const MenuLabelAction& action, const QString& where) {
    if (action.kind == MenuLabelAction::Kind::Launch) {
        const MenuCommand* row = FindMenuCommand(action.argument);
        if (!row)
            names.insert(QStringLiteral("<no command ") + action.argument + QStringLiteral(">"), where);
        else if (!row->window.isEmpty())
            names.insert(row->window, where);
    } else if (!action.window.isEmpty()) {
        names.insert(action.window, where);
    }
}

// Each window name with the first place that names it.
QMap<QString, QString> NamedWindows() {
    QMap<QString, QString> names;
    for (const MenuCommand& row : MenuCommandTable())
        if (!row.window.isEmpty()) names.insert(row.window, QStringLiteral("command ") + row.command);
    names.insert(QStringLiteral("Frm작명풀이C"), QStringLiteral("the name-making command"));
    for (const QString& window : WindowsWithDispatchSettings())
        names.insert(window, QStringLiteral("dispatch settings"));
    for (const MainMenuHotSpot& spot : MainMenuHotSpots())
        AddAction(names, spot.action, QStringLiteral("main menu ") + QString::fromUtf16(spot.name));
    for (const ScrollMenuLabel& label : ScrollMenuLabels())
        AddAction(names, label.action, QStringLiteral("scroll menu ") + QString::fromUtf16(label.name));
    for (const gaon::readings::InputWindowKind& kind : gaon::readings::InputWindowKinds())
        names.insert(kind.name, QStringLiteral("input window kinds"));
    names.insert(QStringLiteral("frm_main"), QStringLiteral("the program's start"));
    names.insert(QStringLiteral("Frm인터넷결과C"), QStringLiteral("the result hand-off"));
    return names;
}

}  // namespace

class TestRegistration : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() { gaon::RegisterAllForms(); }
    void init() { ResetWindowState(); }

    void everyNamedWindowLoadsUnderItsName_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("namedBy");
        const QMap<QString, QString> names = NamedWindows();
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }
    void everyNamedWindowLoadsUnderItsName() {
        QFETCH(QString, window);
        QFETCH(QString, namedBy);
        const QByteArray where = (window + QStringLiteral(", named by ") + namedBy).toUtf8();
        if (kNeverOpened.contains(window)) {
            QVERIFY2(!gaon::Forms::IsRegistered(window), where.constData());
            return;
        }
        if (kNotYetBuilt.contains(window)) {
            QVERIFY2(!gaon::Forms::IsRegistered(window), "built now: take it off the list of windows not yet built");
            return;
        }
        QVERIFY2(gaon::Forms::IsRegistered(window), where.constData());
        gaon::Form* form = gaon::Forms::Touch(window);
        QVERIFY2(form, where.constData());
        QCOMPARE(form->objectName(), window);
    }
};

QTEST_MAIN(TestRegistration)
#include "tst_registration.moc"
