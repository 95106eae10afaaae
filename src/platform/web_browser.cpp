#include "web_browser.h"

#include "file_read.h"
#include "forms.h"
#include "paths.h"
#include "printed_pdf.h"
#include "seams.h"
#include "served_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageRanges>
#include <QPointer>
#include <QPrinter>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineClientCertificateSelection>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <memory>
#include <optional>

#include <signal.h>
#include <sys/types.h>

namespace gaon {
namespace {

constexpr char kScheme[] = "gaon";

// Whether a path, existing or not, lies under the program folder.
bool UnderProgramFolder(const QString& path) {
    if (QFileInfo::exists(path)) return !RealPathInProgramFolder(path).isEmpty();
    const QString clean = QDir::cleanPath(path);
    for (const QString& root : {QDir::cleanPath(ProgramFolder()), QFileInfo(ProgramFolder()).canonicalFilePath()})
        if (!root.isEmpty() && clean.startsWith(root + u'/')) return true;
    return false;
}

// A page of the program's own in place of one it cannot show: a short notice, then why.
QByteArray NoticePage(const QString& notice, const QString& hint) {
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
               "<body style=\"font-family:'NanumGothic',sans-serif;background:#fbf6ec;color:#2b253a;"
               "text-align:center;padding-top:80px\"><div style=\"font-size:22px;font-weight:bold\">"
               "%1</div><div style=\"margin-top:12px;color:#6a6078\">%2</div></body></html>")
        .arg(notice.toHtmlEscaped(), hint.toHtmlEscaped())
        .toUtf8();
}

QByteArray NotFoundPage() {
    return NoticePage(QStringLiteral("결과 페이지를 찾을 수 없습니다."),
                      QStringLiteral("프로그램 폴더의 데이타 파일을 확인해 주세요."));
}

QByteArray RefusedPage(const ReadError& error) {
    return NoticePage(QStringLiteral("결과 페이지를 보여 드릴 수 없습니다."), error.Describe());
}

bool OpensOnTheDesktop(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

// All a frame may show besides the program's pages: an empty document (NavigateBlank's) or a
// frame's own text. The engine makes these without asking today; should it ask, they pass.
bool IsEmptyDocument(const QUrl& url) {
    return url.scheme().compare(QLatin1String("about"), Qt::CaseInsensitive) == 0 &&
           (url.path() == QLatin1String("blank") || url.path() == QLatin1String("srcdoc"));
}

// Pages are the program's own prepared text and need nothing from the web: whatever a page,
// its frames or its workers ask of another scheme or host (a script, a picture, a beacon, a
// web socket) would tell a server when someone reads which page. Only the program's own
// scheme passes; every other request is refused before it leaves the machine. A request this
// one has decided on goes to no page's own interceptor, so one that passes is left as it is.
class OnlyTheProgramsPages : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (info.requestUrl().scheme().compare(QLatin1String(kScheme), Qt::CaseInsensitive) != 0) info.block(true);
    }
};

// Where in the page the user's click or Enter landed, asked in a world of the program's own
// that the page's scripts cannot change: the address of the link under the point, or of the
// link that has the keyboard focus, through the page's own frames; an empty text for none.
// (The engine's hovered-link report falls back to the focused link when the pointer is over
// no link, so it cannot tell the link under the pointer.)
QString LinkAtScript(QPointF at) {
    return QStringLiteral(
               "(function(x,y){var d=document,e;for(;;){e=d.elementFromPoint(x,y);"
               "if(!e||!/^i?frame$/i.test(e.tagName))break;var r=e.getBoundingClientRect(),c;"
               "try{c=e.contentDocument}catch(_){c=null}if(!c)break;"
               "x-=r.left+e.clientLeft;y-=r.top+e.clientTop;d=c}"
               "var a=e&&e.closest('a[href],area[href]');return a&&typeof a.href=='string'?a.href:''})(%1,%2)")
        .arg(at.x())
        .arg(at.y());
}

QString FocusedLinkScript() {
    return QStringLiteral(
        "(function(){var e=document.activeElement;while(e&&/^i?frame$/i.test(e.tagName)){var c;"
        "try{c=e.contentDocument}catch(_){c=null}if(!c)break;e=c.activeElement}"
        "var a=e&&e.closest('a[href],area[href]');return a&&typeof a.href=='string'?a.href:''})()");
}

// A monotonic clock shared by every page, in milliseconds.
qint64 Now() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

// Things counted within the second they fall in.
struct PerSecond {
    int count = 0;
    qint64 since = 0;
    // Counts one more; the count of its second.
    int Add() {
        const qint64 now = Now();
        if (now - since >= 1000) {
            since = now;
            count = 0;
        }
        return ++count;
    }
};

