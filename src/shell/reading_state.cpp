/*
 * Defines the program-wide reading state and keeps the slots in a hash created on first use.
 */
#include "reading_state.h"

#include <QHash>

namespace Mod운세변수 {

CurrentReadingT CurrentReading;
qint16 ResultIndex = 0;
QString ResultPagePath;
QString MemberCode;
QString SalespersonCode;
QString SiteAddress;

namespace {
QHash<int, ReadingSlot>& Slots() {
    static QHash<int, ReadingSlot> table;
    return table;
}
}  // namespace

// Keyed by the row number; the first request inserts an empty slot. A later insertion may move it,
// so do not keep the reference.
ReadingSlot& SlotOf(const MenuCommand& row) { return Slots()[row.row]; }

void ResetForTests() {
    CurrentReading = CurrentReadingT();
    ResultIndex = 0;
    ResultPagePath.clear();
    MemberCode.clear();
    SalespersonCode.clear();
    SiteAddress.clear();
    Slots().clear();
    Mod타로카드::TarotTitle.clear();
}

}  // namespace Mod운세변수

namespace Mod타로카드 {
QString TarotTitle;
}  // namespace Mod타로카드
