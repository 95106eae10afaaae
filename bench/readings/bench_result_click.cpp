// From the click on an input window's result button to the result page shown in the viewer:
// with the viewer already open (it navigates to the new page) and with no viewer yet (the
// viewer is created, loads and navigates). Each run alternates two readings, so no two
// clicks in a row open the same page. Runs on the sample data folder, headless.
#include "app/all_forms.h"
#include "frame/frm_result_viewer.h"
#include "frame/menu_command_table.h"
#include "frame/reading_launcher.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/seams.h"
#include "platform/web_browser.h"
#include "readings/one_person_windows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

using namespace gaon::frame;
using namespace gaon::readings;

namespace {

const char16_t* const kReadings[] = {u"전통_오늘의운세", u"퓨전_오늘플라워운세"};

// Opens the input window of one of the two readings and lets it paint, so that the
// measurement holds the click alone.
OnePersonWindow* OpenInputWindow(int run) {
    const QStringView command = kReadings[run % 2];
    LaunchCommand(command);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return static_cast<OnePersonWindow*>(gaon::Forms::Find(FindMenuCommand(command)->window));
}

// Clicks the result button and returns once the viewer's browser has finished the page.
bool ClickAndWaitForPage(OnePersonWindow* window, bool waitForPage) {
    window->Lbl결과보기->clicked();
    auto* viewer = gaon::Forms::Find<Frm인터넷결과C>();
    if (!viewer) return false;
    if (!waitForPage) return true;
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

void CloseEverything() {
    gaon::Forms::ResetForTests();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Argument 1: until the page has loaded; 0: until the viewer has been asked for the page.
void BM_Click_ViewerOpen(benchmark::State& state) {
    const bool waitForPage = state.range(0) != 0;
    CloseEverything();
    // The viewer is opened once, outside the measurement.
    ClickAndWaitForPage(OpenInputWindow(1), true);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        OnePersonWindow* window = OpenInputWindow(run++);
        state.ResumeTiming();
        if (!ClickAndWaitForPage(window, waitForPage)) state.SkipWithError("the page did not load");
        if (waitForPage) continue;
        state.PauseTiming();
        QCoreApplication::processEvents();  // the view loads its page outside the measurement
        state.ResumeTiming();
    }
    CloseEverything();
}

void BM_ClickToPage_ViewerNotOpen(benchmark::State& state) {
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CloseEverything();
        OnePersonWindow* window = OpenInputWindow(run++);
        state.ResumeTiming();
        if (!ClickAndWaitForPage(window, true)) state.SkipWithError("the page did not load");
    }
    CloseEverything();
}

// The browser view alone, for comparison: the open viewer's view loads the two pages in turn.
void BM_NavigateOnly_ViewerOpen(benchmark::State& state) {
    CloseEverything();
    ClickAndWaitForPage(OpenInputWindow(1), true);
    gaon::WebBrowser* view = gaon::Forms::Find<Frm인터넷결과C>()->WebBrowser1;
    const QString pages[2] = {gaon::ProgramPath(u"데이타/전통운세/today_unse/htm/to015.htm"),
                              gaon::ProgramPath(u"데이타/퓨전운세/flower/htm/flower011.htm")};
    int run = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(view, &gaon::WebBrowser::DocumentComplete, &loop, &QEventLoop::quit);
        view->Navigate(pages[run++ % 2]);
        loop.exec();
    }
    CloseEverything();
}

}  // namespace

BENCHMARK(BM_NavigateOnly_ViewerOpen)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_Click_ViewerOpen)->ArgName("page")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_ClickToPage_ViewerNotOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    gaon::WebBrowser::RegisterScheme();
    QApplication app(argc, argv);
    gaon::SetProgramFolder(QStringLiteral(GAON_SAMPLE_DATA_DIR));
    gaon::SetTodayForTests(QDate(2010, 3, 17));
    // Nothing may wait for a person: messages are dropped, and the program does not end
    // when the last window closes between runs.
    gaon::SetMessageSeam([](const gaon::Message&) {});
    gaon::SetExitSeam([] {});
    gaon::RegisterAllForms();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseEverything();
    return 0;
}
