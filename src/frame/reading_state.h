#pragma once
// The program-wide state of reading selection: the chosen reading, the slots the launchers
// copy it from, the page the result viewer shows and the promotion settings.
#include "menu_command_table.h"

#include <QString>

namespace gaon::frame {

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

// Back to the values at program start (tests), the tarot title included.
void ResetForTests();

}  // namespace Mod운세변수

namespace Mod타로카드 {
extern QString TarotTitle;
}  // namespace Mod타로카드

// A window's own copy of the reading it was opened for, taken from the current reading when
// the window loads or is launched again, so that what it shows and the page it opens belong
// together.
struct ReadingCopy {
    QString title;
    qint16 pageCount = 0;
    QString code;
    QString folder;  // program folder + the reading's data path, no trailing separator
    bool operator==(const ReadingCopy&) const = default;
};

// The current reading as a window takes it.
ReadingCopy CurrentReadingCopy();

// Makes a window's reading the current reading (title, page count, code word and folder), as
// a window does before it hands its page on.
void TakeAsCurrentReading(const ReadingCopy& reading);

}  // namespace gaon::frame
