#include "menu_dispatch.h"

#include "menu_command_table.h"
#include "platform/forms.h"
#include "reading_launcher.h"

namespace gaon::frame {
namespace {

// Shows a window and then closes the dispatching one, unless they are the same window:
// a window asked to show itself stays open and comes forward.
void ShowThenClose(gaon::Form* window, const QString& target) {
    gaon::Forms::Show(target);
    if (window->objectName() != target) window->Unload();
}

}  // namespace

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
        if (settings->nameMakingShownFirst) {
            ShowThenClose(window, row->window);
            return;
        }
        break;  // shown and closed in the window's own order, as a launch
    default:
        break;
    }
    if (settings->close == CloseOrder::BeforeLaunch) {
        window->Unload();
        ReadingLauncher(*row);
        return;
    }
    ReadingLauncher(*row);
    if (settings->close == CloseOrder::AfterLaunch && window->objectName() != row->window) window->Unload();
}

void FlashMenuDispatcherByName(std::unique_ptr<Flash콘트롤C>& commands, const QString& command,
                               const QString& args) {
    if (!commands) commands = std::make_unique<Flash콘트롤C>();
    commands->Call(command, args);
}

}  // namespace gaon::frame
