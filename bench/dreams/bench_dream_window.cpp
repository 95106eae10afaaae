// From the dream command to the dream window shown with the whole sample dream list in its
// tree: the window is made, reads and builds the tree, shows itself and paints once. Each
// run starts with no window open. Runs on the sample data folder, headless.
#include "dreams/dream_window.h"
#include "dreams/dreams_forms.h"
#include "frame/reading_launcher.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/seams.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>

namespace {

void CloseEverything() {
    gaon::Forms::ResetForTests();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_DreamCommandToWindow(benchmark::State& state) {
    int nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CloseEverything();
        state.ResumeTiming();
        gaon::frame::LaunchCommand(u"전통_꿈해몽");
        auto* w = gaon::Forms::Find<gaon::dreams::Frm꿈해몽C>();
        if (!w || !w->isVisible()) {
            state.SkipWithError("the dream window did not open");
            break;
        }
        w->repaint();  // the window as the user first sees it
        QCoreApplication::processEvents();
        nodes = w->TreeView1->topLevelItemCount();
    }
    state.counters["categories"] = nodes;
    CloseEverything();
}

}  // namespace

BENCHMARK(BM_DreamCommandToWindow)->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gaon::SetProgramFolder(QStringLiteral(GAON_SAMPLE_DATA_DIR));
    gaon::SetMessageSeam([](const gaon::Message&) {});
    gaon::SetExitSeam([] {});
    gaon::dreams::RegisterDreamForms();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseEverything();
    return 0;
}
