// Loading the given-name picker for a frequent syllable from the full generated name Hanja
// table: the table read and matched.
#include "names/name_tables.h"
#include "platform/paths.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LoadHanjaCandidates(benchmark::State& state) {
    gaon::SetProgramFolder(QStringLiteral(GAON_SAMPLE_DATA_DIR));
    for (auto _ : state) {
        const gaon::names::HanjaLookup lookup = gaon::names::LoadHanjaCandidates(QStringLiteral("이"));
        benchmark::DoNotOptimize(lookup.candidates.size());
    }
}
BENCHMARK(BM_LoadHanjaCandidates)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
