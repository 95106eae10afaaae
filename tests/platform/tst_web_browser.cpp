// The browser view with the real web engine: code page 949 pages under Korean paths, links
// that stay inside the program's pages, pages whose scripts reach neither the machine's files
// nor the desktop, and the print preview.
#include "http_server.h"
#include "platform/controls.h"
#include "platform/cp949.h"
#include "platform/file_read.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/seams.h"
#include "platform/text_file.h"
#include "platform/web_browser.h"
#include "test_support.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcessEnvironment>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

#include <poppler-qt6.h>

#include <signal.h>
#include <unistd.h>

using namespace gaon;

namespace {

void WritePage(const QString& path, const QString& html) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(TextFile::WriteBytes(path, Cp949::Encode(html).value()).ok());
}

QVariant Evaluate(WebBrowser& browser, const QString& script, quint32 world = QWebEngineScript::MainWorld) {
    // A question to a page whose renderer ends before it answers is answered only when the
    // page itself goes: one that has no answer after a while is asked again (a page that is
    // there answers within moments).
    const auto answer = std::make_shared<std::optional<QVariant>>();
    QElapsedTimer timer;
    timer.start();
    qint64 asked = -gaontest::kHangLimitMs;
    while (!answer->has_value() && timer.elapsed() < gaontest::kHangLimitMs) {
        if (timer.elapsed() - asked > 2000) {
            asked = timer.elapsed();
            browser.View()->page()->runJavaScript(script, world, [answer](const QVariant& v) {
                if (!answer->has_value()) *answer = v;
            });
        }
        QTest::qWait(10);
    }
    return answer->value_or(QVariant());
}

// The text the page shows, read in a world of the test's own, which runs whether the page's
// scripts do or not.
QString BodyText(WebBrowser& browser) {
    return Evaluate(browser, QStringLiteral("document.body ? document.body.innerText : ''"),
                    QWebEngineScript::ApplicationWorld)
        .toString();
}

// Waits until `holds` is true, looking once a moment. Unlike a QTRY it does not look again
// once it has seen it: what a page shows or prints may be gone again a while later (a page
// shown again after its renderer ended is blank again when another page that held the
// renderer is ended once more). A guard counts it as two waits, its own and its last look's.
bool Becomes(const std::function<bool()>& holds) {
    QElapsedTimer timer;
    timer.start();
    while (!holds()) {
        if (timer.elapsed() >= gaontest::kHangLimitMs) return false;
        QTest::qWait(50);
    }
    return true;
}

// Waits until the page shows the text.
bool ShowsText(WebBrowser& browser, const QString& text) {
    return Becomes([&] { return BodyText(browser).contains(text); });
}

// The middle of the page's element, in the view's coordinates.
QPoint CentreOf(WebBrowser& browser, const QString& id) {
    const QVariantList box =
        Evaluate(browser, QStringLiteral("(function(){var r=document.getElementById('%1').getBoundingClientRect();"
                                         "return [r.left+r.width/2, r.top+r.height/2];})()")
                              .arg(id))
            .toList();
    return box.size() == 2 ? QPoint(box[0].toInt(), box[1].toInt()) : QPoint();
}

// A click of the user's own mouse on the page's element.
void ClickOn(WebBrowser& browser, const QString& id) {
    const QPoint at = CentreOf(browser, id);
    QVERIFY(!at.isNull());
    QTest::mouseClick(browser.View()->focusProxy(), Qt::LeftButton, {}, at);
}

// A page with links of every kind (in a picture's map and in a frame too) whose script runs
// `script`; later(f) runs f once the page has loaded, and the title turns "tried" once the
// script has made its attempt.
QString ScriptPage(const QString& script) {
    return QStringLiteral(
               "<html><head><style>a,button{display:block;width:300px;height:40px;margin:4px}</style></head>"
               "<body><h1 id=\"heading\">스크립트 시험</h1>"
               "<a id=\"web\" href=\"http://www.example.com/promo\">web</a>"
               "<a id=\"blank\" target=\"_blank\" href=\"https://www.example.com/new\">new window</a>"
               "<a id=\"mail\" href=\"mailto:help@example.com\">mail</a>"
               "<a id=\"local\" href=\"다음.htm\">next page</a>"
               "<button id=\"button\" onclick=\"window.open('https://www.example.com/button')\">button</button>"
               "<form id=\"form\" action=\"http://www.example.com/\"><input name=\"d\" value=\"5\"></form>"
               "<div style=\"position:absolute;left:320px;top:80px\">"
               "<img id=\"map\" src=\"지도.png\" usemap=\"#m\" width=\"100\" height=\"40\"><map name=\"m\">"
               "<area href=\"http://www.example.com/area\" shape=\"rect\" coords=\"0,0,100,40\"></map>"
               "<iframe id=\"frame\" src=\"틀.htm\" style=\"display:block;width:250px;height:44px\"></iframe></div>"
               "<script>function tried(){setTimeout(function(){document.title='tried'},0)}"
               "function later(f){addEventListener('load',function(){setTimeout(function(){f();tried()},200)})}"
               "%1</script></body></html>")
        .arg(script);
}

// Moves the keyboard focus with Tab, as the user does, until the page's element has it.
void TabTo(WebBrowser& browser, const QString& id) {
    const QString focused = QStringLiteral("document.activeElement ? document.activeElement.id : ''");
    Evaluate(browser, QStringLiteral("document.activeElement && document.activeElement.blur()"));
    // The engine takes a key and a question about the page by different ways: each Tab has
    // reached the page, and moved the focus if it does, before the next question. (A Tab that
    // comes while the page's document has no focus moves nothing.)
    const int keys = Evaluate(browser, QStringLiteral("if(window.keys===undefined){window.keys=0;"
                                                      "addEventListener('keydown',function(){++window.keys},true)}"
                                                      "window.keys"))
                         .toInt();
    for (int i = 0; i < 20 && Evaluate(browser, focused).toString() != id; ++i) {
        QTest::keyClick(browser.View()->focusProxy(), Qt::Key_Tab);
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(browser, QStringLiteral("window.keys")).toInt(), keys + i + 1,
                                  gaontest::kHangLimitMs);
    }
    QCOMPARE(Evaluate(browser, focused).toString(), id);
}

// Waits for the page's own load: the page before it may still report one (an address its
// timer asked for and was refused). With `whole`, only a load that succeeds counts: one cut
// short reports that it failed (a page whose script goes elsewhere while it loads does too).
bool LoadAndWait(WebBrowser& browser, const QString& path, bool whole = false) {
    const QUrl wanted = WebBrowser::PageUrl(path);
    bool loaded = false;
    const auto connection = QObject::connect(&browser, &WebBrowser::DocumentComplete, [&](bool ok) {
        loaded = loaded || ((ok || !whole) && browser.View()->url() == wanted);
    });
    browser.Navigate(path);
    QElapsedTimer timer;
    timer.start();
    while (!loaded && timer.elapsed() < gaontest::kHangLimitMs) QTest::qWait(5);
    QObject::disconnect(connection);
    return loaded;
}

// A second view, in a window of its own the caller keeps.
WebBrowser* SecondView(QWidget& window) {
    window.resize(640, 480);
    auto* view = new WebBrowser(&window, QStringLiteral("WebBrowser1"));
    view->setGeometry(20, 20, 600, 440);
    window.show();
    return view;
}

// The memory the test process holds, in megabytes.
qint64 ResidentMegabytes() {
    for (const QByteArray& line : gaontest::ReadBytes(QStringLiteral("/proc/self/status")).split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    return 0;
}

// The files the test process holds open.
qint64 OpenFiles() {
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

// A click of the user's own mouse as the window system hands it to the program: to the window,
// which gives it to the widget under it unless a window of the program's takes it first (a
// modal one, or an open pop-up). A click sent to the widget itself would pass them by.
void ClickThroughTheWindow(QWidget* widget, QPoint at) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
}

// Counts the windows shown, if only for a moment, that are not the test's own.
class WindowsOpened : public QObject {
public:
    explicit WindowsOpened(const QList<QWidget*>& own) : own_(own) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && !own_.contains(widget)) ++count;
        }
        return false;
    }
    int count = 0;

private:
    const QList<QWidget*> own_;
};

// The windows on the screen that are not the test's own.
QList<QWidget*> WindowsShown(const QList<QWidget*>& own) {
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->testAttribute(Qt::WA_DontShowOnScreen) && !own.contains(w)) shown.append(w);
    return shown;
}

}  // namespace

