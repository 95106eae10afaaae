#pragma once
// The program-wide state of reading selection: the chosen reading, the slots the launchers
// copy it from, the page the result viewer shows and the promotion settings.
#include "menu_command_table.h"

#include <QString>

namespace Mod운세변수 {

struct CurrentReadingT {
    QString ReadingTitle;       // caption of the reading windows and the result viewer
    qint16 ReadingPageCount = 0;  // N of the chosen reading: the modulus of the page index
    QString ReadingCode;        // prefix of the page names
    QString ReadingDataFolder;  // program folder + the reading's data path ("/.../htm")
    QString ReadingSourcePath;  // used by the dream dictionary
};

struct ReadingSlot {
    qint16 count = 0;
    QString code;
};

extern CurrentReadingT CurrentReading;
extern qint16 ResultIndex;
extern QString ResultPagePath;
extern QString MemberCode;
extern QString SalespersonCode;
extern QString SiteAddress;

// The slot of a count reading of the command table (one per reading with pages).
ReadingSlot& SlotOf(const MenuCommand& row);

// Back to the values at program start (tests).
void ResetForTests();

}  // namespace Mod운세변수

namespace Mod타로카드 {
extern QString TarotTitle;
}  // namespace Mod타로카드
