/*
 * Routes a menu command according to the window it came from. A window's name picks its settings
 * from a fixed table and the command picks its row from the command table; when either is missing,
 * FlashMenuDispatcher does nothing. It treats leaving the program, name analysis and name making
 * itself and hands the other kinds to ReadingLauncher, unloading the window before or after as the
 * settings say. FlashMenuDispatcherByName skips the settings and passes the command to a Flash콘트롤C
 * object that the caller keeps.
 */
#include "menu_dispatch.h"

#include "menu_command_table.h"
#include "platform/forms.h"
#include "reading_launcher.h"

#include <QHash>

namespace {

// Built once, on the first call, and constant from then on, so the pointers DispatchSettingsFor
// hands out stay good while the program runs. The key is the window's objectName, spelled exactly.
const QHash<QString, DispatchSettings>& Table() {
    static const QHash<QString, DispatchSettings> table = [] {
        QHash<QString, DispatchSettings> t;
        const DispatchSettings byName{DispatchForm::ByName, CloseOrder::Never, false};
        const DispatchSettings before{DispatchForm::Comparison, CloseOrder::BeforeLaunch, false};
        const DispatchSettings beforeNaming{DispatchForm::Comparison, CloseOrder::BeforeLaunch, true};
        const DispatchSettings after{DispatchForm::Comparison, CloseOrder::AfterLaunch, false};
        const DispatchSettings afterNaming{DispatchForm::Comparison, CloseOrder::AfterLaunch, true};
        for (const char16_t* w : {u"frm_main", u"frm_Scroll", u"frm_Scroll2"}) t.insert(QString::fromUtf16(w), byName);
        for (const char16_t* w : {u"Frm서브화면1_0C", u"Frm서브화면1_1C", u"Frm서브화면1_2C", u"Frm서브화면1_3C",
                                  u"Frm서브화면1C", u"Frm서브화면2C", u"Frm서브화면3C", u"Frm서브화면4C", u"Frm성명풀이C",
                                  u"Frm성명학_성씨C", u"Frm성명학_중간이름C", u"Frm성명학_마지막이름C", u"Frm카드덱C"})
            t.insert(QString::fromUtf16(w), before);
        for (const char16_t* w : {u"Frm작명풀이C", u"Frm작명학_성씨C", u"Frm작명학_이름획수C", u"Frm꿈해몽C", u"Frm부적C",
                                  u"Frm부적서브C"})
            t.insert(QString::fromUtf16(w), beforeNaming);
        for (const char16_t* w : {u"Frm인터넷결과C", u"Frm인터넷성명풀이C", u"Frm타로메인New1C", u"Frm타로메인New2C"})
            t.insert(QString::fromUtf16(w), after);
        for (const char16_t* w : {u"Frm인터넷작명풀이C", u"Frm부적확대그림C"}) t.insert(QString::fromUtf16(w), afterNaming);
        return t;
    }();
    return table;
}

// Shows a window and then closes the dispatching one, unless they are the same window:
// a window asked to show itself stays open and comes forward.
void ShowThenClose(gaon::Form* window, const QString& target) {
    gaon::Forms::Show(target);
    if (window->objectName() != target) window->Unload();
}

}  // namespace

const DispatchSettings* DispatchSettingsFor(const QString& windowName) {
    const auto it = Table().constFind(windowName);
    return it == Table().constEnd() ? nullptr : &it.value();
}

void FlashMenuDispatcher(gaon::Form* window, const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (!window) return;
    const DispatchSettings* settings = DispatchSettingsFor(window->objectName());
    const MenuCommand* row = FindMenuCommand(command);
    if (!settings || !row) return;
    switch (row->kind) {
    case CommandKind::Exit:
        gaon::Forms::EndProgram();
        return;
    case CommandKind::NameAnalysis:
        ShowThenClose(window, row->window);  // the title is left as it was
        return;
    case CommandKind::NameMaking:
        // Windows without the flag ignore the command: Frm카드덱C has it false, so nothing opens and
        // nothing closes.
        if (settings->opensNameMaking) ShowThenClose(window, QStringLiteral("Frm작명풀이C"));
        return;
    default:
        break;
    }
    if (settings->close == CloseOrder::BeforeLaunch) {
        // The launch needs only the row, so the window is not touched again once it is unloaded.
        window->Unload();
        ReadingLauncher(*row);
        return;
    }
    ReadingLauncher(*row);
    // A window that is itself the target of the launch stays open; CloseOrder::Never passes here
    // without closing.
    if (settings->close == CloseOrder::AfterLaunch && window->objectName() != row->window) window->Unload();
}

void FlashMenuDispatcherByName(std::unique_ptr<Flash콘트롤C>& commands, const QString& command,
                               const QString& args) {
    if (!commands) commands = std::make_unique<Flash콘트롤C>();
    commands->Call(command, args);
}