// Keeps navigation inside the program's pages: a link to another page of the program folder
// opens in the view, a web or mail link the user clicked goes to the user's own programs, and
// anything else goes nowhere. Pages are files anyone who can write the data folder can change,
// so a page's script must not reach the desktop by itself: the engine reports a script's
// change of address after any click as a clicked link. So a click or Enter only names the
// link under the pointer or with the focus at that moment, and only a request for exactly
// that address, just then, opens it, once. The engine's answer to where the click landed and
// its request to open the address come in either order; whichever is second opens the link.
//
// Every view's page is served by the one renderer process of the engine, so a page that holds
// it holds them all. A page that keeps asking, floods the program with messages or requests,
// or stops answering is ended together with that renderer; the pages of the other views are
// shown again in the next one.
class Page : public QWebEnginePage {
public:
    Page(QWebEngineProfile* profile, QWebEngineView* view) : QWebEnginePage(profile, view), view_(view) {
        Pages().insert(this);
        Tagged().insert(tag_, this);
        // The engine puts the widget that takes the input inside the view once it draws a page,
        // and may put a new one there later.
        view->installEventFilter(this);
        for (QWidget* child : view->findChildren<QWidget*>()) child->installEventFilter(this);
        connect(this, &QWebEnginePage::newWindowRequested, this, &Page::OpenNewWindowHere);
        connect(this, &QWebEnginePage::renderProcessPidChanged, this, [this](qint64 pid) {
            // A renderer the program ended may leave its number to a new one of ours.
            if (pid > 0) EndedRenderers().remove(pid);
            NoteRenderer();
        });
        connect(this, &QWebEnginePage::loadFinished, this, [this](bool ok) {
            NoteRenderer();
            if (ok) {
                coming_ = false;
                earlierDocument_ = false;
                loadedAt_ = Now();
            }
        });
        connect(this, &QWebEnginePage::renderProcessTerminated, this, &Page::RendererEnded);
        // A title that changes without end is a page in a loop: each change costs the program
        // memory until the engine has handed it over.
        connect(this, &QWebEnginePage::titleChanged, this, &Page::Flooding);
        setUrlRequestInterceptor(new RequestCount(this));
        RefuseWhatWouldAskTheUser();
        ApplyScripts();
        auto* watch = new QTimer(this);
        connect(watch, &QTimer::timeout, this, &Page::Ping);
        watch->start(kPingEveryMs);
    }

    ~Page() override {
        *alive_ = false;
        Pages().remove(this);
        Tagged().remove(tag_);
    }

    // Whether a request may still be served, told before its file is opened: a page that keeps
    // as many requests open at once as a page of the program ever does is refused, and ended,
    // so what it asks for until its renderer has gone takes no file of the program's.
    static bool MayOpen(const QWebEngineUrlRequestJob* job) {
        Page* page = Asking(job);
        if (OpenOf(page).count < kOpenRequestLimit) return true;
        if (page) page->EndFlood();
        return false;
    }

    // Counts a request the program is about to serve (MayOpen said it may), of `bytes`, against
    // the page that made it, for as long as the engine holds it (a request whose reader stops
    // reading stays open), and its bytes against all the page is served while it is shown.
    // False: it is not served, as the page keeps more bytes open at once, or asks for more in
    // all, than a page of the program ever does; the page is ended. Requests the engine tells
    // of no page (none is known today) count together, and are only refused past the limits.
    static bool Opening(QWebEngineUrlRequestJob* job, qint64 bytes) {
        Page* page = Asking(job);
        OpenRequests& open = OpenOf(page);
        if (open.bytes + bytes > kOpenBytesLimit || (page && page->served_ + bytes > kServedBytesLimit)) {
            if (page) page->EndFlood();
            return false;
        }
        if (page) page->served_ += bytes;
        ++open.count;
        open.bytes += bytes;
        QObject::connect(job, &QObject::destroyed, [page, alive = page ? page->alive_ : nullptr, bytes] {
            if (page && !*alive) return;
            OpenRequests& open = OpenOf(page);
            --open.count;
            open.bytes -= bytes;
        });
        return true;
    }

    // Whether the page has asked for another address of its own accord (a script, or a link
    // followed in it). A page whose script keeps asking can have the engine drop the view's
    // next load for its own next request, so that load needs a page of its own.
    bool WentElsewhere() const { return wentElsewhere_; }

    // Puts a page object of its own in this one's place in the view; this one goes.
    Page* MakeWay() {
        auto* fresh = new Page(profile(), view_);
        view_->setPage(fresh);
        Retire();
        return fresh;
    }

    // Loads a page the program shows. The questions the page before it asked count no more.
    void Show(const QUrl& url) {
        earlierDocument_ = !shown_.isEmpty();
        shown_ = url;
        endsSinceShown_ = 0;
        scriptsOff_ = false;
        ApplyScripts();
        LoadShown();
    }

    // Whether the page shown is there to print: its renderer runs. A renderer that has just
    // ended may not have been noticed by the engine yet, which would hand it the print.
    bool IsThere() const {
        const qint64 pid = renderProcessPid();
        if (rendererGone_ || pid <= 0 || EndedRenderers().contains(pid)) return false;
        const QList<QByteArray> state = ProcessState(pid);
        return !state.isEmpty() && !state[0].startsWith('Z');
    }

    // Shows the page the program asked for again and waits until it is there, or until the
    // wait gives up; returns whether it is there.
    bool ShowAgainAndWait() {
        if (shown_.isEmpty()) return false;
        QPointer<Page> self(this);
        QEventLoop loop;
        // Its renderer's end may have had it shown again already; a load cut short by another
        // is not the end of the wait.
        connect(this, &QWebEnginePage::loadFinished, &loop, [&loop](bool ok) {
            if (ok) loop.quit();
        });
        // A page whose view goes meanwhile (its window closed) is waited for no more.
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        QTimer::singleShot(kShowAgainMs, &loop, &QEventLoop::quit);
        if (rendererGone_ || !coming_) LoadShown();
        loop.exec();
        return self && IsThere() && !coming_;
    }

