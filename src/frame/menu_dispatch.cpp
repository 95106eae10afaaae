#include "menu_dispatch.h"

#include "menu_command_table.h"
#include "platform/forms.h"
#include "reading_launcher.h"

#include <QPointer>

namespace gaon::frame {
namespace {

// Shows a window and then closes the dispatching one, unless they are the same window:
// a window asked to show itself stays open and comes forward. Showing the next window may
// wait on the user (a message of its load), meanwhile the dispatching one may have gone.
void ShowThenClose(const QPointer<gaon::Form>& window, const QString& target) {
    gaon::Forms::Show(target);
    if (window && window->objectName() != target) window->Unload();
}

}  // namespace

void FlashMenuDispatcher(gaon::Form* dispatching, const QString& command, const QString& args) {
    Q_UNUSED(args);
    const QPointer<gaon::Form> window(dispatching);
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
    if (window && settings->close == CloseOrder::AfterLaunch && window->objectName() != row->window) window->Unload();
}

void FlashMenuDispatcherByName(std::unique_ptr<Flash콘트롤C>& commands, const QString& command,
                               const QString& args) {
    if (!commands) commands = std::make_unique<Flash콘트롤C>();
    commands->Call(command, args);
}

}  // namespace gaon::frame
