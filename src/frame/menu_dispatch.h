#pragma once
// What a window does with a command of its menu strip, by its dispatch settings.
#include "dispatch_settings.h"

#include <QString>
#include <memory>

namespace gaon {
class Form;
}

namespace gaon::frame {

class Flash콘트롤C;

// The comparison form: compares the command with the table and closes the window before
// or after the launch as its settings say. An unknown command changes nothing.
void FlashMenuDispatcher(gaon::Form* window, const QString& command, const QString& args);

// The by-name form of the main windows; creates the command object on the first command.
void FlashMenuDispatcherByName(std::unique_ptr<Flash콘트롤C>& commands, const QString& command,
                               const QString& args);

}  // namespace gaon::frame