    // The page as the engine prints it (a PDF document), or nothing when it could not: the
    // renderer did not answer, ended, or the page went, meanwhile.
    //
    // The engine of Qt 6.4 ends the whole program when a renderer ends, or a page goes, under a
    // print it has asked of it: a print must never wait on a page's script. The engine runs a
    // page's own handlers when it prints (onbeforeprint), and a timer of any page sharing the
    // renderer could start a loop meanwhile; so the scripts of every page are off while a page
    // prints, and the renderer must first show that it answers and runs none. A print takes a
    // fraction of a second; the program ends no renderer while one is pending.
    std::optional<QByteArray> PrintToPdf(const QPageLayout& layout, const QPageRanges& ranges) {
        if (print_ || !IsThere()) return std::nullopt;
        QPointer<Page> self(this);
        const PausedScripts paused(this);
        if (!self || !paused.Confirmed() || !IsThere()) return std::nullopt;
        const auto print = std::make_shared<PendingPrint>();
        print_ = print;
        printToPdf(
            [print](const QByteArray& pdf) {
                print->pdf = pdf;
                print->loop.quit();
            },
            layout, ranges);
        // The engine answers a print it could not make (the page went elsewhere meanwhile)
        // with nothing at all.
        const auto going = connect(this, &QWebEnginePage::loadStarted, &print->loop, &QEventLoop::quit);
        QTimer::singleShot(kPrintLimitMs, &print->loop, &QEventLoop::quit);
        if (!print->pdf && !print->ended) print->loop.exec();
        if (!self) return std::nullopt;
        disconnect(going);
        if (print_ == print) print_.reset();
        if (deleteWhenPrinted_) deleteLater();
        if (!print->pdf || print->pdf->isEmpty()) return std::nullopt;
        return print->pdf;
    }

    // A page that goes while it prints ends the program: one that prints goes once it has.
    void Retire() {
        if (!print_) {
            delete this;
            return;
        }
        setParent(nullptr);
        deleteWhenPrinted_ = true;
    }

protected:
    // Pages are the program's own prepared text and ask the user nothing; none of them uses a
    // dialog. A page's own dialogs show nothing, so no page can hold the user with one after
    // another: an alert passes, a confirm and a prompt are answered "cancel" at once. Leaving
    // a page never asks: the engine puts its question before a page goes (a page's
    // "beforeunload") to javaScriptConfirm in these words of its own, and the answer lets
    // the page go, so the page the program or the user asks for next always comes. Every one
    // counts as a question, the engine's own included: a page can ask it in a loop too.
    void javaScriptAlert(const QUrl&, const QString&) override { Asked(); }
    bool javaScriptConfirm(const QUrl&, const QString& question) override {
        Asked();
        return question == LeaveQuestion();
    }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
        Asked();
        return false;
    }
    // A page needs no file of the user's: a file field chooses none.
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    // A page's console goes nowhere: no page of the program writes to it, and a page that
    // writes in a loop would have the program keep every line.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {
        Flooding();
    }

    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isMainFrame && type != NavigationTypeTyped) {
            wentElsewhere_ = true;
            if (coming_ && earlierDocument_) GiveWay();
        }
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String(kScheme)) {
            const bool inside = UnderProgramFolder(url.path());
            // The click belonged to the page that goes: the next page's scripts find none.
            if (inside && isMainFrame) ForgetUserInput();
            return inside;
        }
        if (IsEmptyDocument(url)) return true;
        if (OpensOnTheDesktop(url)) Requested(url);
        return false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                child->installEventFilter(this);
            break;
        case QEvent::Polish:
        case QEvent::Show:
            // The engine opens some windows of its own for a page, as children of the view: a
            // colour chooser for a colour field, a question for some permissions. None may
            // show, and none may wait for the user: it is answered "cancel" before it is on
            // the screen. The engine opens a chooser modal to the viewer's window; kept off the
            // screen, it is not closed by its answer (the close goes to a window the system
            // never had), and its modal block would outlive it: the viewer's window would
            // refuse every click from then on. So it is modal to nothing.
            if (auto* dialog = qobject_cast<QDialog*>(watched)) {
                dialog->setAttribute(Qt::WA_DontShowOnScreen);
                dialog->setWindowModality(Qt::NonModal);
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            } else if (auto* popup = qobject_cast<QWidget*>(watched);
                       event->type() == QEvent::Show && popup && popup->windowType() == Qt::Popup) {
                // The pickers of date and time fields, a list's choices and a field's
                // suggestions come as pop-ups, which take every click and key while they are
                // open; closing one is the engine's own "cancel" (as a click outside it).
                QMetaObject::invokeMethod(popup, &QWidget::close, Qt::QueuedConnection);
            }
            break;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (watched != view_ && (mouse->button() & (Qt::LeftButton | Qt::MiddleButton))) {
                const qreal zoom = zoomFactor() > 0 ? zoomFactor() : 1.0;
                UserInput(LinkAtScript(mouse->position() / zoom));
            }
            break;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (watched != view_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                !key->isAutoRepeat())
                UserInput(FocusedLinkScript());
            break;
        }
        default: break;
        }
        return QWebEnginePage::eventFilter(watched, event);
    }

