/*
 * Holds the variables through which launchers, reading windows and the result viewer pass on the
 * chosen reading.
 */
#include "reading_state.h"

#include <QHash>

namespace gaon::frame {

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

// The first call for a row inserts an empty slot with count 0. A later insertion may move the
// table's entries, so use the reference at once and do not keep it.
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

ReadingCopy CurrentReadingCopy() {
    const auto& current = Mod운세변수::CurrentReading;
    // The values follow the field order of ReadingCopy; reordering the struct means reordering
    // them here. ReadingSourcePath is not part of the copy.
    return {current.ReadingTitle, current.ReadingPageCount, current.ReadingCode, current.ReadingDataFolder};
}

void TakeAsCurrentReading(const ReadingCopy& reading) {
    auto& current = Mod운세변수::CurrentReading;
    current.ReadingTitle = reading.title;
    current.ReadingPageCount = reading.pageCount;
    current.ReadingCode = reading.code;
    current.ReadingDataFolder = reading.folder;
}

}  // namespace gaon::frame
