#pragma once
// What the start-up tells the user about the export of the current person to the user file.
#include "persons/user_file.h"

// Shows, once each, that a new, empty person database was made and why the user file could
// not be rewritten, naming what actually failed.
void ReportCurrentUserExport(const persons::ExportOutcome& outcome);