private:
    // A page that keeps asking holds the engine's renderer, which every view shares: a script
    // that asks in a loop, answered at once, never lets it do anything else, and no view could
    // show another page. Past this many questions the page's renderer is ended; the engine
    // starts another for the page the program shows next, and the other views show their
    // pages again in it. No page of the program asks at all.
    static constexpr int kQuestionLimit = 100;
    // Console lines or title changes within a second past which a page is taken for one in a
    // loop. A page that writes them faster than the program takes them in piles them up in the
    // program's memory (tens of megabytes a second); a title that moves as a banner changes a
    // few times a second.
    static constexpr int kFloodLimit = 1000;
    // Requests for the program's pages within a second past which a page is taken for one in a
    // loop. The engine's renderer asks far faster than the program serves, and each request
    // waiting to be served holds a shared memory buffer and its file in the program: a script
    // that asks without end fills the program's memory and its open files within seconds, while
    // its renderer answers every other question. A page of the program asks for a few pictures.
    static constexpr int kRequestLimit = 500;
    // Requests of a page the program is serving at once past which the page is taken for one
    // that asks without end. A request is served a piece at a time as the renderer reads it, so
    // it holds only the engine's buffer and a file while it is open: a page that asks for large
    // files faster than its renderer reads them, or leaves them unread, would otherwise pile
    // them up in the program under any count a second. A page of the program asks for a few
    // pictures, and a page of two hundred has them all open at once at most.
    static constexpr int kOpenRequestLimit = 500;
    // Bytes of a page's open requests past which the same holds: a renderer that falls behind
    // takes in what it is served and holds it until it has used it, so a page that asks for
    // large files faster than it uses them would pile them up in the renderer instead. The
    // largest file served is 16 MB; a page of the program shows a few small pictures.
    static constexpr qint64 kOpenBytesLimit = 256 * 1024 * 1024;
    // Bytes a page is served in all while it is shown, past which the same holds: the renderer
    // keeps what the page keeps of them, as long as the page is there.
    static constexpr qint64 kServedBytesLimit = 512 * 1024 * 1024;
    static constexpr char kTagHeader[] = "X-Gaon-Page";
    // How often the program asks each page's renderer something that costs it nothing, and how
    // long it waits for an answer before it takes the renderer for held by a page that never
    // lets it go (a script in an endless loop, whatever it does meanwhile). A renderer answers
    // within milliseconds, laying out or printing one of the program's pages within a fraction
    // of a second; the wait leaves room for a machine busy with other work.
    static constexpr int kPingEveryMs = 500;
    static constexpr qint64 kAnswerLimitMs = 5000;
    // A page shown again after its renderer ended that has run this long since is taken to be
    // well; a page that stops answering again sooner may be the one that held the renderer.
    static constexpr qint64 kSettleMs = 2 * kAnswerLimitMs;
    // How long a print waits for its page to be shown again, and for the engine's document
    // (a script-free print of a page of the program takes a fraction of a second).
    static constexpr int kShowAgainMs = 10000;
    static constexpr int kPrintLimitMs = 30000;

    // The engine asks it about each request for the program's pages that the page's frames and
    // their workers make (the profile's interceptor has refused every other).
    class RequestCount : public QWebEngineUrlRequestInterceptor {
    public:
        explicit RequestCount(Page* page) : QWebEngineUrlRequestInterceptor(page), page_(page) {}
        void interceptRequest(QWebEngineUrlRequestInfo& info) override {
            if (!page_->Requesting()) info.block(true);
            // The scheme handler learns which page asks from this tag alone; the page's own
            // header of that name, should it set one, is replaced.
            info.setHttpHeader(kTagHeader, QByteArray::number(page_->tag_));
        }

    private:
        Page* const page_;
    };

    // A print the page has asked of the engine and waits for.
    struct PendingPrint {
        QEventLoop loop;
        std::optional<QByteArray> pdf;
        bool ended = false;  // the renderer ended: the engine answers nothing
    };

    // Turns the scripts of every page off while it lives, and tells whether each page's
    // renderer has shown that it answers and runs none: a question in the page's own world
    // is answered with nothing once its scripts are off there, while the program's own world
    // still answers. A renderer held by a script answers neither.
    class PausedScripts {
    public:
        // For the print of `printing`, which is waited for no more once it goes.
        explicit PausedScripts(Page* printing) {
            ++Paused();
            QList<Page*> pages;
            for (Page* page : Pages()) {
                page->ApplyScripts();
                if (page->IsThere()) pages.append(page);
            }
            QEventLoop loop;
            const auto wait = std::make_shared<Wait>();
            wait->loop = &loop;
            QTimer::singleShot(kAnswerLimitMs, &loop, &QEventLoop::quit);
            connect(printing, &QObject::destroyed, &loop, &QEventLoop::quit);
            for (Page* page : pages) {
                ++wait->pages;
                Ask(page, page->alive_, wait);
            }
            if (wait->pages > 0) loop.exec();
            // Answers still out may come later: they find no wait.
            wait->loop = nullptr;
            confirmed_ = wait->pages == 0;
        }
        ~PausedScripts() {
            --Paused();
            for (Page* page : Pages()) page->ApplyScripts();
        }
        PausedScripts(const PausedScripts&) = delete;
        PausedScripts& operator=(const PausedScripts&) = delete;
        bool Confirmed() const { return confirmed_; }

    private:
        struct Wait {
            QEventLoop* loop = nullptr;
            int pages = 0;  // not yet shown to run no script
        };

        // Each answer tells whether scripts still run there; such a page is asked again.
        static void Ask(Page* page, const std::shared_ptr<bool>& alive, const std::shared_ptr<Wait>& wait) {
            if (!*alive || !wait->loop) return;
            page->runJavaScript(QStringLiteral("1"), QWebEngineScript::MainWorld,
                                [page, alive, wait](const QVariant& answer) {
                if (!wait->loop) return;
                if (answer.isValid() && *alive) {
                    Ask(page, alive, wait);
                } else if (--wait->pages == 0) {
                    wait->loop->quit();
                }
            });
        }

        bool confirmed_ = false;
    };

    static int& Paused() {
        static int paused = 0;
        return paused;
    }

    // The engine hands every page's whole settings to the renderer again at any change.
    void ApplyScripts() {
        const bool on = !scriptsOff_ && Paused() == 0;
        if (settings()->testAttribute(QWebEngineSettings::JavascriptEnabled) != on)
            settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, on);
    }

    static QSet<Page*>& Pages() {
        static QSet<Page*> pages;
        return pages;
    }

    // Every page by the tag its requests carry.
    static QHash<quint64, Page*>& Tagged() {
        static QHash<quint64, Page*> pages;
        return pages;
    }

    // The requests of a page the program is serving, and their bytes.
    struct OpenRequests {
        int count = 0;
        qint64 bytes = 0;
    };

    // The requests of the page, or those that tell of no page.
    static OpenRequests& OpenOf(Page* page) {
        static OpenRequests untagged;
        return page ? page->open_ : untagged;
    }

    // The page a request to the scheme handler comes from, by its tag; null when it tells of
    // none known.
    static Page* Asking(const QWebEngineUrlRequestJob* job) {
        return Tagged().value(job->requestHeaders().value(kTagHeader).toULongLong());
    }

    static quint64 NextTag() {
        static quint64 tag = 0;
        return ++tag;
    }

    // The renderers the program ended, as against one that ended by itself (a crash, or ended
    // from outside the program).
    static QSet<qint64>& EndedRenderers() {
        static QSet<qint64> ended;
        return ended;
    }

    // Ends the renderer, only when this program started it. The engine cannot take a
    // renderer's end under a print it has asked of it (it ends the whole program): while one is
    // pending the renderer is left, to be judged again once it has printed.
    static void EndRenderer(qint64 pid) {
        if (pid <= 0 || EndedRenderers().contains(pid) || !StartedByThisProgram(pid)) return;
        for (Page* page : Pages())
            if (page->print_ && (page->renderer_ == pid || page->renderProcessPid() == pid)) return;
        EndedRenderers().insert(pid);
        ::kill(pid_t(pid), SIGKILL);
    }

    // Whether the process is one this program started, itself or through the engine's launcher
    // of renderers: the number of a renderer that has ended may since belong to another
    // program, which must never be ended.
    static bool StartedByThisProgram(qint64 pid) {
        const qint64 self = QCoreApplication::applicationPid();
        for (int depth = 0; depth < 4 && pid > 1; ++depth) {
            const QList<QByteArray> state = ProcessState(pid);
            if (state.size() < 2) return false;
            pid = state[1].toLongLong();  // the parent's number
            if (pid == self) return true;
        }
        return false;
    }

    // What the system tells of a process, from its state on (its state, its parent's number,
    // ...); empty when it is gone. The fields follow the name in parentheses, which may hold
    // any character.
    static QList<QByteArray> ProcessState(qint64 pid) {
        const ReadResult<QByteArray> stat = ReadFileBytes(QStringLiteral("/proc/%1/stat").arg(pid), 4096);
        if (!stat) return {};
        return stat->mid(stat->lastIndexOf(')') + 2).split(' ');
    }

    // The engine answers no print of a renderer that has ended.
    void EndPrintWait() {
        if (!print_) return;
        const std::shared_ptr<PendingPrint> print = std::move(print_);
        print->ended = true;
        print->loop.quit();
    }

    void Asked() {
        if (++questions_ != kQuestionLimit) return;
        NoteRenderer();
        EndRenderer(renderer_);
    }

    void Flooding() {
        if (floods_.Add() == kFloodLimit) EndFlood();
    }

    // Whether the page may have what it asks for: past the limit its renderer is ended, and
    // what it asks meanwhile is refused before the program serves it.
    bool Requesting() {
        const int count = requests_.Add();
        if (count == kRequestLimit) EndFlood();
        return count < kRequestLimit;
    }

    void EndFlood() {
        flooded_ = true;
        NoteRenderer();
        EndRenderer(renderer_);
    }

    void RefuseWhatWouldAskTheUser() {
        connect(this, &QWebEnginePage::featurePermissionRequested, this,
                [this](const QUrl& origin, Feature feature) {
                    setFeaturePermission(origin, feature, PermissionDeniedByUser);
                });
        connect(this, &QWebEnginePage::fullScreenRequested, this,
                [](QWebEngineFullScreenRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
                [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
                [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::selectClientCertificate, this,
                [](QWebEngineClientCertificateSelection selection) { selection.selectNone(); });
        // A request for a name and password is refused when nothing fills the authenticator in,
        // and a script's print (window.print) only reports itself, to nothing.
    }

    // Asks the page's renderer something that costs it nothing; a renderer that has answered
    // nothing for too long is ended. A question can go unanswered when the page goes while it
    // is asked: the ones after it are answered.
    void Ping() {
        const qint64 now = Now();
        // The program itself was held up (a busy machine, a modal wait elsewhere) and took in
        // no answer meanwhile: nothing to judge the renderer by.
        if (now - lastPing_ > 4 * kPingEveryMs) answeredAt_ = now;
        lastPing_ = now;
        // A page whose renderer ended has no document to answer until it is loaded again, even
        // when the engine already counts it in the renderer that shows the other pages.
        const qint64 pid = renderProcessPid();
        if (rendererGone_ || pid <= 0 || lifecycleState() != LifecycleState::Active ||
            EndedRenderers().contains(pid)) {
            answeredAt_ = now;
            return;
        }
        if (now - answeredAt_ > kAnswerLimitMs) {
            answeredAt_ = now;
            renderer_ = pid;
            EndRenderer(pid);
            return;
        }
        // A page that goes answers its questions while it goes, when it is no page of ours.
        runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld, [this, alive = alive_](const QVariant&) {
            if (!*alive) return;
            answeredAt_ = Now();
            if (endsSinceShown_ > 0 && !coming_ && answeredAt_ - loadedAt_ > kSettleMs) endsSinceShown_ = 0;
        });
    }

    // The engine tells a page's renderer when it starts one for it, not when the page joins
    // the one that shows the other pages.
    void NoteRenderer() {
        if (const qint64 pid = renderProcessPid(); pid > 0) renderer_ = pid;
    }

    // The page the program asked for, with nothing counted against it yet.
    void LoadShown() {
        questions_ = 0;
        floods_ = {};
        requests_ = {};
        served_ = 0;
        flooded_ = false;
        LoadAgain(shown_);
    }

    void LoadAgain(const QUrl& url) {
        coming_ = true;
        rendererGone_ = false;
        answeredAt_ = Now();
        load(url);
    }

    // A renderer that ended leaves the page blank: the page is shown again in the next one,
    // whether the program ended it or it ended by itself. The page that kept asking or
    // flooding stays ended. Another page may have held the renderer without a sign of which it
    // was (a loop that only computes, a crash), so a page whose renderer ends again before it
    // has run a while comes back once more with its scripts off, where it can hold nothing,
    // and then no more until the program shows a page in its view again.
    void RendererEnded() {
        const bool byProgram = EndedRenderers().contains(renderer_);
        rendererGone_ = true;
        EndPrintWait();
        // (The page the program asked for is still coming while the one before it asks: the
        // questions are that one's.)
        if (byProgram && !coming_ && (questions_ >= kQuestionLimit || flooded_)) return;
        if (endsSinceShown_ >= 2) return;
        if (++endsSinceShown_ == 2) {
            scriptsOff_ = true;
            ApplyScripts();
        }
        if (coming_) {
            QTimer::singleShot(0, this, [this] { LoadShown(); });
        } else {
            const QUrl again = url().isEmpty() ? shown_ : url();
            if (again.isEmpty()) return;
            QTimer::singleShot(0, this, [this, again] { LoadAgain(again); });
        }
    }

    // The page shown before the one the program asked for asks for another address while that
    // one is coming (a timer that had not yet had its turn when the program asked). The engine
    // drops the program's load for such a request once that load's page has come, before it
    // is shown, and the timer would ask again at any later try: the page asked for comes in a
    // page object of its own. (A page that is itself coming may ask as well; it is then only
    // loaded once more.)
    void GiveWay() {
        earlierDocument_ = false;
        QTimer::singleShot(0, view_, [view = view_, self = QPointer<Page>(this)] {
            if (!self || view->page() != self) return;
            const QUrl shown = self->shown_;
            self->MakeWay()->Show(shown);
        });
    }

    static QString LeaveQuestion() {
        return QCoreApplication::translate(
            "QWebEnginePage", "Are you sure you want to leave this page? Changes that you made may not be saved.");
    }

    // The engine answers and asks within moments; the allowance leaves room for a busy machine.
    static constexpr qint64 kUserInputAllowanceMs = 1500;

    // A new click or Enter replaces the one before: one input opens at most one link, and only
    // a request made after it counts.
    void UserInput(const QString& findLink) {
        ForgetUserInput();
        userInput_.start();
        const int input = input_;
        runJavaScript(findLink, QWebEngineScript::ApplicationWorld, [this, input](const QVariant& link) {
            // A page that goes answers every question it still has with nothing.
            if (link.typeId() != QMetaType::QString || input != input_) return;
            chosen_ = QUrl(link.toString());
            OpenWhatTheUserChose();
        });
    }

    void ForgetUserInput() {
        ++input_;
        userInput_.invalidate();
        chosen_.clear();
        requested_.clear();
    }

    bool UserInputIsRecent() const { return userInput_.isValid() && !userInput_.hasExpired(kUserInputAllowanceMs); }

    void Requested(const QUrl& url) {
        if (!UserInputIsRecent()) return;
        requested_.insert(url);
        OpenWhatTheUserChose();
    }

    void OpenWhatTheUserChose() {
        if (chosen_.isEmpty() || !requested_.contains(chosen_) || !UserInputIsRecent()) return;
        const QUrl url = chosen_;
        ForgetUserInput();
        OpenExternal(url);
    }

    // The program opens no second window: a page of the program folder aimed at a new window
    // opens in this view, a web or mail link in the user's programs when the user opened it.
    void OpenNewWindowHere(QWebEngineNewWindowRequest& request) {
        const QUrl url = request.requestedUrl();
        if (url.scheme().toLower() == QLatin1String(kScheme)) {
            if (UnderProgramFolder(url.path())) load(url);
        } else if (OpensOnTheDesktop(url) && request.isUserInitiated()) {
            Requested(url);
        }
    }

    QWebEngineView* view_;
    const quint64 tag_ = NextTag();  // on its requests, so the scheme handler knows the page
    OpenRequests open_;              // its requests the program is serving
    qint64 served_ = 0;              // the bytes of the requests it was served since it was shown
    const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // false once the page goes
    bool wentElsewhere_ = false;
    QUrl shown_;               // the page the program asked for last
    bool coming_ = false;      // until it has loaded
    bool earlierDocument_ = false;  // the page shown before it may still be there, and ask
    bool rendererGone_ = false;  // its renderer ended, and it was not loaded again since
    int endsSinceShown_ = 0;   // the times it was shown again after its renderer ended
    int questions_ = 0;        // the dialogs the page has asked for since
    PerSecond floods_;         // console lines and title changes
    PerSecond requests_;       // requests for the program's pages
    bool flooded_ = false;     // its renderer was ended for either
    qint64 renderer_ = 0;      // the process of the engine's renderer the page was last shown in
    qint64 loadedAt_ = 0;      // when a load last finished
    qint64 lastPing_ = 0;      // when the renderer was last asked
    qint64 answeredAt_ = 0;    // when it last answered, or when the wait for an answer began
    bool scriptsOff_ = false;  // shown again without its scripts
    std::shared_ptr<PendingPrint> print_;  // the print waited for, if any
    bool deleteWhenPrinted_ = false;
    QElapsedTimer userInput_;  // since the user's last click or Enter on the page; invalid: none
    int input_ = 0;            // counts the inputs, so a late answer about an earlier one is dropped
    QUrl chosen_;              // the link that input landed on, once the engine has answered
    QSet<QUrl> requested_;     // web and mail addresses the page asked to open since that input
};

// Serves the program's pages and what they show, a piece at a time as the engine reads them
// (ServedFile), each request counted against the page that made it while the engine holds it.
class DataSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        if (!Page::MayOpen(job)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const QString path = job->requestUrl().path();
        const bool isHtml = path.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive) ||
                            path.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive);
        const QString file = PageFileOfProgramFolder(path);
        ReadResult<std::unique_ptr<ServedFile>> served =
            file.isEmpty() ? ReadResult<std::unique_ptr<ServedFile>>(ReadError{ReadFault::Missing, path, 0, {}})
                           : ServedFile::Open(file, isHtml ? ServedFile::Kind::Page : ServedFile::Kind::AsItIs);
        QIODevice* body = nullptr;
        QByteArray mime = "text/html;charset=utf-8";
        if (served) {
            body = std::move(served).value().release();
            if (!isHtml) mime = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name().toUtf8();
        } else if (isHtml) {
            auto* notice = new QBuffer;
            notice->setData(served.missing() ? NotFoundPage() : RefusedPage(served.error()));
            notice->open(QIODevice::ReadOnly);
            body = notice;
        }
        if (!Page::Opening(job, body ? body->size() : 0)) {
            delete body;
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
        } else if (body) {
            body->setParent(job);
            job->reply(mime, body);
        } else {
            job->fail(served.missing() ? QWebEngineUrlRequestJob::UrlNotFound : QWebEngineUrlRequestJob::RequestDenied);
        }
    }
};

