// The naming wizard on the full generated tables: from the click on Lbl선택하기 in the
// sound-pattern step to the first-syllable candidates shown in the list (every candidate
// pass over the name Hanja table, the list filled and painted). The surname is 金 (8 strokes);
// each run takes the next combination of the first list, so the passes meet varied counts.
// Also the wizard's first list made from a combination table of 50,000 rows of one surname
// count, each combination twice: read, sorted, de-duplicated and split into the list's rows.
#include "names/name_state.h"
#include "names/naming_windows.h"
#include "names/stroke_combos.h"

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/seams.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

namespace M = gaon::names::Mod성명학;
using gaon::names::Frm작명학_이름획수C;

void CloseEverything() {
    gaon::Forms::ResetForTests();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A wizard for 金 in its sound-pattern step, on combination `run` of the first list.
Frm작명학_이름획수C* WizardInStepTwo(int run) {
    CloseEverything();
    M::HangulName = QStringLiteral("김");
    M::HanjaName = QStringLiteral("金");
    M::SurnameStrokes = 8;
    auto* wizard = gaon::Forms::Show<Frm작명학_이름획수C>();
    const int combos = wizard->lv->topLevelItemCount();
    if (combos == 0) return nullptr;
    wizard->lv->setCurrentItem(wizard->lv->topLevelItem(run % combos));
    wizard->Lbl선택하기->click();
    QCoreApplication::processEvents();
    return wizard;
}

void BM_SelectToFirstCandidates(benchmark::State& state) {
    int run = 0;
    long long candidates = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Frm작명학_이름획수C* wizard = WizardInStepTwo(run++);
        state.ResumeTiming();
        if (!wizard) {
            state.SkipWithError("no combination for 8 strokes");
            break;
        }
        wizard->Lbl선택하기->click();
        wizard->lv->viewport()->repaint();
        candidates += wizard->lv->topLevelItemCount();
    }
    state.counters["candidates"] = benchmark::Counter(double(candidates), benchmark::Counter::kAvgIterations);
    CloseEverything();
}

void BM_ListRepeatedCombinations(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("repeats.mdb"));
    {
        auto db = gaon::SqliteDb::Open(path, gaon::SqliteDb::OpenMode::ReadWriteCreate);
        // 25,000 combinations of first counts 1..250 and second counts 1..100, twice over, equal
        // lines far apart in the table.
        if (!db || !db.value()
                        .Exec(QStringLiteral(
                            "CREATE TABLE 작명변환표 (a, b, c, d, e, f, g, h); "
                            "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n LIMIT 50000) "
                            "INSERT INTO 작명변환표 SELECT 10, 1 + k % 250, 1 + k / 250 % 100, 2 + k % 250 + k / 250 % 100, "
                            "11 + k % 250, 11 + k / 250 % 100, 12 + k % 250 + k / 250 % 100, '목화토' FROM n"))
                        .ok()) {
            state.SkipWithError("the table could not be written");
            return;
        }
    }
    auto table = gaon::names::StrokeCombinationTable::Open(path);
    if (!table) {
        state.SkipWithError("the table could not be opened");
        return;
    }
    qsizetype rows = 0;
    for (auto _ : state) {
        gaon::names::ComboLines combos = gaon::names::ListStrokeCombos(table.value(), 10);
        gaon::names::RemoveDupes(combos.lines);
        rows = gaon::names::FillComboListView(combos.lines).size();
    }
    state.counters["rows"] = double(rows);
}

}  // namespace

BENCHMARK(BM_SelectToFirstCandidates)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_ListRepeatedCombinations)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    gaon::SetProgramFolder(QStringLiteral(GAON_SAMPLE_DATA_DIR));
    gaon::SetMessageSeam([](const gaon::Message&) {});
    gaon::SetExitSeam([] {});

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseEverything();
    return 0;
}
