#pragma once
// Mod_File: file lookups shared by the windows.
#include <QString>

namespace gaon::frame {

namespace Mod_File {

// True when a directory lookup of the path finds an ordinary file: hidden files and
// folders are not found; a name with wildcards ("*", "?") is looked up as a pattern.
bool FileExists(const QString& fullPath);

// Does nothing; two close actions call it after closing their window.
void EmptyProcedure();

}  // namespace Mod_File

}  // namespace gaon::frame