constexpr char kEngineFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";

// The switches the program gives the engine, besides any the user gives it.
constexpr const char* kEngineFlags[] = {
    // To the browser engine every page of the program folder is a site of its own, and a new
    // site costs a new renderer process (about a tenth of a second at every result page). One
    // renderer serves all of them.
    "--process-per-site",
    // The pages are still pictures and text. Drawing them through the platform's OpenGL holds
    // a GL driver and its compiler in the program (some 30 MB with a software driver) and made
    // no page faster; the engine's software path shows them at least as quickly.
    "--disable-gpu",
    // A few ways out pass no request the interceptor sees: a peer connection speaks to its
    // STUN and TURN servers itself, a web transport opens its own connection. The engine is
    // told to send a peer connection's UDP only through a proxy (there is none) and to resolve
    // no host at all, an address written as numbers included, so none of them reaches a
    // server; it also looks up no name for a link's prefetch. The pages come through the
    // program's own scheme and need neither.
    "--force-webrtc-ip-handling-policy=disable_non_proxied_udp",
    "--host-resolver-rules=\"MAP * ~NOTFOUND\"",
    // Each page's requests are counted against it (a dedicated worker's with its page's), and a
    // page that asks without end is ended. A worker shared among pages asks for no page: no
    // page of the program needs one, and the engine starts none.
    "--disable-shared-workers",
};

