#pragma once
// What a window does with a command of its menu strip. The main windows call the command's
// operation by name and stay open; every other window closes itself before or after the
// launch, and a few open name making for "작명".
#include <QString>
#include <memory>

namespace gaon {
class Form;
}
class Flash콘트롤C;

enum class DispatchForm { ByName, Comparison };
enum class CloseOrder { Never, BeforeLaunch, AfterLaunch };

struct DispatchSettings {
    DispatchForm form;
    CloseOrder close;
    bool opensNameMaking;  // "작명" opens Frm작명풀이C
};

// The settings of a window with a menu strip, by window name; nullptr for a window without.
const DispatchSettings* DispatchSettingsFor(const QString& windowName);

// The comparison form: compares the command with the table and closes the window before
// or after the launch as its settings say. An unknown command changes nothing.
void FlashMenuDispatcher(gaon::Form* window, const QString& command, const QString& args);

// The by-name form of the main windows; creates the command object on the first command.
void FlashMenuDispatcherByName(std::unique_ptr<Flash콘트롤C>& commands, const QString& command,
                               const QString& args);
