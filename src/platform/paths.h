#pragma once
// The program folder and the paths beneath it. Every data path of the system is written from
// the program folder with backslashes ("\데이타\운세화일\user.txt"); ProgramPath turns it into a real path under the
// program folder, so code can keep the familiar spelling.
#include <QString>
#include <QStringView>

namespace gaon {

// The folder of the executable, unless SetProgramFolder chose another one.
QString ProgramFolder();

// Points the program at another folder (tests use a temporary copy of the sample data).
void SetProgramFolder(const QString& folder);

// ProgramFolder() + the relative path, with "\" turned into "/" and exactly one "/" between.
QString ProgramPath(QStringView relative);

}  // namespace gaon
