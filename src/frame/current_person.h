#pragma once
// The export of the current person from the person database to the user file, which the
// main menus run at their start. The person registry installs it when its windows are
// registered, so the main menus run it without knowing the registry.
#include "platform/result.h"

#include <functional>

namespace gaon::frame {

using CurrentPersonExport = std::function<gaon::Status()>;

// Installs the export; an empty function removes it.
void SetCurrentPersonExport(CurrentPersonExport exportFunction);

// Runs the installed export; without one there is nothing to export and nothing fails.
gaon::Status ExportCurrentPerson();

}  // namespace gaon::frame