// The engine reads its switches once, when its first profile is made: from the variable, when
// it is set (its arguments are then left out), else from the program's arguments. So the
// program's switches go into the variable, after the user's own and unless the user has given
// them already, just for that moment; then the variable is as the program found it. Every
// program the program starts (the desktop's opener of a web or mail link, the browser or mail
// program it starts, often built on the same engine) inherits the program's environment, and
// with these switches would resolve no host at all. Putting the variable back replaces or
// removes an entry and never adds one while the engine's threads run.
QWebEngineProfile* StartEngine() {
    const bool userSet = qEnvironmentVariableIsSet(kEngineFlagsVariable);
    const QByteArray user = qgetenv(kEngineFlagsVariable);
    QByteArray flags = user;
    for (const char* flag : kEngineFlags)
        if (!flags.contains(flag)) flags = (flags + ' ' + flag).trimmed();
    qputenv(kEngineFlagsVariable, flags);
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    if (userSet)
        qputenv(kEngineFlagsVariable, user);
    else
        qunsetenv(kEngineFlagsVariable);
    return profile;
}

// The view draws the pages through Qt Quick, which is told to draw in software (as the engine
// is, above) here, before its first window, rather than through its variable, which every
// program the program starts would inherit. A backend the user has set is kept.
void DrawPagesInSoftware() {
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

QWebEngineProfile* Profile() {
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        WebBrowser::RegisterScheme();
        DrawPagesInSoftware();
        profile = StartEngine();
        profile->installUrlSchemeHandler(kScheme, new DataSchemeHandler(profile));
        profile->setUrlRequestInterceptor(new OnlyTheProgramsPages(profile));
        profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        QWebEngineSettings* s = profile->settings();
        s->setDefaultTextEncoding(QStringLiteral("EUC-KR"));
        // A page reads only what the scheme handler serves it from the program folder.
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setFontFamily(QWebEngineSettings::StandardFont, QStringLiteral("NanumGothic"));
        s->setFontFamily(QWebEngineSettings::SansSerifFont, QStringLiteral("NanumGothic"));
        s->setFontFamily(QWebEngineSettings::SerifFont, QStringLiteral("NanumMyeongjo"));
    }
    return profile;
}

}  // namespace