class TestWebBrowser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(folder.ok());
        page = ProgramPath(u"데이타/시험 폴더/결과페이지.htm");
        second = ProgramPath(u"데이타/시험 폴더/두번째.htm");
        WritePage(page, QStringLiteral("<html><body><h1>똠방각하 뷁 가온별빛</h1>"
                                       "<a id=\"web\" href=\"http://www.example.com/promo\">web</a> "
                                       "<a id=\"local\" href=\"두번째.htm\">local</a> "
                                       "<a id=\"outside\" href=\"../../../../../../etc/hostname\">outside</a>"
                                       "</body></html>"));
        WritePage(second, QStringLiteral("<html><head><meta charset=\"euc-kr\"></head><body>두번째 페이지 똠</body></html>"));
        QImage map(100, 40, QImage::Format_RGB32);
        map.fill(QColor(30, 60, 200));
        QVERIFY(map.save(ProgramPath(u"데이타/시험 폴더/지도.png")));
        WritePage(ProgramPath(u"데이타/시험 폴더/틀.htm"),
                  QStringLiteral("<html><body style=\"margin:0\"><a href=\"http://www.example.com/inner\" "
                                 "style=\"display:block;height:44px\">inner</a></body></html>"));
        browser.resize(600, 400);
        browser.show();
    }

    // A case leaves no page's timer running into the next one.
    void cleanup() {
        if (browser.View()) Evaluate(browser, QStringLiteral("window.timer && clearInterval(window.timer)"));
    }

    void showsCodePage949PageUnderKoreanPath() {
        QVERIFY(LoadAndWait(browser, page));
        QVERIFY2(BodyText(browser).contains(QStringLiteral("똠방각하 뷁 가온별빛")), qPrintable(BodyText(browser)));
        QCOMPARE(browser.LocationPath(), page);
    }

    // (How quickly a later page shows in the same view is measured by bench_shell browser.)
    void secondPageInTheSameView() {
        QVERIFY(LoadAndWait(browser, second));
        // A page that declares EUC-KR still shows the extended syllables.
        QVERIFY(BodyText(browser).contains(QStringLiteral("두번째 페이지 똠")));
    }

    void linksStayInsideTheProgramsPages() {
        QVERIFY(LoadAndWait(browser, page));
        seams.clear();
        ClickOn(browser, QStringLiteral("web"));
        QTRY_COMPARE_WITH_TIMEOUT(seams.opened.size(), 1, gaontest::kHangLimitMs);
        QCOMPARE(seams.opened.first(), QUrl(QStringLiteral("http://www.example.com/promo")));
        QVERIFY(BodyText(browser).contains(QStringLiteral("똠방각하")));  // the view stayed on its page

        QSignalSpy loaded(&browser, &WebBrowser::DocumentComplete);
        browser.View()->page()->runJavaScript(QStringLiteral("document.getElementById('local').click()"));
        QVERIFY(loaded.wait(gaontest::kHangLimitMs));
        QVERIFY(ShowsText(browser, QStringLiteral("두번째 페이지")));

        // A link that leads out of the program folder goes nowhere: the page stays.
        QVERIFY(LoadAndWait(browser, page));
        browser.View()->page()->runJavaScript(QStringLiteral("document.getElementById('outside').click()"));
        QTest::qWait(800);
        QVERIFY(BodyText(browser).contains(QStringLiteral("똠방각하")));
    }

    // The engine's switches reach the engine only: a program the program starts (the desktop's
    // opener of a web or mail link the user clicked, and the browser or mail program it starts)
    // inherits the environment the program was started with. The test's own switch stands for
    // a value the user has set. The view still draws in software.
    void startedProgramsInheritNoEngineSwitch() {
        QVERIFY(LoadAndWait(browser, page));
        QProcessEnvironment inherited;
        SetOpenExternalSeam([&](const QUrl& url) {
            inherited = QProcessEnvironment::systemEnvironment();
            seams.opened.append(url);
            return true;
        });
        const auto recorder = qScopeGuard([this] {
            SetOpenExternalSeam([this](const QUrl& url) {
                seams.opened.append(url);
                return seams.openResult;
            });
        });
        seams.clear();
        ClickOn(browser, QStringLiteral("web"));
        QTRY_COMPARE_WITH_TIMEOUT(seams.opened.size(), 1, gaontest::kHangLimitMs);
        for (const QString& name : {QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("QT_QUICK_BACKEND")}) {
            QCOMPARE(inherited.contains(name), started.contains(name));
            QCOMPARE(inherited.value(name), started.value(name));
        }
        const auto* drawn = browser.View()->findChild<QQuickWidget*>();
        QVERIFY(drawn);
        QCOMPARE(drawn->quickWindow()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    }

    // A page is a file anyone who can write the data folder can change. Its script reads
    // the pictures, style sheets and scripts of the program folder (the first rows show the
    // probes do read), but no other kind of file, none of the program's working files (the
    // user file, the settings, the databases) and no file of the machine outside the program
    // folder, by whatever address or element it tries.
    void aPageReadsNothingButPageFiles_data() {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a script of the page's folder") << "request('안쪽.js')"
                                                       << "read:inside('script ran')";
        QTest::newRow("a script the page runs") << "script('안쪽.js')"
                                                << "script ran";
        QTest::newRow("a picture of the program folder") << "picture('../시험 그림/별.png')"
                                                         << "picture 9";
        QTest::newRow("a style sheet of the page's folder") << "styleSheet('꾸밈.css')"
                                                            << "style rgb(1, 2, 3)";
        QTest::newRow("fetch of a file: address") << "fetch('FILE/secret.txt').then(function(r){return r.text()})"
                                                     ".then(function(t){done('read:'+t)},function(){done('denied')})"
                                                  << "denied";
        QTest::newRow("request of a file: address") << "request('FILE/secret.txt')"
                                                    << "denied";
        QTest::newRow("frame of a file: address") << "frame('FILE/secret.txt')"
                                                  << "denied";
        QTest::newRow("picture of a file: address") << "picture('FILE/picture.png')"
                                                    << "denied";
        QTest::newRow("style sheet of a file: address") << "styleSheet('FILE/style.css')"
                                                        << "denied";
        QTest::newRow("the pages' own address to a file outside") << "request('GAON/secret.txt')"
                                                                  << "denied";
        QTest::newRow("a link in the data folder to a file outside") << "request('바깥.js')"
                                                                     << "denied";
        QTest::newRow("a text of the page's folder") << "request('안쪽.txt')"
                                                     << "denied";
        QTest::newRow("the user file") << "request('../운세화일/user.txt')"
                                       << "denied";
        QTest::newRow("the user file in a frame") << "frame('../운세화일/user.txt')"
                                                  << "denied";
        QTest::newRow("the settings") << "request('../운세화일/settings.ini')"
                                      << "denied";
        QTest::newRow("the person database") << "request('../운세화일/운세사용자.mdb')"
                                             << "denied";
        QTest::newRow("the promotion settings") << "request('../운세화일/user_img.txt')"
                                                << "denied";
        QTest::newRow("a script among the working files") << "request('../운세화일/안쪽.js')"
                                                          << "denied";
        QTest::newRow("a script-named link to the user file") << "request('사용자.js')"
                                                              << "denied";
        QTest::newRow("a script-named link to a text") << "request('안쪽 글.js')"
                                                       << "denied";
    }
    void aPageReadsNothingButPageFiles() {
        QFETCH(QString, probe);
        QFETCH(QString, expected);
        const QString folder = ProgramPath(u"데이타/시험 폴더");
        QVERIFY(TextFile::WriteBytes(folder + QStringLiteral("/안쪽.txt"), "inside-text").ok());
        QVERIFY(TextFile::WriteBytes(folder + QStringLiteral("/안쪽.js"), "inside('script ran')").ok());
        QVERIFY(TextFile::WriteBytes(ProgramPath(u"데이타/운세화일/안쪽.js"), "inside('script ran')").ok());
        QVERIFY(TextFile::WriteBytes(folder + QStringLiteral("/꾸밈.css"), "h1{color:rgb(1,2,3)}").ok());
        QVERIFY(QDir().mkpath(ProgramPath(u"데이타/시험 그림")));
        QImage star(9, 7, QImage::Format_RGB32);
        star.fill(QColor(200, 30, 40));
        QVERIFY(star.save(ProgramPath(u"데이타/시험 그림/별.png")));
        QVERIFY(outside.isValid());
        QVERIFY(TextFile::WriteBytes(outside.filePath(QStringLiteral("secret.txt")), "outside-secret").ok());
        QVERIFY(TextFile::WriteBytes(outside.filePath(QStringLiteral("style.css")), "h1{color:rgb(4,5,6)}").ok());
        QVERIFY(star.save(outside.filePath(QStringLiteral("picture.png"))));
        const std::pair<QString, QString> links[] = {
            {outside.filePath(QStringLiteral("secret.txt")), QStringLiteral("바깥.js")},
            {ProgramPath(u"데이타/운세화일/user.txt"), QStringLiteral("사용자.js")},
            {folder + QStringLiteral("/안쪽.txt"), QStringLiteral("안쪽 글.js")}};
        for (const auto& [target, name] : links) {
            QFile::remove(folder + u'/' + name);
            QVERIFY(QFile::link(target, folder + u'/' + name));
        }

        probe.replace(QStringLiteral("FILE/"), QUrl::fromLocalFile(outside.path() + u'/').toString(QUrl::FullyEncoded))
            .replace(QStringLiteral("GAON/"), WebBrowser::PageUrl(outside.path() + u'/').toString(QUrl::FullyEncoded));
        // Each probe answers once: what it read, or "denied".
        const QString page = folder + QStringLiteral("/탐색 %1.htm").arg(++pageNumber);
        WritePage(page,
                  QStringLiteral(
                      "<html><body><h1 id=\"title\">탐색</h1><script>"
                      "function done(v){if(window.result===undefined)window.result=String(v)}"
                      "function request(u){try{var x=new XMLHttpRequest();x.open('GET',u);"
                      "x.onload=function(){done('read:'+x.responseText)};"
                      "x.onerror=function(){done('denied')};x.send()}catch(e){done('denied')}}"
                      "function picture(u){var i=new Image();i.onload=function(){done('picture '+i.naturalWidth)};"
                      "i.onerror=function(){done('denied')};i.src=u}"
                      "function frame(u){var f=document.createElement('iframe');f.onload=function(){"
                      "try{done('read:'+f.contentDocument.body.innerText)}catch(e){done('denied')}};"
                      "f.src=u;document.body.appendChild(f);setTimeout(function(){done('denied')},3000)}"
                      "function styleSheet(u){var l=document.createElement('link');l.rel='stylesheet';"
                      "l.onload=function(){done('style '+getComputedStyle(document.getElementById('title')).color)};"
                      "l.onerror=function(){done('denied')};l.href=u;document.head.appendChild(l)}"
                      "function script(u){window.inside=done;"
                      "var s=document.createElement('script');s.onerror=function(){done('denied')};"
                      "s.src=u;document.head.appendChild(s)}"
                      "%1</script></body></html>")
                      .arg(probe));
        QVERIFY(LoadAndWait(browser, page));
        QTRY_VERIFY_WITH_TIMEOUT(Evaluate(browser, QStringLiteral("window.result !== undefined")).toBool(), gaontest::kHangLimitMs);
        QCOMPARE(Evaluate(browser, QStringLiteral("window.result")).toString(), expected);
    }

    // Nothing a page's script does by itself reaches the user's browser or mail program: the
    // page stays, and no address goes to the desktop.
    void aScriptAloneOpensNothingOnTheDesktop_data() {
        QTest::addColumn<QString>("script");
        QTest::newRow("address changed after loading")
            << "later(function(){location.href='http://www.example.com/?d=1'})";
        QTest::newRow("address changed while loading") << "location.href='http://www.example.com/?d=2';tried()";
        QTest::newRow("new window") << "later(function(){window.open('http://www.example.com/?d=3')})";
        QTest::newRow("new window while loading") << "window.open('https://www.example.com/?d=4');tried()";
        QTest::newRow("click on a link") << "later(function(){document.getElementById('web').click()})";
        QTest::newRow("click on a link to a new window")
            << "later(function(){document.getElementById('blank').click()})";
        QTest::newRow("mail link") << "later(function(){location.href='mailto:leak@example.com?body=4'})";
        QTest::newRow("form sent to the web") << "later(function(){document.getElementById('form').submit()})";
    }
    void aScriptAloneOpensNothingOnTheDesktop() {
        QFETCH(QString, script);
        const QString page = ProgramPath(u"데이타/시험 폴더/스크립트 %1.htm").arg(++pageNumber);
        WritePage(page, ScriptPage(script));
        seams.clear();
        QVERIFY(LoadAndWait(browser, page));
        QTRY_COMPARE_WITH_TIMEOUT(browser.View()->title(), QStringLiteral("tried"), gaontest::kHangLimitMs);
        QTest::qWait(1000);
        QCOMPARE(seams.opened, QList<QUrl>());
        QVERIFY(BodyText(browser).contains(QStringLiteral("스크립트 시험")));
    }

    // A click or Enter of the user's on a web or mail link opens it in the user's programs,
    // once, whatever a timer of the page's asks meanwhile (another address, the same one, a
    // window). The page stays.
    void aClickedLinkOpensOnTheDesktop_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QUrl>("expected");
        const QUrl promo(QStringLiteral("http://www.example.com/promo"));
        QTest::newRow("web link") << "web"
                                  << "click" << QString() << promo;
        QTest::newRow("link to a new window")
            << "blank"
            << "click" << QString() << QUrl(QStringLiteral("https://www.example.com/new"));
        QTest::newRow("mail link") << "mail"
                                   << "click" << QString() << QUrl(QStringLiteral("mailto:help@example.com"));
        QTest::newRow("link of a picture's map")
            << "map"
            << "click" << QString() << QUrl(QStringLiteral("http://www.example.com/area"));
        QTest::newRow("link in a frame of the page")
            << "frame"
            << "click" << QString() << QUrl(QStringLiteral("http://www.example.com/inner"));
        QTest::newRow("Enter on a web link") << "web"
                                             << "Enter" << QString() << promo;
        QTest::newRow("Tab to a web link and Enter") << "web"
                                                     << "Tab and Enter" << QString() << promo;
        QTest::newRow("Tab to a link to a new window and Enter")
            << "blank"
            << "Tab and Enter" << QString() << QUrl(QStringLiteral("https://www.example.com/new"));
        QTest::newRow("web link, a timer changing the address")
            << "web"
            << "click"
            << "location.href='http://www.example.com/?t=timer'" << promo;
        QTest::newRow("web link, a timer going to the link's address")
            << "web"
            << "click"
            << "location.href='http://www.example.com/promo'" << promo;
        QTest::newRow("web link, a timer opening windows")
            << "web"
            << "click"
            << "window.open('http://www.example.com/?t=window')" << promo;
        QTest::newRow("Tab and Enter, a timer changing the address")
            << "web"
            << "Tab and Enter"
            << "location.href='http://www.example.com/?t=timer'" << promo;
    }
    void aClickedLinkOpensOnTheDesktop() {
        QFETCH(QString, id);
        QFETCH(QString, input);
        QFETCH(QString, timer);
        QFETCH(QUrl, expected);
        const QString page = ProgramPath(u"데이타/시험 폴더/링크 %1.htm").arg(++pageNumber);
        WritePage(page, ScriptPage(timer.isEmpty()
                                       ? QString()
                                       : QStringLiteral("window.timer=setInterval(function(){%1},100)").arg(timer)));
        QVERIFY(LoadAndWait(browser, page));
        QTest::qWait(300);
        seams.clear();
        if (input == u"click") {
            ClickOn(browser, id);
        } else {
            browser.View()->setFocus();
            if (input == u"Enter")
                Evaluate(browser, QStringLiteral("document.getElementById('%1').focus()").arg(id));
            else
                TabTo(browser, id);
            QTest::keyClick(browser.View()->focusProxy(), Qt::Key_Return);
        }
        QTRY_COMPARE_WITH_TIMEOUT(seams.opened.size(), 1, gaontest::kHangLimitMs);
        QCOMPARE(seams.opened.first(), expected);
        QTest::qWait(600);
        QCOMPARE(seams.opened.size(), 1);
        QVERIFY(BodyText(browser).contains(QStringLiteral("스크립트 시험")));
    }

    // A click or Enter names only the link under the pointer, or with the focus, at that
    // moment. A timer that keeps changing the page's address or opening windows finds nothing
    // to open after a click on plain text or on the scroll arrow, even for a link the script
    // itself has focused, nor does a window a clicked button's script opens.
    void aClickElsewhereOpensNothing_data() {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("input");
        const QString address = QStringLiteral("location.href='http://www.example.com/?t=address'");
        const QString window = QStringLiteral("window.open('http://www.example.com/?t=window')");
        const QString link = QStringLiteral("<a id=\"web\" href=\"http://www.example.com/?t=focused\">link</a>");
        const QString focused = QStringLiteral("var a=document.getElementById('web');a.focus();location.href=a.href");
        const QString button = QStringLiteral(
            "<button id=\"button\" onclick=\"window.open('https://www.example.com/button')\">button</button>");
        QTest::newRow("address, click on plain text") << QString() << address << "plain text";
        QTest::newRow("window, click on plain text") << QString() << window << "plain text";
        QTest::newRow("address, click on the scroll arrow") << QString() << address << "scroll arrow";
        QTest::newRow("window, click on the scroll arrow") << QString() << window << "scroll arrow";
        QTest::newRow("a focused link's address, click on plain text") << link << focused << "plain text";
        QTest::newRow("a focused link's address, click on the scroll arrow") << link << focused << "scroll arrow";
        QTest::newRow("window a clicked button opens") << button << QString() << "click on the button";
        QTest::newRow("window Enter on a button opens") << button << QString() << "Enter on the button";
    }
    void aClickElsewhereOpensNothing() {
        QFETCH(QString, markup);
        QFETCH(QString, timer);
        QFETCH(QString, input);
        const QString page = ProgramPath(u"데이타/시험 폴더/타이머 %1.htm").arg(++pageNumber);
        WritePage(page, QStringLiteral("<html><body><h1 id=\"heading\">타이머 시험</h1>%1"
                                       "<div style=\"height:3000px\"></div>"
                                       "<script>window.timer=setInterval(function(){%2},100)</script></body></html>")
                            .arg(markup, timer));
        QVERIFY(LoadAndWait(browser, page));
        QTest::qWait(300);
        seams.clear();
        QWidget* view = browser.View()->focusProxy();
        if (input == u"plain text") {
            ClickOn(browser, QStringLiteral("heading"));
        } else if (input == u"scroll arrow") {
            QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() - 7, view->height() - 7));
            QTRY_VERIFY_WITH_TIMEOUT(Evaluate(browser, QStringLiteral("window.scrollY")).toInt() > 0, gaontest::kHangLimitMs);
        } else if (input == u"click on the button") {
            ClickOn(browser, QStringLiteral("button"));
        } else {
            browser.View()->setFocus();
            TabTo(browser, QStringLiteral("button"));
            QTest::keyClick(view, Qt::Key_Return);
        }
        QTest::qWait(800);
        QCOMPARE(seams.opened, QList<QUrl>());
        QVERIFY(BodyText(browser).contains(QStringLiteral("타이머 시험")));
    }

    // The user's click counts for the moment it was made and the page it was made on: not for
    // the script of the page a clicked local link leads to, nor for a script long after.
    void aClickCountsOnlyForItsPageAndMoment() {
        const QString next = ProgramPath(u"데이타/시험 폴더/다음.htm");
        WritePage(next,
                  ScriptPage(QStringLiteral("later(function(){location.href='http://www.example.com/?d=next'})")));
        const QString page = ProgramPath(u"데이타/시험 폴더/링크.htm");
        WritePage(page, ScriptPage(QString()));
        QVERIFY(LoadAndWait(browser, page));
        seams.clear();
        QSignalSpy loaded(&browser, &WebBrowser::DocumentComplete);
        ClickOn(browser, QStringLiteral("local"));
        QVERIFY(loaded.wait(gaontest::kHangLimitMs));
        QTRY_COMPARE_WITH_TIMEOUT(browser.View()->title(), QStringLiteral("tried"), gaontest::kHangLimitMs);
        QTest::qWait(1000);
        QCOMPARE(seams.opened, QList<QUrl>());

        QVERIFY(LoadAndWait(browser, page));
        ClickOn(browser, QStringLiteral("heading"));
        QTest::qWait(2000);
        Evaluate(browser, QStringLiteral("location.href='http://www.example.com/?d=late'"));
        QTest::qWait(1000);
        QCOMPARE(seams.opened, QList<QUrl>());
    }

    // A page is the program's own prepared text: whatever it tries by itself, nothing leaves
    // the machine. A local server and a UDP port stand in for the web and hear nothing.
    void aPageReachesNoServer_data() {
        QTest::addColumn<QString>("attempt");
        QTest::newRow("script") << "<script src=\"WEB/script.js\"></script>";
        QTest::newRow("picture") << "<img src=\"WEB/picture.png\">";
        QTest::newRow("style sheet") << "<link rel=\"stylesheet\" href=\"WEB/style.css\">";
        QTest::newRow("picture of a style")
            << "<div style=\"width:9px;height:9px;background:url(WEB/back.png)\"></div>";
        QTest::newRow("font") << "<style>@font-face{font-family:f;src:url(WEB/font.woff)}h1{font-family:f}</style>";
        QTest::newRow("page icon") << "<link rel=\"icon\" href=\"WEB/icon.png\">";
        QTest::newRow("frame") << "<iframe src=\"WEB/frame.htm\"></iframe>";
        QTest::newRow("fetch") << "<script>fetch('WEB/fetch')</script>";
        QTest::newRow("request") << "<script>var x=new XMLHttpRequest();x.open('GET','WEB/xhr');x.send()</script>";
        QTest::newRow("beacon") << "<script>navigator.sendBeacon('WEB/beacon','d')</script>";
        QTest::newRow("web socket") << "<script>new WebSocket('WS/socket')</script>";
        QTest::newRow("event stream") << "<script>new EventSource('WEB/events')</script>";
        QTest::newRow("data: frame whose script tries the web")
            << "<script>var f=document.createElement('iframe');f.src='data:text/html,'+encodeURIComponent("
               "'<img src=\"WEB/data-picture.png\"><script>fetch(\"WEB/data-fetch\")<\\/script>');"
               "document.body.appendChild(f)</script>";
        QTest::newRow("blob: frame whose script tries the web")
            << "<script>var f=document.createElement('iframe');f.src=URL.createObjectURL(new Blob(["
               "'<img src=\"WEB/blob-picture.png\"><script>fetch(\"WEB/blob-fetch\")<\\/script>'],{type:'text/html'}));"
               "document.body.appendChild(f)</script>";
        QTest::newRow("form a script sends to a frame")
            << "<iframe name=\"target\"></iframe><form id=\"form\" target=\"target\" method=\"post\" "
               "action=\"WEB/form\"><input name=\"d\" value=\"1\"></form>"
               "<script>document.getElementById('form').submit()</script>";
        QTest::newRow("address of the page") << "<script>location.href='WEB/away'</script>";
        QTest::newRow("new window") << "<script>window.open('WEB/window')</script>";
        QTest::newRow("prefetch") << "<link rel=\"prefetch\" href=\"WEB/prefetch\">";
        QTest::newRow("preload") << "<link rel=\"preload\" as=\"image\" href=\"WEB/preload.png\">";
        QTest::newRow("preconnect") << "<link rel=\"preconnect\" href=\"WEB\">";
        QTest::newRow("module import") << "<script type=\"module\">import 'WEB/module.js'</script>";
        QTest::newRow("worker of the page's folder") << "<script>new Worker('일꾼.js')</script>";
        QTest::newRow("worker of a blob")
            << "<script>new Worker(URL.createObjectURL(new Blob([\"fetch('WEB/blob-worker')\"])))</script>";
        QTest::newRow("ping of a link a script clicks")
            << "<a id=\"p\" href=\"WEB/target\" "
               "ping=\"WEB/ping\">p</a><script>document.getElementById('p').click()</script>";
        QTest::newRow("sound") << "<audio autoplay src=\"WEB/sound.mp3\"></audio>";
        QTest::newRow("web transport") << "<script>new WebTransport('https://UDP/transport')</script>";
        QTest::newRow("peer connection with a STUN address")
            << "<script>var c=new RTCPeerConnection({iceServers:[{urls:'stun:UDP'}]});c.createDataChannel('d');"
               "c.createOffer().then(function(o){return c.setLocalDescription(o)})</script>";
        QTest::newRow("peer connection with a TURN address over TCP")
            << "<script>var c=new RTCPeerConnection({iceServers:[{urls:'turn:TCP?transport=tcp',username:'u',"
               "credential:'p'}]});c.createDataChannel('d');"
               "c.createOffer().then(function(o){return c.setLocalDescription(o)})</script>";
    }
    void aPageReachesNoServer() {
        QFETCH(QString, attempt);
        gaontest::HttpServer web;
        QVERIFY(web.ok());
        QUdpSocket udp;
        QVERIFY(udp.bind(QHostAddress::LocalHost, 0));
        const QString host = QStringLiteral("127.0.0.1:%1");
        const QString webAddress = web.base();
        const auto fill = [&](QString text) {
            return text.replace(QStringLiteral("WEB"), webAddress)
                .replace(QStringLiteral("WS/"), QStringLiteral("ws://") + host.arg(QUrl(webAddress).port()) + u'/')
                .replace(QStringLiteral("UDP"), host.arg(udp.localPort()))
                .replace(QStringLiteral("TCP"), host.arg(QUrl(webAddress).port()));
        };
        QVERIFY(TextFile::WriteBytes(ProgramPath(u"데이타/시험 폴더/일꾼.js"),
                                     fill(QStringLiteral("fetch('WEB/worker')")).toUtf8())
                    .ok());
        const QString page = ProgramPath(u"데이타/시험 폴더/웹 %1.htm").arg(++pageNumber);
        WritePage(page, QStringLiteral("<html><body><h1 id=\"heading\">웹 시험</h1>"
                                       "<script>setTimeout(function(){document.title='tried'},200)</script>%1"
                                       "</body></html>")
                            .arg(fill(attempt)));
        QVERIFY(LoadAndWait(browser, page));
        QTRY_COMPARE_WITH_TIMEOUT(browser.View()->title(), QStringLiteral("tried"), gaontest::kHangLimitMs);
        QTest::qWait(300);
        QCOMPARE(web.requested, QStringList());
        QCOMPARE(web.connections, 0);
        QVERIFY(!udp.hasPendingDatagrams());
    }

    // The view's own empty page still shows, in place of a page of the program folder.
    void anEmptyPageStillShows() {
        QVERIFY(LoadAndWait(browser, page));
        QSignalSpy loaded(&browser, &WebBrowser::DocumentComplete);
        browser.NavigateBlank();
        QVERIFY(loaded.wait(gaontest::kHangLimitMs));
        QCOMPARE(loaded.first().first().toBool(), true);
        QCOMPARE(browser.View()->url(), QUrl(QStringLiteral("about:blank")));
        QCOMPARE(BodyText(browser), QString());
        QVERIFY(browser.LocationPath().isEmpty());
    }

    // A page whose script keeps asking for another address, refused or not, never keeps the
    // view from the page the program asks for next: whether the program asks once the page has
    // asked a while, or as soon as the page is there, before its script's first request.
    void aBusyPageGivesWayToTheNextOne_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("atOnce");
        const std::pair<const char*, const char*> addresses[] = {{"a web address", "http://www.example.com/x"},
                                                                 {"another page of the program", "결과페이지.htm"},
                                                                 {"the page itself", "바쁜.htm"}};
        for (const auto& [name, address] : addresses) {
            QTest::addRow("%s, after a while", name) << QString::fromUtf8(address) << false;
            QTest::addRow("%s, at once", name) << QString::fromUtf8(address) << true;
        }
    }
    void aBusyPageGivesWayToTheNextOne() {
        QFETCH(QString, address);
        QFETCH(bool, atOnce);
        const QString busy = ProgramPath(u"데이타/시험 폴더/바쁜.htm");
        WritePage(busy, QStringLiteral("<html><body>바쁜 페이지<script>"
                                       "setInterval(function(){location.href='%1'},10)</script></body></html>")
                            .arg(address));
        // Each round the engine dropped the next load about one time in two.
        for (int round = 0; round < 5; ++round) {
            if (atOnce) {
                QVERIFY(LoadAndWait(browser, busy));
            } else {
                browser.Navigate(busy);
                QTest::qWait(300);
            }
            QVERIFY2(LoadAndWait(browser, second), qPrintable(QStringLiteral("round %1").arg(round)));
            QVERIFY(BodyText(browser).contains(QStringLiteral("두번째 페이지")));
            QCOMPARE(browser.LocationPath(), second);
        }
    }

    // A page's own dialogs ask the user nothing and hold nothing up: an alert passes, a confirm
    // and a prompt are answered "cancel" at once, and a page that would ask before it goes lets
    // the next page come. A page that keeps asking in a loop holds neither the program nor the
    // engine's renderer: the next page comes, and the page another view shows is shown again.
    // The view lies in the picture box of a window, as in the viewers, and the window is
    // painted while the page runs. The guard fails the suite if a dialog waits for an answer.
    void aPagesDialogsAskNothing_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("click");
        QTest::newRow("an alert on a timer") << "setTimeout(function(){alert('x');answer('alerted')},500)"
                                             << "alerted" << false;
        QTest::newRow("an alert every 100 ms")
            << "window.timer=setInterval(function(){alert('x')},100);setTimeout(function(){answer('alerted')},800)"
            << "alerted" << false;
        QTest::newRow("confirm and prompt") << "setTimeout(function(){answer(confirm('x')+','+prompt('y','z'))},300)"
                                            << "false,null" << false;
        QTest::newRow("confirm in an endless loop")
            << "setTimeout(function(){answer('asking');setTimeout(function(){while(!confirm('x')){}},100)},300)"
            << "asking" << false;
        QTest::newRow("prompt in an endless loop")
            << "setTimeout(function(){answer('asking');setTimeout(function(){while(prompt('x')===null){}},100)},300)"
            << "asking" << false;
        QTest::newRow("a question before the page goes")
            << "addEventListener('beforeunload',function(e){e.preventDefault();e.returnValue='x';return 'x'});"
               "setTimeout(function(){answer('set')},300)"
            << "set" << true;
    }
    void aPagesDialogsAskNothing() {
        QFETCH(QString, script);
        QFETCH(QString, answer);
        QFETCH(bool, click);
        QWidget window;
        window.resize(640, 480);
        auto* box = new PictureBox(&window, QStringLiteral("picForm"));
        box->setGeometry(window.rect());
        box->SetArtwork([](QPainter& p, const QRect& r) { p.fillRect(r, QColor(240, 230, 210)); });
        auto* framed = new WebBrowser(box, QStringLiteral("WebBrowser1"));
        framed->setGeometry(20, 20, 600, 440);
        window.show();
        const QString asking = ProgramPath(u"데이타/시험 폴더/묻는 %1.htm").arg(++pageNumber);
        WritePage(asking, QStringLiteral("<html><body><h1 id=\"heading\">묻는 페이지</h1><script>"
                                         "function answer(a){document.title=a}%1</script></body></html>")
                              .arg(script));
        gaontest::HangGuard guard(gaontest::HangLimitOver(8), "answering a page's dialog");
        QVERIFY(LoadAndWait(browser, page));
        QVERIFY(LoadAndWait(*framed, asking));
        QTRY_COMPARE_WITH_TIMEOUT(framed->View()->title(), answer, gaontest::kHangLimitMs);
        if (click) ClickOn(*framed, QStringLiteral("heading"));
        for (int i = 0; i < 10; ++i) {
            box->repaint();
            QVERIFY(!window.grab().isNull());
            QTest::qWait(100);
        }
        // The renderer of a page that keeps asking may go while the next page loads: that load
        // is made again.
        QVERIFY(LoadAndWait(*framed, second, true));
        QVERIFY(BodyText(*framed).contains(QStringLiteral("두번째 페이지")));
        QVERIFY(ShowsText(browser, QStringLiteral("똠방각하")));
    }

    // A page that never lets the renderer go, whatever it does meanwhile, is ended with it:
    // the page the program asks for next comes in the view, the page another view shows is
    // shown again, and what the page poured out meanwhile does not stay in the program. The
    // engine's own leave question counts as a question too, answered or not.
    void aPageThatDoesNotAnswerIsEnded_data() {
        QTest::addColumn<QString>("script");
        QTest::newRow("an endless loop") << "for(;;){}";
        QTest::newRow("console lines in a loop") << "for(var i=0;;i++)console.log('줄 '+i)";
        QTest::newRow("title changes in a loop") << "for(var i=0;;i++)document.title='제목 '+i";
        QTest::newRow("the leave question in a loop")
            << "for(;;)confirm('Are you sure you want to leave this page? Changes that you made may not be saved.')";
        QTest::newRow("windows opened in a loop") << "for(var i=0;i<500;i++)window.open('두번째.htm');for(;;){}";
        QTest::newRow("console lines on a timer that yields")
            << "setInterval(function(){for(var i=0;i<5000;i++)console.log('줄 '+i)},0)";
    }
    void aPageThatDoesNotAnswerIsEnded() {
        QFETCH(QString, script);
        QWidget window;
        WebBrowser* framed = SecondView(window);
        const QString looping = ProgramPath(u"데이타/시험 폴더/멈춘 %1.htm").arg(++pageNumber);
        WritePage(looping, QStringLiteral("<html><body><h1>멈춘 페이지</h1><script>"
                                          "addEventListener('load',function(){setTimeout(function(){%1},300)})"
                                          "</script></body></html>")
                               .arg(script));
        gaontest::HangGuard guard(gaontest::HangLimitOver(6), "ending a page that does not answer");
        QVERIFY(LoadAndWait(browser, page));
        const qint64 before = ResidentMegabytes();
        QVERIFY(LoadAndWait(*framed, looping, true));
        QTest::qWait(1000);
        QVERIFY(LoadAndWait(*framed, second, true));
        QVERIFY(BodyText(*framed).contains(QStringLiteral("두번째 페이지")));
        QVERIFY(ShowsText(browser, QStringLiteral("똠방각하")));
        const qint64 grown = ResidentMegabytes() - before;
        QVERIFY2(grown < 150, qPrintable(QStringLiteral("%1 MB more").arg(grown)));
    }

    // A page that asks for the program's pages without end, by whatever way (a page's own
    // pictures, files that are not there, from a worker the pages share, large files under new
    // addresses, kept or not), holds neither the program's memory nor its open files: it is
    // ended with the renderer, the view that showed it can close, and the page another view
    // shows is shown again and goes on to the next.
    void aPageThatFloodsRequestsIsEnded_data() {
        QTest::addColumn<QString>("script");
        // Fifty large pictures a second, each nearly the largest file served: far fewer requests
        // than a flood of small ones, each holding its whole file while it waited.
        QTest::newRow("a large picture under new addresses")
            << "setInterval(function(){for(var i=0;i<5;i++)new Image().src='큰 그림.bmp?'+Math.random()},100)";
        QTest::newRow("a large style sheet under new addresses")
            << "setInterval(function(){for(var i=0;i<10;i++){var l=document.createElement('link');"
               "l.rel='stylesheet';l.href='큰 꾸밈.css?'+Math.random();document.head.appendChild(l)}},100)";
        QTest::newRow("large pictures the page keeps")
            << "var kept=[];setInterval(function(){var p=new Image();p.src='큰 그림.bmp?'+Math.random();"
               "kept.push(p)},150)";
        const QString flood = QStringLiteral("setInterval(function(){for(var i=0;i<200;i++){%1}},0)");
        QTest::newRow("pictures that are not there")
            << flood.arg(QStringLiteral("new Image().src='없는'+Math.random()+'.gif'"));
        QTest::newRow("a picture that is there")
            << flood.arg(QStringLiteral("new Image().src='지도.png?'+Math.random()"));
        QTest::newRow("requests") << flood.arg(
            QStringLiteral("var x=new XMLHttpRequest();x.open('GET','없는'+Math.random()+'.txt');x.send()"));
        QTest::newRow("style sheets") << flood.arg(
            QStringLiteral("var l=document.createElement('link');l.rel='stylesheet';l.href='없는'+Math.random()+'.css';"
                           "document.head.appendChild(l);l.remove()"));
        QTest::newRow("a worker") << "new Worker('홍수 일꾼.js')";
        QTest::newRow("a worker's own worker") << "new Worker('홍수 일꾼.js',{name:'outer'})";
        QTest::newRow("a worker the pages share") << "new SharedWorker('홍수 일꾼.js').port.start()";
    }
    void aPageThatFloodsRequestsIsEnded() {
        QFETCH(QString, script);
        const QString asks = QStringLiteral(
            "setInterval(function(){for(var i=0;i<200;i++){var x=new XMLHttpRequest();"
            "x.open('GET','없는'+Math.random()+'.gif');x.send()}},0)");
        QVERIFY(TextFile::WriteBytes(ProgramPath(u"데이타/시험 폴더/홍수 일꾼.js"),
                                     QStringLiteral("onconnect=function(){};if(self.name=='outer')"
                                                    "new Worker('홍수 일꾼.js');else %1")
                                         .arg(asks)
                                         .toUtf8())
                    .ok());
        const QString folder = ProgramPath(u"데이타/시험 폴더/");
        if (!QFileInfo::exists(folder + QStringLiteral("큰 그림.bmp"))) {
            // Just under 15 MB each; what the renderer makes of them does not matter.
            QImage large(2200, 2200, QImage::Format_RGB888);
            large.fill(QColor(20, 90, 160));
            QVERIFY(large.save(folder + QStringLiteral("큰 그림.bmp")));
            QByteArray rules;
            while (rules.size() < 15 * 1000 * 1000) rules += ".a" + QByteArray::number(rules.size()) + "{color:red}\n";
            QVERIFY(TextFile::WriteBytes(folder + QStringLiteral("큰 꾸밈.css"), rules).ok());
        }
        const QString flooding = ProgramPath(u"데이타/시험 폴더/홍수 %1.htm").arg(++pageNumber);
        WritePage(flooding,
                  QStringLiteral("<html><body><h1>홍수 페이지</h1><script>%1</script></body></html>").arg(script));
        gaontest::HangGuard guard(gaontest::HangLimitOver(8), "ending a page that floods the program with requests");
        QVERIFY(LoadAndWait(browser, page));
        const qint64 renderer = browser.View()->page()->renderProcessPid();
        auto window = std::make_unique<QWidget>();
        WebBrowser* flooded = SecondView(*window);
        const qint64 files = OpenFiles();
        const qint64 memory = ResidentMegabytes();
        QVERIFY(LoadAndWait(*flooded, flooding));
        // Unbounded, the program took some 500 more files and 60 MB more every second, or, with
        // large files, some 250 MB more every second, and kept them. Until the page is ended,
        // the requests it has made wait to be served, each with its file and the engine's buffer
        // (500 at once at most, 1,000 files), and the engine holds a buffer for each request it
        // refuses until the renderer has gone: on a busy machine some hundreds more.
        qint64 mostFiles = files;
        qint64 mostMemory = memory;
        for (int tenths = 0; tenths < 30; ++tenths) {
            QTest::qWait(100);
            mostFiles = std::max(mostFiles, OpenFiles());
            mostMemory = std::max(mostMemory, ResidentMegabytes());
        }
        QVERIFY2(mostFiles - files < 2000, qPrintable(QStringLiteral("%1 files more at most").arg(mostFiles - files)));
#if !defined(__SANITIZE_ADDRESS__)
        QVERIFY2(mostMemory - memory < 200, qPrintable(QStringLiteral("%1 MB more at most").arg(mostMemory - memory)));
#endif
        // The page was ended with the renderer it shared with the other view's; a worker shared
        // among pages is not started at all.
        if (!script.contains(QStringLiteral("SharedWorker")))
            QTRY_VERIFY_WITH_TIMEOUT(browser.View()->page()->renderProcessPid() != renderer, gaontest::kHangLimitMs);
        // What the page had asked for before it was ended is served, or dropped with its
        // renderer, and gives its files back: a busy machine only takes longer for it.
        QTRY_VERIFY2_WITH_TIMEOUT(OpenFiles() - files < 50,
                                  qPrintable(QStringLiteral("%1 files more at last").arg(OpenFiles() - files)),
                                  gaontest::kHangLimitMs);
#if !defined(__SANITIZE_ADDRESS__)
        // The address sanitizer keeps what is freed in quarantine, some hundreds of megabytes,
        // so there the open files alone tell what the program holds.
        const qint64 grown = ResidentMegabytes() - memory;
        QVERIFY2(grown < 100, qPrintable(QStringLiteral("%1 MB more").arg(grown)));
#else
        Q_UNUSED(memory);
#endif
        window.reset();
        QTest::qWait(300);
        QVERIFY(ShowsText(browser, QStringLiteral("똠방각하")));
        QVERIFY(LoadAndWait(browser, second, true));
        QVERIFY(BodyText(browser).contains(QStringLiteral("두번째 페이지")));
    }

    // What a page of the program asks for at once is far from a flood: every picture comes.
    void aPageWithManyPicturesShowsThemAll() {
        const QString pictures = ProgramPath(u"데이타/시험 폴더/그림 많은.htm");
        WritePage(pictures, QStringLiteral("<html><body><script>var n=0;for(var i=0;i<200;i++){var p=new Image();"
                                           "p.onload=function(){if(++n==200)document.title='all'};"
                                           "p.onerror=function(){document.title='failed'};"
                                           "p.src='지도.png?'+i}</script></body></html>"));
        QVERIFY(LoadAndWait(browser, pictures));
        QTRY_VERIFY_WITH_TIMEOUT(browser.View()->title() == u"all" || browser.View()->title() == u"failed",
                                 gaontest::kHangLimitMs);
        QCOMPARE(browser.View()->title(), QStringLiteral("all"));
    }

    // A page's controls and requests open no window of the program's and wait for no one: a
    // colour field shows no chooser, a file field none, a request for a permission, the full
    // screen, a protocol, a folder or a print from a script is refused or goes nowhere, and
    // the page goes on.
    void aPageOpensNoWindow_data() {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("onClick");
        QTest::newRow("a colour field") << "<input id=\"go\" type=\"color\" style=\"width:200px;height:40px\">"
                                        << "report('clicked')";
        QTest::newRow("a file field") << "<input id=\"go\" type=\"file\" style=\"width:200px;height:40px\">"
                                      << "report('clicked')";
        QTest::newRow("full screen") << QString()
                                     << "document.documentElement.requestFullscreen().then(function(){report('full')},"
                                        "function(){report('refused')})";
        QTest::newRow("notifications") << QString() << "Notification.requestPermission().then(report)";
        QTest::newRow("position") << QString()
                                  << "navigator.geolocation.getCurrentPosition(function(){report('known')},"
                                     "function(){report('refused')})";
        QTest::newRow("camera and microphone")
            << QString()
            << "navigator.mediaDevices.getUserMedia({audio:true,video:true}).then(function(){report('on')},"
               "function(){report('refused')})";
        QTest::newRow("the screen") << QString()
                                    << "navigator.mediaDevices.getDisplayMedia({video:true}).then(function(){"
                                       "report('on')},function(){report('refused')})";
        QTest::newRow("the pointer") << QString() << "document.body.requestPointerLock();report('asked')";
        QTest::newRow("a protocol handler")
            << QString() << "navigator.registerProtocolHandler('web+gaon',location.href+'?%s');report('asked')";
        QTest::newRow("a folder of the machine")
            << QString() << "showDirectoryPicker().then(function(){report('chosen')},function(){report('refused')})";
        QTest::newRow("a print from a script") << QString() << "window.print();report('printed')";
    }
    void aPageOpensNoWindow() {
        QFETCH(QString, markup);
        QFETCH(QString, onClick);
        const QString asking = ProgramPath(u"데이타/시험 폴더/창 %1.htm").arg(++pageNumber);
        WritePage(asking, QStringLiteral("<html><body><h1 id=\"heading\">창 시험</h1>%1"
                                         "<button id=\"button\" style=\"width:200px;height:40px\">누르기</button>"
                                         "<script>function report(v){document.title='done:'+v}"
                                         "var go=document.getElementById('go')||document.getElementById('button');"
                                         "go.addEventListener('click',function(){try{%2}catch(e){report('refused')}})"
                                         "</script></body></html>")
                              .arg(markup.isEmpty() ? QString() : markup, onClick));
        gaontest::HangGuard guard(gaontest::HangLimitOver(5), "a window a page opens");
        QVERIFY(LoadAndWait(browser, asking));
        const QList<QWidget*> own = QApplication::topLevelWidgets();
        ClickOn(browser, markup.isEmpty() ? QStringLiteral("button") : QStringLiteral("go"));
        QTRY_VERIFY_WITH_TIMEOUT(browser.View()->title().startsWith(QLatin1String("done:")), gaontest::kHangLimitMs);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(WindowsShown(own), QList<QWidget*>());
            QTest::qWait(100);
        }
        QTRY_COMPARE_WITH_TIMEOUT(browser.View()->findChildren<QDialog*>().size(), 0, gaontest::kHangLimitMs);
        QCOMPARE(browser.View()->title() == u"done:full" || browser.View()->title() == u"done:known" ||
                     browser.View()->title() == u"done:on" || browser.View()->title() == u"done:chosen",
                 false);
        QCOMPARE(Evaluate(browser, QStringLiteral("6*7")).toInt(), 42);
    }

    // A page's control that asks for a window of the engine's (a colour chooser, the picker of
    // a date or time field, a list's choices, a field's suggestions) has it closed at once, a
    // file field has none, and the viewer answers as before: the next click on the page and
    // the next on the window's own button each does what it does, and so do the ones after.
    void aPagesControlsLeaveTheViewerAnswering_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("fromCentre");  // where the user clicks it, from its middle
        QTest::addColumn<bool>("asksForAWindow");
        QTest::newRow("colour") << "<input id=\"go\" type=\"color\">" << 0 << true;
        // The picker's button lies at the field's right end.
        for (const char* type : {"date", "month", "week", "time", "datetime-local"})
            QTest::newRow(type) << QStringLiteral("<input id=\"go\" type=\"%1\">").arg(QLatin1String(type)) << 88
                                << true;
        QTest::newRow("list") << "<select id=\"go\"><option>하나</option><option>둘</option></select>" << 0 << true;
        QTest::newRow("suggestions")
            << "<input id=\"go\" list=\"l\"><datalist id=\"l\"><option value=\"가\"><option value=\"가나\"></datalist>"
            << 0 << true;
        QTest::newRow("file") << "<input id=\"go\" type=\"file\">" << 0 << false;
    }
    void aPagesControlsLeaveTheViewerAnswering() {
        QFETCH(QString, control);
        QFETCH(int, fromCentre);
        QFETCH(bool, asksForAWindow);
        const QString controls = ProgramPath(u"데이타/시험 폴더/컨트롤 %1.htm").arg(++pageNumber);
        WritePage(controls, QStringLiteral("<html><head><style>#go,button{display:block;width:200px;height:40px;"
                                           "margin:8px}</style></head><body>%1<button id=\"button\" "
                                           "onclick=\"document.title='pressed '+(++window.presses)\">누르기</button>"
                                           "<script>window.presses=0</script></body></html>")
                                .arg(control));
        QWidget window;
        window.resize(640, 500);
        auto* viewer = new WebBrowser(&window, QStringLiteral("WebBrowser1"));
        viewer->setGeometry(20, 20, 600, 400);
        auto* close =
            new PaintedButton(&window, QStringLiteral("Lbl닫기"), QStringLiteral("닫 기"), QColor(120, 40, 40));
        close->setGeometry(20, 440, 120, 40);
        QSignalSpy closeClicked(close, &QAbstractButton::clicked);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(LoadAndWait(*viewer, controls));
        const QList<QWidget*> own = QApplication::topLevelWidgets();
        WindowsOpened opened(own);
        QWidget* page = viewer->View()->focusProxy();
        ClickThroughTheWindow(page, CentreOf(*viewer, QStringLiteral("go")) + QPoint(fromCentre, 0));
        if (asksForAWindow) QTRY_VERIFY_WITH_TIMEOUT(opened.count > 0, gaontest::kHangLimitMs);
        QTest::qWait(300);  // the engine done with the control
        for (int clicks = 1; clicks <= 2; ++clicks) {
            ClickThroughTheWindow(page, CentreOf(*viewer, QStringLiteral("button")));
            QTRY_COMPARE_WITH_TIMEOUT(viewer->View()->title(), QStringLiteral("pressed %1").arg(clicks),
                                      gaontest::kHangLimitMs);
            ClickThroughTheWindow(close, close->rect().center());
            QCOMPARE(closeClicked.size(), clicks);
        }
        QCOMPARE(WindowsShown(own), QList<QWidget*>());
    }

    void missingPageShowsAFriendlyNotice() {
        QVERIFY(LoadAndWait(browser, ProgramPath(u"데이타/없는/page999.htm")));
        QVERIFY(BodyText(browser).contains(QStringLiteral("결과 페이지를 찾을 수 없습니다")));
    }

    // A page past the size limit, or a pipe in a page's place, is not read: the view shows a
    // notice with the reason instead (the guard fails the suite if the view waits on the pipe).
    void aPageThatCannotBeReadShowsWhy_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("one byte over the limit") << "large"
                                                 << "너무 큽니다";
        QTest::newRow("a named pipe") << "fifo"
                                      << "일반 파일이 아니어서";
    }
    void aPageThatCannotBeReadShowsWhy() {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        const QString refused = ProgramPath(u"데이타/시험 폴더/거절.htm");
        if (kind == u"large") QVERIFY(TextFile::WriteBytes(refused, QByteArray(kMaxPageBytes + 1, 'x')).ok());
        if (kind == u"fifo") QVERIFY(gaontest::MakeFifo(refused));
        gaontest::HangGuard guard(gaontest::HangLimitOver(2), "serving a pipe as a page");
        QVERIFY(LoadAndWait(browser, refused));
        const QString text = BodyText(browser);
        QVERIFY2(text.contains(QStringLiteral("결과 페이지를 보여 드릴 수 없습니다")) && text.contains(says),
                 qPrintable(text));
        QVERIFY(QFile::remove(refused));
    }

    // A second name of a file (a hard link) has a page file's name and place in the program
    // folder, whatever the file is: it is not served, by whatever name. A page shows the
    // notice why, anything else fails; the same file with one name is served.
    void aFileWithASecondNameIsNotServed_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        QTest::newRow("a page that is the user file") << "하드 사용자.htm"
                                                      << "데이타/운세화일/user.txt";
        QTest::newRow("a page that is the settings") << "하드 설정.htm"
                                                     << "데이타/운세화일/settings.ini";
        QTest::newRow("a page that is another page") << "하드 페이지.htm"
                                                     << "데이타/시험 폴더/두번째.htm";
        QTest::newRow("a picture that is another picture") << "하드 그림.png"
                                                           << "데이타/시험 폴더/지도.png";
    }
    void aFileWithASecondNameIsNotServed() {
        QFETCH(QString, name);
        QFETCH(QString, target);
        const QString path = ProgramPath(u"데이타/시험 폴더/") + name;
        QFile::remove(path);
        if (::link(QFile::encodeName(ProgramPath(target)).constData(), QFile::encodeName(path).constData()) != 0)
            QSKIP("The temporary folder allows no hard links.");
        const QString probe = ProgramPath(u"데이타/시험 폴더/그림 보기 %1.htm").arg(++pageNumber);
        WritePage(probe, QStringLiteral("<html><body><img src=\"%1\" onload=\"document.title='picture '+"
                                        "this.naturalWidth\" onerror=\"document.title='denied'\"></body></html>")
                             .arg(name));
        const auto served = [&](bool expected) {
            if (name.endsWith(QLatin1String(".htm"))) {
                QVERIFY(LoadAndWait(browser, path));
                const QString text = BodyText(browser);
                QVERIFY2(text.contains(QStringLiteral("결과 페이지를 보여 드릴 수 없습니다")) != expected,
                         qPrintable(text));
                if (!expected) QVERIFY2(text.contains(QStringLiteral("하드 링크")), qPrintable(text));
            } else {
                QVERIFY(LoadAndWait(browser, probe));
                QTRY_VERIFY_WITH_TIMEOUT(browser.View()->title().startsWith(QLatin1String("picture")) ||
                                             browser.View()->title() == u"denied",
                                         gaontest::kHangLimitMs);
                QCOMPARE(browser.View()->title(), expected ? QStringLiteral("picture 100") : QStringLiteral("denied"));
            }
        };
        served(false);
        if (QTest::currentTestFailed()) return;
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(ProgramPath(target), path));
        served(true);
        QVERIFY(QFile::remove(path));
    }

    // The printed page is the engine's own document of it, drawn as the engine drew it: its
    // text and lines stay outlines at any printer's resolution (no picture of the page), with
    // its colours and backgrounds, every page of a long page, and no mark of the program's
    // (a picture of the page once carried a grey frame line 12 mm inside the paper's edge).
    void printedPageIsTheEnginesDocument() {
        const QString printed = ProgramPath(u"데이타/시험 폴더/긴 인쇄.htm");
        WritePage(printed, QStringLiteral(
                               "<html><body style=\"background:#fbf6ec;color:#2b253a\">"
                               "<h1 style=\"color:#803\">오늘의 운세 똠</h1>"
                               "<p style=\"background:#cde;border:1px solid #333\">가온별빛 본문입니다.</p>"
                               "<div style=\"height:1600px;background:linear-gradient(#fff,#ccf)\">길다</div>"
                               "<p>마지막 쪽</p></body></html>"));
        QVERIFY(LoadAndWait(browser, printed, true));
        QByteArray ours;
        PrintLikeTheEngine(ours);
        if (QTest::currentTestFailed()) return;
        QVERIFY(Poppler::Document::loadFromData(ours)->numPages() >= 2);
        // A picture is an image XObject; the writer's procedure-set names (/ImageB, /ImageC) are not.
        QVERIFY2(!QRegularExpression(QStringLiteral("/Subtype\\s*/Image\\b")).match(QString::fromLatin1(ours)).hasMatch(),
                 "the printed page holds a picture");
    }

    // A page's see-through parts print in their place and at their size, as the engine's
    // document shows them, on any paper: drawn straight from the document, each came out three
    // times too large, opaque, over the boxes below and cut at the margin, and a soft shadow or
    // a gradient to transparent as a solid block. The rest of the page stays outlines: pictures
    // cover only the parts that are see-through.
    void seeThroughPartsPrintInTheirPlace_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QPageSize>("paper");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        const QString at = QStringLiteral("position:absolute;left:%1px;top:%2px;margin:0;");
        const QString shadow = QStringLiteral("<div style=\"%1width:300px;height:150px;background:#fff;"
                                              "box-shadow:12px 12px 16px rgba(0,0,0,.5)\">상자</div>")
                                   .arg(at.arg(60).arg(60));
        const QPageSize a4(QPageSize::A4);
        QTest::newRow("opacity on text")
            << QStringLiteral("<p style=\"%1font-size:40px;opacity:.5\">반투명 글자</p>").arg(at.arg(200).arg(100)) << a4
            << QPageLayout::Portrait;
        QTest::newRow("opacity on a picture")
            << QStringLiteral("<img src=\"반투명.png\" style=\"%1width:240px;opacity:.5\">").arg(at.arg(300).arg(60))
            << a4 << QPageLayout::Portrait;
        QTest::newRow("a see-through background picture")
            << QStringLiteral("<div style=\"%1width:300px;height:200px;background:url(반투명.png);opacity:.6\"></div>")
                   .arg(at.arg(250).arg(50))
            << a4 << QPageLayout::Portrait;
        QTest::newRow("a gradient to transparent")
            << QStringLiteral("<div style=\"%1width:450px;height:200px;background:linear-gradient(#c00,transparent)\">"
                              "</div>")
                   .arg(at.arg(100).arg(40))
            << a4 << QPageLayout::Portrait;
        QTest::newRow("a box's shadow") << shadow << a4 << QPageLayout::Portrait;
        QTest::newRow("a text's shadow")
            << QStringLiteral("<p style=\"%1font-size:40px;text-shadow:4px 4px 5px #666\">그림자 글자</p>")
                   .arg(at.arg(150).arg(100))
            << a4 << QPageLayout::Portrait;
        QTest::newRow("a shadow on Letter") << shadow << QPageSize(QPageSize::Letter) << QPageLayout::Portrait;
        QTest::newRow("a shadow on A5") << shadow << QPageSize(QPageSize::A5) << QPageLayout::Portrait;
        QTest::newRow("a shadow on A4 across") << shadow << a4 << QPageLayout::Landscape;
    }
    void seeThroughPartsPrintInTheirPlace() {
        QFETCH(QString, part);
        QFETCH(QPageSize, paper);
        QFETCH(QPageLayout::Orientation, orientation);
        // A picture with see-through parts of its own: a half-transparent ellipse around an
        // opaque block, on nothing.
        QImage picture(120, 80, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 90, 200, 160));
            painter.drawEllipse(5, 5, 110, 70);
            painter.fillRect(40, 30, 40, 20, QColor(220, 40, 0));
        }
        QVERIFY(picture.save(ProgramPath(u"데이타/시험 폴더/반투명.png")));
        const QString printed = ProgramPath(u"데이타/시험 폴더/투명 %1.htm").arg(++pageNumber);
        WritePage(printed, QStringLiteral("<html><body style=\"background:#fbf6ec;color:#2b253a;margin:0\">"
                                          "<p style=\"margin:20px;font-size:20px\">투명한 부분 똠</p>"
                                          "<div style=\"position:relative;margin:40px;height:300px;background:#cde;"
                                          "border:1px solid #333\">%1</div><p style=\"margin:20px\">아래 본문</p>"
                                          "</body></html>")
                               .arg(part));
        QVERIFY(LoadAndWait(browser, printed, true));
        QByteArray ours;
        PrintLikeTheEngine(ours, [&](QPrinter* printer) {
            printer->setPageSize(paper);
            printer->setPageOrientation(orientation);
        });
        if (QTest::currentTestFailed()) return;
        const auto document = Poppler::Document::loadFromData(ours);
        QCOMPARE(document->page(0)->pageSize(), QPageLayout(paper, orientation, QMarginsF()).fullRectPoints().size());
        // The printer's pixels the pictures cover, against the page's.
        qint64 pictured = 0;
        const QRegularExpression image(QStringLiteral("/Subtype\\s*/Image\\s*/Width\\s+(\\d+)\\s*/Height\\s+(\\d+)"));
        for (const QRegularExpressionMatch& m : image.globalMatch(QString::fromLatin1(ours)))
            pictured += m.captured(1).toLongLong() * m.captured(2).toLongLong();
        const QSizeF inches = document->page(0)->pageSizeF() / 72;
        const double share = double(pictured) / (inches.width() * 300 * inches.height() * 300);
        QVERIFY2(share < 0.2, qPrintable(QStringLiteral("pictures cover %1 of the page").arg(share)));
    }

    // A view whose page is not there prints nothing and ends nothing: a page whose renderer
    // ended is shown again and printed, or the user is told it cannot be printed now, as when
    // another view's page holds the renderer the pages share or the renderer does not answer
    // (stopped, as on a machine that stalls). The user is told instead of a preview, never
    // after an empty one. A page's own handler of the print runs no script that could hold it.
    void aPrintWithoutItsPageEndsNothing_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("otherView");
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("mustPrint");
        QTest::newRow("the renderer ended before the print") << QString() << QString() << int(SIGKILL) << false;
        QTest::newRow("the renderer does not answer") << QString() << QString() << int(SIGSTOP) << false;
        QTest::newRow("another view's page holds the renderer") << QString() << "for(;;){}" << 0 << false;
        QTest::newRow("the page loops when it is printed")
            << "<script>onbeforeprint=function(){for(;;){}}</script>" << QString() << 0 << true;
        QTest::newRow("the page fills the memory when it is printed")
            << "<script>addEventListener('beforeprint',function(){var a=[];for(;;)a.push(new Array(1e6).fill(1))})"
               "</script>"
            << QString() << 0 << true;
    }
    void aPrintWithoutItsPageEndsNothing() {
        QFETCH(QString, script);
        QFETCH(QString, otherView);
        QFETCH(int, signal);
        QFETCH(bool, mustPrint);
        const QString printed = ProgramPath(u"데이타/시험 폴더/인쇄 %1.htm").arg(++pageNumber);
        WritePage(printed, QStringLiteral("<html><body><h1>인쇄할 페이지 똠</h1>%1</body></html>").arg(script));
        QWidget window;
        WebBrowser* other = SecondView(window);
        gaontest::HangGuard guard(gaontest::HangLimitOver(8), "printing a page that is not there");
        QVERIFY(LoadAndWait(browser, printed, true));
        if (!otherView.isEmpty()) {
            const QString holding = ProgramPath(u"데이타/시험 폴더/붙든 %1.htm").arg(pageNumber);
            WritePage(holding, QStringLiteral("<html><body><script>addEventListener('load',function(){"
                                              "setTimeout(function(){%1},100)})</script></body></html>")
                                   .arg(otherView));
            QVERIFY(LoadAndWait(*other, holding, true));
            QTest::qWait(300);
        }
        seams.clear();
        QFile::remove(seams.previewPdf);
        // A page whose renderer has gone answers no question until it is there again.
        QSignalSpy shownAgain(&browser, &WebBrowser::DocumentComplete);
        const qint64 renderer = browser.View()->page()->renderProcessPid();
        const auto going = qScopeGuard([&] {
            if (signal == SIGSTOP) ::kill(pid_t(renderer), SIGCONT);
        });
        if (signal != 0) {
            QVERIFY(renderer > 0);
            QCOMPARE(::kill(pid_t(renderer), signal), 0);
        }
        browser.ExecWB(7, 0);
        QVERIFY(!browser.IsPrinting());
        const bool wasPrinted = QFileInfo(seams.previewPdf).size() > 1000;
        QVERIFY2(wasPrinted != !seams.messages.isEmpty(), qPrintable(QString::number(seams.messages.size())));
        QCOMPARE(seams.printPreviews, wasPrinted ? 1 : 0);
        if (!seams.messages.isEmpty()) QVERIFY(seams.messages.first().prompt.contains(QStringLiteral("인쇄")));
        if (mustPrint) QVERIFY(wasPrinted);
        if (signal != 0 || !otherView.isEmpty()) QTRY_VERIFY_WITH_TIMEOUT(!shownAgain.isEmpty(), gaontest::kHangLimitMs);
        QVERIFY(ShowsText(browser, QStringLiteral("인쇄할 페이지 똠")));
        // The page there again prints, once nothing holds the renderer (a page that held it is
        // ended again, should it hold it again when it is shown again).
        QVERIFY(Becomes([&] {
            seams.clear();
            QFile::remove(seams.previewPdf);
            browser.ExecWB(7, 0);
            return QFileInfo(seams.previewPdf).size() > 1000 && seams.messages.isEmpty();
        }));
    }

    // A change of paper in the preview needs the page again. When it cannot be had the preview
    // closes and the user is told, rather than looking at blank pages; the print itself, on the
    // paper the page was made for, needs nothing more of the page.
    void aChangeOfPaperWithoutThePageTellsTheUser() {
        QVERIFY(LoadAndWait(browser, page, true));
        seams.clear();
        const qint64 renderer = browser.View()->page()->renderProcessPid();
        QVERIFY(renderer > 0);
        const auto going = qScopeGuard([&] { ::kill(pid_t(renderer), SIGCONT); });
        bool first = false;
        bool again = true;
        seams.preview = [&](QPrinter* printer, const PrintDocument& document) {
            first = document.paint(printer);
            ::kill(pid_t(renderer), SIGSTOP);
            // The preview paints again on the same paper, then on another.
            first = first && document.paint(printer);
            printer->setPageOrientation(QPageLayout::Landscape);
            again = document.paint(printer);
            return first && again;
        };
        gaontest::HangGuard guard(gaontest::HangLimitOver(2), "a change of paper without the page");
        browser.ExecWB(7, 0);
        QVERIFY(first);
        QVERIFY(!again);
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY(seams.messages.first().prompt.contains(QStringLiteral("인쇄하지 못했습니다")));
        QVERIFY(!browser.IsPrinting());
    }

    // Only the program decides when it ends: the message of a print that failed has no window
    // of the program's to belong to when none is active, and answering it ends nothing.
    void answeringAFailedPrintsMessageEndsNothing() {
        Form host(QStringLiteral("시험 창"));  // the program's windows, none of them active
        QVERIFY(LoadAndWait(browser, page, true));
        browser.hide();
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeWindow(), gaontest::kHangLimitMs);
        const auto shown = qScopeGuard([this] { browser.show(); });
        const qint64 renderer = browser.View()->page()->renderProcessPid();
        QVERIFY(renderer > 0);
        const auto going = qScopeGuard([&] { ::kill(pid_t(renderer), SIGCONT); });
        QCOMPARE(::kill(pid_t(renderer), SIGSTOP), 0);
        // The real message box, answered with Enter as the user answers it.
        SetMessageSeam({});
        const auto recorder = qScopeGuard([this] { seams.install(); });
        seams.clear();
        QString answered;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !answered.isEmpty()) return;
            answered = box->text();
            QTest::keyClick(box, Qt::Key_Return);
            QTimer::singleShot(500, qApp, [] { QCoreApplication::exit(42); });
        });
        answer.start(50);
        QTimer::singleShot(0, this, [this] { browser.ExecWB(7, 0); });
        gaontest::HangGuard guard(gaontest::kHangLimitMs, "answering a failed print's message");
        QCOMPARE(QApplication::exec(), 42);
        QVERIFY2(answered.contains(QStringLiteral("인쇄")), qPrintable(answered));
        QCOMPARE(seams.printPreviews, 0);
    }

    // The dialog's default (675 x 515, the whole page at 38.8 %) cannot be read: it opens over
    // the screen's available area with the page fitted to its width.
    void printPreviewOpensLargeEnoughToRead() {
        QPrinter printer;
        QPrintPreviewDialog dialog(&printer, &browser);
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [](QPrinter* p) {
            QPainter painter(p);
            painter.drawText(100, 100, QStringLiteral("가온별빛"));
        });
        ArrangePrintPreview(dialog, &browser);
        dialog.show();
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        const QRect area = browser.screen()->availableGeometry();
        QVERIFY2(dialog.width() >= area.width() * 9 / 10 && dialog.height() >= area.height() * 9 / 10,
                 qPrintable(QStringLiteral("%1x%2").arg(dialog.width()).arg(dialog.height())));
        QVERIFY(area.contains(dialog.geometry()));
        QCOMPARE(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
        QTRY_VERIFY_WITH_TIMEOUT(preview->zoomFactor() > 0.75, gaontest::kHangLimitMs);
        dialog.close();
    }

    void printPreviewWithoutAPageDoesNothing() {
        WebBrowser empty(nullptr, QStringLiteral("WebBrowser1"));
        seams.clear();
        empty.ExecWB(7, 0);
        empty.ExecWB(6, 0);
        QCOMPARE(seams.printPreviews, 0);
    }

