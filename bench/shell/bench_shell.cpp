// Start-up and page timings of the shell, each measured from the start of the process:
//   bench_shell browser <program folder>  first local page in a browser view, then later pages
//   bench_shell startup <program folder>  main window shown (promotion pictures from a local
//                                          HTTP server), then result pages in the viewer
//   bench_shell memory <program folder>   proportional set size (PSS) of the program and of all
//                                          its browser processes: main window only, then with a
//                                          result page shown in the viewer
// The program folder is a copy of the sample data folder (run_benchmarks.sh makes one).
#include "frame/frm_result_viewer.h"
#include "frame/reading_state.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/seams.h"
#include "platform/settings.h"
#include "platform/web_browser.h"
#include "shell/frm_main.h"

#include <QApplication>
#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

using namespace gaon::frame;
using namespace gaon::shell;

namespace {

// Milliseconds since the kernel started this process.
double SinceProcessStart() {
    // The second field of this line is the command name in parentheses, which may itself hold
    // blanks or a parenthesis. Cutting after the last ')' makes the third field index 0, so the
    // twenty-second, the start time, is index 19.
    QFile stat(QStringLiteral("/proc/self/stat"));
    stat.open(QIODevice::ReadOnly);
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    const double startTicks = fields.value(19).toDouble();  // field 22 of the whole line
    timespec now{};
    // CLOCK_BOOTTIME also counts time spent suspended, as the kernel's start time does, so the two
    // can be subtracted. With 100 ticks a second, a start at tick 500 is 5000 ms; a clock reading
    // of 5.25 s then gives 250 ms.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (now.tv_sec + now.tv_nsec / 1e9) * 1000.0 - startTicks * 1000.0 / sysconf(_SC_CLK_TCK);
}

// Runs a local event loop until the browser reports the end of a page or 20 seconds pass, and
// gives false for a failed page or a timeout. It hears only signals sent after it connects, so
// call it straight after the navigation, with no event processing in between.
bool WaitFor(gaon::WebBrowser* browser) {
    QEventLoop loop;
    bool ok = false;
    // With the loop as context object, the connection ends when the loop is destroyed, so a late
    // signal cannot reach the dead local variables.
    QObject::connect(browser, &gaon::WebBrowser::DocumentComplete, &loop, [&](bool done) {
        ok = done;
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return ok;
}

// Gives up to n pages in the order the directory walk finds them, which is not sorted. The
// fallback page keeps the list from being empty, so callers may use the first entry unchecked.
QStringList SomePages(int n) {
    QStringList pages;
    QDirIterator it(gaon::ProgramPath(u"데이타"), {QStringLiteral("*.htm")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext() && pages.size() < n) pages << it.next();
    if (pages.isEmpty()) pages << gaon::ProgramPath(u"타로카드/tarot_mean.htm");
    return pages;
}

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// two middle values: for 20 timings that is index 10, the 11th smallest. An empty list gives 0.
double Median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// Answers every request with the same small picture.
class PictureServer : public QTcpServer {
public:
    PictureServer() {
        QImage image(969, 201, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QBuffer buffer(&picture_);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        // Port 0 lets the system choose a free port; callers read it back with serverPort().
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    s->readAll();
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " +
                             QByteArray::number(picture_.size()) + "\r\nConnection: close\r\n\r\n" + picture_);
                    // Closes only after the bytes still queued have been written. The socket
                    // deletes itself on disconnection; otherwise it would stay, as a child of the
                    // server, until the server goes.
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

private:
    QByteArray picture_;
};

int Browser() {
    gaon::WebBrowser browser(nullptr, QStringLiteral("WebBrowser1"));
    browser.resize(625, 425);
    browser.show();
    // One page for the first timing and up to 20 for the median.
    const QStringList pages = SomePages(21);
    browser.Navigate(pages[0]);
    if (!WaitFor(&browser)) return 1;
    // This figure includes process start, application set-up and creation of the view. The later
    // timings run only from Navigate to the completion signal.
    std::printf("first page shown, from process start: %.0f ms\n", SinceProcessStart());
    QList<double> later;
    for (int i = 1; i < pages.size(); ++i) {
        QElapsedTimer t;
        t.start();
        browser.Navigate(pages[i]);
        if (!WaitFor(&browser)) return 1;
        later << t.nsecsElapsed() / 1e6;
    }
    std::printf("later page in the same view: median %.1f ms over %lld pages\n", Median(later), qlonglong(later.size()));
    return 0;
}

// PSS in kB of one process (shared pages counted by their share) and its private part, which
// other programs mapping the same libraries do not change, from smaps_rollup.
struct Memory {
    qint64 pss = 0;
    qint64 own = 0;
};
// Gives zeros when the process has ended or its file may not be read, so such a process adds
// nothing to the totals.
Memory MemoryKb(qint64 pid) {
    Memory m;
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return m;
    // Takes the number between the colon and the unit: "Pss:   1234 kB" gives 1234.
    const auto kb = [](const QByteArray& line) { return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong(); };
    for (const QByteArray& line : f.readAll().split('\n')) {
        // The colon belongs to the test: it keeps out longer names such as "Pss_Anon:", which
        // would overwrite the total.
        if (line.startsWith("Pss:")) m.pss = kb(line);
        else if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:")) m.own += kb(line);
    }
    return m;
}

// The processes started by this one, at any depth (the browser engine's helpers).
QList<qint64> Descendants(qint64 root) {
    // A snapshot of each process and its parent, taken first so that the tree can be walked
    // without reading /proc again. A process that ends during the scan fails to open and is
    // skipped.
    QMap<qint64, qint64> parentOf;
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        bool ok = false;
        const qint64 pid = it.next().section(u'/', -1).toLongLong(&ok);
        if (!ok) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
        parentOf[pid] = fields.value(1).toLongLong();
    }
    // The list grows while it is walked, which reaches every depth. With 11 a child of 10 and 12 a
    // child of 11, it goes from 10 to 10, 11 and then to 10, 11, 12; the root is dropped at the
    // end. Indexing is needed because appending may move the elements.
    QList<qint64> found{root};
    for (int i = 0; i < found.size(); ++i)
        for (auto p = parentOf.cbegin(); p != parentOf.cend(); ++p)
            if (p.value() == found[i]) found << p.key();
    found.removeFirst();
    return found;
}

QString ProcessName(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Arguments are separated by zero bytes. The name is the last path part of the first one,
    // followed by the value of a "--type=" argument, which tells the engine's helpers apart:
    // "--type=renderer" adds " renderer".
    const QList<QByteArray> args = f.readAll().split('\0');
    QString name = QString::fromLocal8Bit(args.value(0)).section(u'/', -1);
    for (const QByteArray& a : args)
        if (a.startsWith("--type=")) name += u' ' + QString::fromLatin1(a.mid(7));
    return name;
}

// Lets the engine settle (its processes start and trim after the page), then reports.
void ReportMemory(const char* moment) {
    // Events keep running during these three seconds; a plain sleep would stop this process's own
    // share of the work.
    QEventLoop settle;
    QTimer::singleShot(3000, &settle, &QEventLoop::quit);
    settle.exec();
    const qint64 self = getpid();
    // The total starts with the program itself, and each descendant is added as it is printed.
    Memory total = MemoryKb(self);
    std::printf("%s: program %.1f MB", moment, total.pss / 1024.0);
    for (qint64 pid : Descendants(self)) {
        const Memory m = MemoryKb(pid);
        total.pss += m.pss;
        total.own += m.own;
        std::printf(", %s %.1f MB", qPrintable(ProcessName(pid)), m.pss / 1024.0);
    }
    std::printf("; total PSS %.1f MB (private %.1f MB)\n", total.pss / 1024.0, total.own / 1024.0);
}

int Memory() {
    PictureServer server;
    QFile settings(gaon::SettingsFilePath());
    // Replaces the whole settings file, so the folder must be a disposable copy. The server is
    // already listening, so its port is known, and the address is in place before a window exists.
    settings.open(QIODevice::WriteOnly | QIODevice::Truncate);
    settings.write(QStringLiteral("promo_base_address=http://127.0.0.1:%1\n").arg(server.serverPort()).toUtf8());
    settings.close();
    gaon::Forms::Register<frm_main>();
    gaon::Forms::Register<Frm인터넷결과C>();
    if (!gaon::Forms::Show(QStringLiteral("frm_main"))) return 1;
    ReportMemory("main window only");
    // Title and page reach the viewer through these shared variables, so both are set before it is
    // shown.
    Mod운세변수::CurrentReading.ReadingTitle = QStringLiteral("오늘의 운세");
    Mod운세변수::ResultPagePath = SomePages(1).value(0);
    auto* viewer = static_cast<Frm인터넷결과C*>(gaon::Forms::Show(QStringLiteral("Frm인터넷결과C")));
    if (!WaitFor(viewer->WebBrowser1)) return 1;
    ReportMemory("result page shown");
    return 0;
}

int Startup() {
    PictureServer server;
    QFile settings(gaon::SettingsFilePath());
    settings.open(QIODevice::WriteOnly | QIODevice::Truncate);
    settings.write(QStringLiteral("promo_base_address=http://127.0.0.1:%1\n").arg(server.serverPort()).toUtf8());
    settings.close();
    gaon::Forms::Register<frm_main>();
    gaon::Forms::Register<Frm인터넷결과C>();
    auto* main = static_cast<frm_main*>(gaon::Forms::Show(QStringLiteral("frm_main")));
    if (!main) return 1;
    // Handles the events already waiting from showing the window before the clock is read.
    QCoreApplication::processEvents();
    std::printf("main window shown, from process start: %.0f ms\n", SinceProcessStart());

    const QStringList pages = SomePages(21);
    QList<double> later;
    double first = 0;
    for (int i = 0; i < pages.size(); ++i) {
        Mod운세변수::CurrentReading.ReadingTitle = QStringLiteral("벤치마크 %1").arg(i);
        Mod운세변수::ResultPagePath = pages[i];
        QElapsedTimer t;
        t.start();
        auto* viewer = static_cast<Frm인터넷결과C*>(gaon::Forms::Show(QStringLiteral("Frm인터넷결과C")));
        if (!WaitFor(viewer->WebBrowser1)) return 1;
        const double ms = t.nsecsElapsed() / 1e6;
        // The first page also pays for creating the viewer, so it is kept out of the median. If
        // only the fallback page exists, the later list is empty and the report says 0.0 ms over 0
        // pages.
        if (i == 0) first = ms;
        else later << ms;
    }
    std::printf("result page, viewer not yet open: %.0f ms\n", first);
    std::printf("result page, viewer open: median %.1f ms over %lld pages\n", Median(later), qlonglong(later.size()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs this attribute, and the browser's own URL scheme, set before the application object
    // is built.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    gaon::WebBrowser::RegisterScheme();
    QApplication app(argc, argv);
    // Checked after QApplication has removed the options it knows from argc, so an added
    // "-platform offscreen" does not count as an argument.
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_shell browser|startup|memory <program folder>\n");
        return 2;
    }
    gaon::SetProgramFolder(QString::fromLocal8Bit(argv[2]));
    gaon::SetMessageSeam([](const gaon::Message& m) { std::fprintf(stderr, "message: %s\n", qPrintable(m.prompt)); });
    const QByteArray mode(argv[1]);
    const int code = mode == "browser" ? Browser() : mode == "memory" ? Memory() : Startup();
    // The windows go while the application object still exists. No event loop runs any more, so
    // deletions put off until later have to be delivered by hand.
    gaon::Forms::DestroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