void WebBrowser::RegisterScheme() {
    static bool done = false;
    if (done) return;
    done = true;
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Neither a local scheme nor one allowed local access: to the engine the pages are like a
    // web site, which no address reaches a file of the machine from (a file: address in a page
    // is refused, whatever loads it); everything a page shows comes through the handler.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl WebBrowser::PageUrl(const QString& fullPath) {
    QUrl url;
    url.setScheme(QLatin1String(kScheme));
    url.setPath(QDir::fromNativeSeparators(fullPath));
    return url;
}

WebBrowser::WebBrowser(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background:white"));
}

WebBrowser::~WebBrowser() {
    // The page must go before the view and the profile that serves it.
    if (view_) static_cast<Page*>(view_->page())->Retire();
}

void WebBrowser::EnsureView() {
    if (view_) return;
    view_ = new QWebEngineView(this);
    view_->setPage(new Page(Profile(), view_));
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    layout()->addWidget(view_);
    connect(view_, &QWebEngineView::loadFinished, this, &WebBrowser::DocumentComplete);
}

void WebBrowser::Navigate(const QString& fullPath) {
    EnsureView();
    // The page shown, its scripts and timers go with the page object: nothing of it can
    // stand in the way of the page asked for.
    auto* page = static_cast<Page*>(view_->page());
    if (page->WentElsewhere()) page = page->MakeWay();
    location_ = fullPath;
    page->Show(PageUrl(fullPath));
}