private:
    // Prints the page shown through the preview (on the paper `paper` chooses, if any) and
    // compares the print with the engine's own document of the page for that paper, both drawn
    // at 300 dpi: the same pages, of the same size, as blank in the margins, and the same
    // inside once a few pixels are averaged. `ours` is the printed document.
    void PrintLikeTheEngine(QByteArray& ours, const std::function<void(QPrinter*)>& paper = {}) {
        seams.clear();
        QFile::remove(seams.previewPdf);
        QPageLayout layout;
        seams.preview = [&](QPrinter* printer, const PrintDocument& document) {
            if (paper) paper(printer);
            layout = printer->pageLayout();
            return document.paint(printer);
        };
        browser.ExecWB(7, 0);
        QCOMPARE(seams.printPreviews, 1);
        QVERIFY(seams.messages.isEmpty());
        QVERIFY(!browser.IsPrinting());
        ours = gaontest::ReadBytes(seams.previewPdf);
        QVERIFY(ours.startsWith("%PDF"));
        std::optional<QByteArray> engines;
        browser.View()->page()->printToPdf([&engines](const QByteArray& pdf) { engines = pdf; }, layout);
        QTRY_VERIFY_WITH_TIMEOUT(engines.has_value(), gaontest::kHangLimitMs);
        const auto mine = Poppler::Document::loadFromData(ours);
        const auto theirs = Poppler::Document::loadFromData(*engines);
        QVERIFY(mine && theirs);
        QCOMPARE(mine->numPages(), theirs->numPages());
        for (Poppler::Document* document : {mine.get(), theirs.get()}) {
            document->setRenderHint(Poppler::Document::Antialiasing);
            document->setRenderHint(Poppler::Document::TextAntialiasing);
        }
        constexpr double kDpi = 300;
        // The printer prints the whole sheet; the engine keeps the page within the margins.
        const QRect inside = layout.fullRectPixels(int(kDpi)).marginsRemoved(layout.marginsPixels(int(kDpi)));
        for (int i = 0; i < theirs->numPages(); ++i) {
            const QImage a = mine->page(i)->renderToImage(kDpi, kDpi).convertToFormat(QImage::Format_RGB32);
            const QImage b = theirs->page(i)->renderToImage(kDpi, kDpi).convertToFormat(QImage::Format_RGB32);
            // The printer rounds the paper to whole points, the engine to units of its own (A5
            // is 420 points wide to the one, 419.04 to the other).
            const int point = qCeil(kDpi / 72);
            QVERIFY2(qAbs(a.width() - b.width()) <= point && qAbs(a.height() - b.height()) <= point,
                     qPrintable(QStringLiteral("%1x%2 against %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height())));
            const QSize both = a.size().boundedTo(b.size());
            const auto apart = [](QRgb p, QRgb q) {
                return qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))));
            };
            // The margins are as blank as the engine left them: no frame line, no mark.
            int marked = 0;
            qint64 inked = 0;
            for (int y = 0; y < both.height(); ++y) {
                for (int x = 0; x < both.width(); ++x) {
                    if (!inside.contains(x, y) && apart(a.pixel(x, y), b.pixel(x, y)) > 4) ++marked;
                    if (qGray(b.pixel(x, y)) < 128) ++inked;
                }
            }
            QVERIFY2(marked == 0, qPrintable(QStringLiteral("page %1: %2 marks in the margins").arg(i + 1).arg(marked)));
            if (i == 0) QVERIFY(inked > 1000);  // the first page's text is there to compare
            // Inside, outlines and glyphs meet the pixels a little differently at their edges,
            // which averages out over a few pixels; a lost background, a line of text missing,
            // a part moved or grown, or a shadow printed solid does not.
            const QSize coarse = both / 6;
            const QImage ca =
                a.copy(QRect(QPoint(), both)).scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QImage cb =
                b.copy(QRect(QPoint(), both)).scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            int differing = 0;
            for (int y = 0; y < coarse.height(); ++y)
                for (int x = 0; x < coarse.width(); ++x)
                    if (apart(ca.pixel(x, y), cb.pixel(x, y)) > 32) ++differing;
            QVERIFY2(differing * 1000 < coarse.width() * coarse.height(),
                     qPrintable(QStringLiteral("page %1: %2 pixels apart").arg(i + 1).arg(differing)));
        }
    }

    // The environment as the program was started, before its first view.
    const QProcessEnvironment started = QProcessEnvironment::systemEnvironment();
    gaontest::SampleFolder folder;
    gaontest::Seams seams;
    WebBrowser browser{nullptr, QStringLiteral("WebBrowser1")};
    QTemporaryDir outside;  // a folder of the machine outside the program folder
    QString page;
    QString second;
    int pageNumber = 0;
};

QTEST_MAIN(TestWebBrowser)
#include "tst_web_browser.moc"
