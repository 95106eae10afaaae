#pragma once
// The export of the current person from the person database to the user file, which the
// main menus run at their start. The person registry installs it when its windows are
// registered, so the main menus run it without knowing the registry.
#include "platform/message.h"

#include <QList>

#include <functional>

namespace gaon::frame {

// Runs the export and returns what the start-up is to tell the user about it, in order:
// nothing when all went well.
using CurrentPersonExport = std::function<QList<gaon::Message>()>;

// Installs the export; an empty function removes it.
void SetCurrentPersonExport(CurrentPersonExport exportFunction);

// Runs the installed export; without one there is nothing to export and nothing to say.
QList<gaon::Message> ExportCurrentPerson();

}  // namespace gaon::frame