void WebBrowser::NavigateBlank() {
    EnsureView();
    location_.clear();
    static_cast<Page*>(view_->page())->Show(QUrl(QStringLiteral("about:blank")));
}

void WebBrowser::ExecWB(int command, int option) {
    Q_UNUSED(option);
    if (command == 7) PrintPreview();
}

void WebBrowser::PrintPreview() {
    // A window on its way out starts no print.
    if (!view_ || printing_ || location_.isEmpty() || Forms::IsClosing(this)) return;
    printing_ = true;
    // Making the document waits on the engine while the program goes on: the user may close
    // the window meanwhile (its close button, its menu strip, the program's end), which drops
    // the print with it, unsaid.
    QPointer<WebBrowser> self(this);
    const auto dropped = [&self] { return !self || Forms::IsClosing(self); };
    const auto done = [&self] {
        if (self) self->printing_ = false;
    };
    // A page whose renderer has ended is blank, and the engine would end the whole program on
    // its print: it is shown again first.
    auto* page = static_cast<Page*>(view_->page());
    if (!page->IsThere() && !page->ShowAgainAndWait()) {
        done();
        if (!dropped())
            MsgBox(QStringLiteral("지금은 이 페이지를 인쇄할 수 없습니다.\n페이지가 다시 나타나면 다시 인쇄해 주세요."),
                   MsgIcon::Exclamation, QStringLiteral("인쇄"));
        return;
    }
    if (dropped()) {
        done();
        return;
    }
    // The engine's own print to a printer ends the program when the page's renderer has gone or
    // ends meanwhile: the program asks the engine for its PDF document of the page and draws
    // that itself. The document made for one paper serves every paint of the preview and the
    // print itself until the paper changes, so the page need not be there again for them.
    std::optional<PrintedPage> printed;
    const auto prepare = [self, &printed](QPrinter* printer) {
        printed.reset();
        auto* page = self && self->view_ ? static_cast<Page*>(self->view_->page()) : nullptr;
        if (!page) return false;
        const QPageLayout layout = printer->pageLayout();
        const QPageRanges ranges = printer->pageRanges();
        const std::optional<QByteArray> pdf = page->PrintToPdf(layout, ranges);
        if (!pdf) return false;
        printed = PrintedPage::Read(*pdf, layout, ranges);
        return printed.has_value();
    };
    const auto paint = [&printed, &prepare](QPrinter* printer) {
        if (!printed || !printed->MadeFor(printer->pageLayout(), printer->pageRanges())) {
            if (!prepare(printer)) return false;
        }
        return printed->Draw(printer);
    };
    const PreviewResult result = RunPrintPreview(window(), PrintDocument{prepare, paint});
    done();
    if (result == PreviewResult::Failed)
        MsgBox(QStringLiteral("페이지를 인쇄하는 동안 페이지가 멈추거나 사라져 인쇄하지 못했습니다.\n다시 인쇄해 주세요."),
               MsgIcon::Exclamation, QStringLiteral("인쇄"));
}

}  // namespace gaon
