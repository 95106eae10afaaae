/*
 * Carries out one row of the command table: for a reading or tarot row it fills the program-wide
 * state, then shows the row's window. LaunchCommand looks a row up by command text, and
 * Flash콘트롤C::Call leads there with its arguments ignored. The state is set before the window is
 * touched or shown, so a window reading it on opening finds the new choice.
 */
#include "reading_launcher.h"

#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/web_browser.h"
#include "reading_state.h"

using namespace Mod운세변수;

void ApplyDateMasks(gaon::Form* window, const DateMasks& masks) {
    if (!window) return;
    const std::pair<const char16_t*, bool> order[] = {
        {u"Pic_년", masks.year}, {u"Pic_월", masks.month}, {u"Pic_일", masks.day}};
    // A window lacking one of the three masks is passed over for that mask.
    for (const auto& [name, visible] : order)
        if (auto* mask = window->findChild<QWidget*>(QString::fromUtf16(name))) mask->setVisible(visible);
}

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
        if (row.masks) ApplyDateMasks(gaon::Forms::Touch(row.window), *row.masks);
        gaon::Forms::Show(row.window);
        return;
    }
    case CommandKind::TitleOnly:
    case CommandKind::NameAnalysis:
        // Only the title changes; page count, code and data folder keep whatever they held.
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
        // A null window or one without a "Web" child skips the page, but Show still runs.
        if (gaon::Form* window = gaon::Forms::Touch(row.window)) {
            if (auto* web = window->findChild<gaon::WebBrowser*>(QStringLiteral("Web"))) {
                web->Navigate(page);
                web->setVisible(true);
            }
        }
        gaon::Forms::Show(row.window);
        return;
    }
    case CommandKind::NameMaking:
        // Opens nothing here; FlashMenuDispatcher does that for the windows that allow it.
        // LaunchCommand still returns true for such a row.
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
