/*
 * Turns a menu command into an open window: the command's row is looked up, and the row's kind
 * decides which shared variables are filled before the window is shown. Readings with pages go
 * through a slot of their own into the current reading, while the tarot kinds write just the tarot
 * title.
 */
#include "reading_launcher.h"

#include "platform/forms.h"
#include "platform/paths.h"
#include "reading_state.h"
#include "reading_window.h"

namespace gaon::frame {

using namespace Mod운세변수;

void ReadingLauncher(const MenuCommand& row) {
    switch (row.kind) {
    case CommandKind::Count: {
        ReadingSlot& slot = SlotOf(row);
        slot.count = row.pageCount;
        slot.code = row.code;
        CurrentReading.ReadingDataFolder = gaon::ProgramPath(row.dataPath);
        CurrentReading.ReadingTitle = row.title;
        CurrentReading.ReadingPageCount = slot.count;
        CurrentReading.ReadingCode = slot.code;
        // The masks go to the window between Touch and Show. A window of another class makes the
        // cast null; the masks are then skipped and the window is still shown.
        if (row.masks)
            if (auto* window = dynamic_cast<ReadingWindow*>(gaon::Forms::Touch(row.window))) window->SetDateMasks(*row.masks);
        gaon::Forms::Show(row.window);
        return;
    }
    case CommandKind::TitleOnly:
    case CommandKind::NameAnalysis:
        // Only the title changes here; page count, code and folder keep what they held before this
        // launch.
        CurrentReading.ReadingTitle = row.title;
        gaon::Forms::Show(row.window);
        return;
    case CommandKind::Tarot:
        Mod타로카드::TarotTitle = row.title;
        gaon::Forms::Show(row.window);
        return;
    case CommandKind::TarotMeaning: {
        Mod타로카드::TarotTitle = row.title;
        const QString page = gaon::ProgramPath(u"\\타로카드\\tarot_mean.htm");
        if (auto* window = dynamic_cast<ReadingWindow*>(gaon::Forms::Touch(row.window))) window->ShowLaunchedPage(page);
        gaon::Forms::Show(row.window);
        return;
    }
    case CommandKind::NameMaking:
        gaon::Forms::Show(row.window);  // name making reads no value of the current reading
        return;
    case CommandKind::Exit:
        gaon::Forms::EndProgram();
        return;
    }
}

bool LaunchCommand(QStringView command) {
    const MenuCommand* row = FindMenuCommand(command);
    if (!row) return false;
    ReadingLauncher(*row);
    return true;
}

bool Flash콘트롤C::Call(const QString& operation, const QString& args) {
    Q_UNUSED(args);
    return LaunchCommand(operation);
}

}  // namespace gaon::frame
