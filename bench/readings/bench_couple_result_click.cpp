// From the click on the result button of "궁합" to the joined page shown in the open viewer:
// the three partial pages are read, the temporary pages written and the viewer reloads the
// joined page (always the same address). Each run alternates the partner's hour, so no two
// clicks in a row join the same parts. Runs headless on a private copy of the sample data
// folder, since the reading writes into its page folder.
#include "app/all_forms.h"
#include "frame/frm_result_viewer.h"
#include "frame/reading_launcher.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/seams.h"
#include "platform/web_browser.h"
#include "readings/couple_windows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>

using namespace gaon::frame;
using namespace gaon::readings;

namespace {

// Opens the compatibility window of "궁합" and lets it paint, so that the measurement holds
// the click alone.
Frm서브화면3C* OpenInputWindow(int run) {
    LaunchCommand(u"궁합");
    auto* window = gaon::Forms::Find<Frm서브화면3C>();
    window->Cmb상대시->setCurrentIndex(run % 2 ? 0 : 5);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return window;
}

// Clicks the result button and returns once the viewer's browser has finished the page.
bool ClickAndWaitForPage(Frm서브화면3C* window) {
    window->Lbl결과보기->clicked();
    auto* viewer = gaon::Forms::Find<Frm인터넷결과C>();
    if (!viewer) return false;
    QEventLoop loop;
    bool ok = false;
    QObject::connect(viewer->WebBrowser1, &gaon::WebBrowser::DocumentComplete, &loop, [&](bool done) {
        ok = done;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return ok;
}

void BM_JoinedPage_ViewerOpen(benchmark::State& state) {
    // The viewer is opened once, outside the measurement.
    ClickAndWaitForPage(OpenInputWindow(1));
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Frm서브화면3C* window = OpenInputWindow(run++);
        state.ResumeTiming();
        if (!ClickAndWaitForPage(window)) state.SkipWithError("the joined page did not load");
    }
    gaon::Forms::ResetForTests();
}

}  // namespace

BENCHMARK(BM_JoinedPage_ViewerOpen)->Unit(benchmark::kMillisecond)->Iterations(40);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    gaon::WebBrowser::RegisterScheme();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    std::error_code error;
    std::filesystem::copy(GAON_SAMPLE_DATA_DIR, folder.path().toStdString(), std::filesystem::copy_options::recursive,
                          error);
    if (!folder.isValid() || error) return 1;
    gaon::SetProgramFolder(folder.path());
    gaon::SetTodayForTests(QDate(2010, 3, 17));
    // Nothing may wait for a person: messages are dropped, and the program does not end
    // when the last window closes between runs.
    gaon::SetMessageSeam([](const gaon::Message&) {});
    gaon::SetExitSeam([] {});
    gaon::RegisterAllForms();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gaon::Forms::ResetForTests();
    return 0;
}
