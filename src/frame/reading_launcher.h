#pragma once
// The launches of the readings: every way of choosing a reading (a label of a main window,
// a menu strip command) ends here. A launch writes the reading's values into the shared
// variables first and only then touches and shows the reading's window, whose load reads them.
#include "menu_command_table.h"

#include <QString>
#include <QStringView>

namespace gaon::frame {

// The launch of a row as the main windows run it.
void ReadingLauncher(const MenuCommand& row);

// The launch of the row with this command; false when no row has it.
bool LaunchCommand(QStringView command);

// The menu commands by name, as the main windows call them: one operation per command of
// the table, each taking the strip's argument text (which none reads).
class Flash콘트롤C {
public:
    // Runs the operation named `operation`; false when there is none of that name.
    bool Call(const QString& operation, const QString& args);
};

}  // namespace gaon::frame
