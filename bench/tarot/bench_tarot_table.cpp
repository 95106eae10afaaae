// From a tarot command to the card table shown with its 22 cards dealt and painted: with the
// table closed (it is created, loads and deals) and with the table open (the command lays it
// afresh). The main menu is open beneath, as in the program. The first table of the process,
// which also draws the card back, is timed once before the runs. Runs on the sample data
// folder, headless.
#include "app/all_forms.h"
#include "frame/reading_launcher.h"
#include "platform/artwork.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/seams.h"
#include "platform/web_browser.h"
#include "tarot/tarot_controls.h"
#include "tarot/tarot_windows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

using namespace gaon::tarot;

const char16_t* const kCommands[] = {u"타로오늘운세", u"타로연애궁합"};

// The command, then the table shown and painted once; false unless 22 cards lie on it.
bool CommandToTable(int run) {
    gaon::frame::LaunchCommand(kCommands[run % 2]);
    QCoreApplication::processEvents();
    auto* table = gaon::Forms::Find<Frm카드덱C>();
    if (!table || !table->isVisible()) return false;
    table->repaint();
    int dealt = 0;
    for (auto* card : std::as_const(table->ICard)) dealt += card->isVisible() ? 1 : 0;
    return dealt == 22;
}

// Closes the tarot windows; the main menu stays open beneath, as in the program.
void CloseEverything() {
    for (gaon::Form* form : gaon::Forms::OpenForms())
        if (form->objectName() != QStringLiteral("frm_main")) form->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_CommandToTable_TableClosed(benchmark::State& state) {
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CloseEverything();
        state.ResumeTiming();
        if (!CommandToTable(run++)) state.SkipWithError("the table was not dealt");
    }
    CloseEverything();
}

void BM_CommandToTable_TableOpen(benchmark::State& state) {
    CloseEverything();
    CommandToTable(0);
    int run = 1;
    for (auto _ : state) {
        if (!CommandToTable(run++)) state.SkipWithError("the table was not dealt");
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the old cards go
        state.ResumeTiming();
    }
    CloseEverything();
}

}  // namespace

BENCHMARK(BM_CommandToTable_TableClosed)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_CommandToTable_TableOpen)->Unit(benchmark::kMillisecond)->Iterations(40);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    gaon::WebBrowser::RegisterScheme();
    QApplication app(argc, argv);
    QApplication::setFont(gaon::Art::Font(9));
    gaon::SetProgramFolder(QStringLiteral(GAON_SAMPLE_DATA_DIR));
    gaon::SetMessageSeam([](const gaon::Message&) {});
    gaon::SetExitSeam([] {});
    gaon::RegisterAllForms();

    // A tarot command comes from the main menu, which is open and painted by then.
    gaon::Forms::Show(QStringLiteral("frm_main"));
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QElapsedTimer first;
    first.start();
    const bool ok = CommandToTable(0);
    std::printf("first table of the process: %.1f ms%s\n", first.nsecsElapsed() / 1e6, ok ? "" : " (not dealt)");
    CloseEverything();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gaon::Forms::ResetForTests();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
