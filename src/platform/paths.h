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

// The real path of a file or folder under the program folder, links resolved, or an empty text
// for anything outside it or not there.
QString RealPathInProgramFolder(const QString& path);

// The real path of a file pages may be made of, or an empty text: a page file of the program
// folder (a page, or a picture, style sheet or script a page shows), a page file by its own
// name and by the name it really has (a link named like a picture may lead to the user file),
// outside the working files of 데이타/운세화일, which hold no page. Anything a page shows is
// shown to every script of every page, so nothing else is. A second name of a file (a hard
// link) has a page's name and place whatever the file is: such a file is read with
// FileNames::OneOnly.
QString PageFileOfProgramFolder(const QString& path);

}  // namespace gaon
