// Start-up and page timings of the shell, each measured from the start of the process:
//   bench_shell browser <program folder>  first local page in a browser view, then later pages
//   bench_shell startup <program folder>  main window shown (promotion pictures from a local
//                                          HTTP server), then result pages in the viewer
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
    QFile stat(QStringLiteral("/proc/self/stat"));
    stat.open(QIODevice::ReadOnly);
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    const double startTicks = fields.value(19).toDouble();  // field 22 of the whole line
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (now.tv_sec + now.tv_nsec / 1e9) * 1000.0 - startTicks * 1000.0 / sysconf(_SC_CLK_TCK);
}

bool WaitFor(gaon::WebBrowser* browser) {
    QEventLoop loop;
    bool ok = false;
    QObject::connect(browser, &gaon::WebBrowser::DocumentComplete, &loop, [&](bool done) {
        ok = done;
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return ok;
}

QStringList SomePages(int n) {
    QStringList pages;
    QDirIterator it(gaon::ProgramPath(u"데이타"), {QStringLiteral("*.htm")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext() && pages.size() < n) pages << it.next();
    if (pages.isEmpty()) pages << gaon::ProgramPath(u"타로카드/tarot_mean.htm");
    return pages;
}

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
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    s->readAll();
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " +
                             QByteArray::number(picture_.size()) + "\r\nConnection: close\r\n\r\n" + picture_);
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
    const QStringList pages = SomePages(21);
    browser.Navigate(pages[0]);
    if (!WaitFor(&browser)) return 1;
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
        if (i == 0) first = ms;
        else later << ms;
    }
    std::printf("result page, viewer not yet open: %.0f ms\n", first);
    std::printf("result page, viewer open: median %.1f ms over %lld pages\n", Median(later), qlonglong(later.size()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    gaon::WebBrowser::RegisterScheme();
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_shell browser|startup <program folder>\n");
        return 2;
    }
    gaon::SetProgramFolder(QString::fromLocal8Bit(argv[2]));
    gaon::SetMessageSeam([](const gaon::Message& m) { std::fprintf(stderr, "message: %s\n", qPrintable(m.prompt)); });
    const int code = QByteArray(argv[1]) == "browser" ? Browser() : Startup();
    gaon::Forms::DestroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
