// Loading the first given-name picker for a frequent syllable from the full generated name
// Hanja table: "이" (37 Hanja, three frames) and "기" (64 Hanja, the 48 slots full), from the
// show to the window painted, and the table's part alone (read and matched). Runs on the
// generated sample data folder, headless.
#include "names/frm_name_pickers.h"
#include "names/name_state.h"
#include "names/name_tables.h"
#include "names/names_forms.h"
#include "platform/forms.h"
#include "platform/paths.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

namespace S = gaon::names::Mod성명학;

const char16_t* const kNames[] = {u"김이", u"김기"};

void BM_ShowGivenNamePicker(benchmark::State& state) {
    const QString name = QString::fromUtf16(kNames[state.range(0)]);
    for (auto _ : state) {
        S::HangulName = name;
        S::HanjaName = QStringLiteral("金");
        auto* picker = gaon::Forms::Show<gaon::names::Frm성명학_중간이름C>();
        picker->repaint();  // painted, not only scheduled
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(picker->CandidateStrokes.size());
        state.PauseTiming();
        const bool filled = picker->CandidateStrokes.size() >= 32;
        gaon::Forms::ResetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!filled) {
            state.SkipWithError("the picker did not fill its three frames");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowGivenNamePicker)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadHanjaCandidates(benchmark::State& state) {
    for (auto _ : state) {
        const gaon::names::HanjaLookup lookup = gaon::names::LoadHanjaCandidates(QStringLiteral("이"));
        benchmark::DoNotOptimize(lookup.candidates.size());
    }
}
BENCHMARK(BM_LoadHanjaCandidates)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    gaon::SetProgramFolder(QStringLiteral(GAON_SAMPLE_DATA_DIR));
    gaon::names::RegisterNamesForms();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    gaon::Forms::ResetForTests();
    return 0;
}
