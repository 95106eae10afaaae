// The compatibility road into the real result viewer: the joined page is what the viewer's
// browser shows, its three parts in order, and a second reading of the same kind shows its
// own parts although the page keeps its address.
#include "app/all_forms.h"
#include "frame/frm_result_viewer.h"
#include "frame/reading_launcher.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/cp949.h"
#include "platform/forms.h"
#include "platform/web_browser.h"
#include "readings/couple_windows.h"
#include "test_support.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

using namespace gaon::frame;
using namespace gaon::readings;

namespace {

// runJavaScript answers through a callback, so this loop keeps events running until the answer
// arrives. At the hang limit the text is still empty, and InOrder then reports false.
QString BodyText(gaon::WebBrowser* browser) {
    QString text;
    bool done = false;
    // A page without a body yet gives an empty text instead of a script error.
    browser->View()->page()->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                                           [&](const QVariant& v) {
                                               text = v.toString();
                                               done = true;
                                           });
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < gaontest::kHangLimitMs) QTest::qWait(10);
    return text;
}

// Line breaks and indents differ between the HTML source and the laid-out text, so both sides are
// compared without whitespace.
QString WithoutSpace(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s+"))); }

// What a sample page of the gunghap folder shows, as its text runs without spaces.
QString PartText(const QString& file) {
    QString html = gaon::Cp949::Decode(
        gaontest::ReadBytes(QStringLiteral(GAON_SAMPLE_DATA_DIR "/데이타/커플운세/gunghap/htm/") + file));
    // The contents of style and title go too, since neither shows in the body text. This must come
    // before the tags are stripped, or the style rules would stay behind as text.
    html.remove(QRegularExpression(QStringLiteral("<style>.*</style>|<title>.*</title>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // Entities are decoded after the tags are gone, so a decoded < is not taken for a tag. The
    // ampersand comes last: "&amp;lt;" must end as "&lt;", not as "<".
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return WithoutSpace(html);
}

// Whether the text shows these pages whole, in this order.
bool InOrder(const QString& text, const QStringList& files) {
    const QString shown = WithoutSpace(text);
    qsizetype at = 0;
    for (const QString& file : files) {
        const QString part = PartText(file);
        // An empty part would be found at any position and prove nothing, so it counts as a
        // failure.
        if (part.isEmpty()) return false;
        at = shown.indexOf(part, at);
        if (at < 0) return false;
        // The next search starts behind this part, so parts can neither overlap nor appear in
        // another order; other text between them is allowed.
        at += part.size();
    }
    return true;
}

}  // namespace

class TestCoupleResultViewer : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(folder.ok());
        gaon::RegisterAllForms();
        // The date is pinned so that nothing the forms take from the clock depends on the day of
        // the run.
        gaon::SetTodayForTests(QDate(2010, 3, 17));
    }
    void cleanupTestCase() {
        gaon::Forms::ResetForTests();
        gaon::SetTodayForTests(QDate());
    }

    void theJoinedPageInTheViewerAgainAndAgain() {
        QVERIFY(LaunchCommand(u"궁합"));
        QTest::mouseClick(gaon::Forms::Find<Frm서브화면3C>()->Lbl결과보기, Qt::LeftButton);
        auto* viewer = gaon::Forms::Find<Frm인터넷결과C>();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("커플운세_궁합"));
        const QString temp1 = folder.file(QStringLiteral("데이타/커플운세/gunghap/htm/temp1.htm"));
        QCOMPARE(viewer->WebBrowser1->LocationPath(), temp1);
        // The spy is made after the click and relies on the load finishing later, in the event
        // loop that wait() runs.
        QSignalSpy loaded(viewer->WebBrowser1, &gaon::WebBrowser::DocumentComplete);
        QVERIFY(loaded.wait(gaontest::kHangLimitMs));
        QVERIFY2(InOrder(BodyText(viewer->WebBrowser1), {"mwa031.htm", "mwb024.htm", "mwc055.htm"}),
                 qPrintable(BodyText(viewer->WebBrowser1)));

        // The partner born at 자시 weighs 7 more: other parts under the same address.
        QVERIFY(LaunchCommand(u"궁합"));
        auto* again = gaon::Forms::Find<Frm서브화면3C>();
        // Item 0 is 자시. The 7 it adds moves part b from 24 to 31 and part c from 55 to 62, which
        // wraps to 2 at 60 pages; part a stays at 31.
        again->Cmb상대시->setCurrentIndex(0);
        loaded.clear();
        QTest::mouseClick(again->Lbl결과보기, Qt::LeftButton);
        // Viewer and address are both unchanged, so only the body text below can show that the
        // page was loaded again.
        QCOMPARE(gaon::Forms::Find<Frm인터넷결과C>(), viewer);
        QCOMPARE(viewer->WebBrowser1->LocationPath(), temp1);
        QVERIFY(loaded.wait(gaontest::kHangLimitMs));
        QVERIFY2(InOrder(BodyText(viewer->WebBrowser1), {"mwa031.htm", "mwb031.htm", "mwc002.htm"}),
                 qPrintable(BodyText(viewer->WebBrowser1)));
        QVERIFY(seams.messages.isEmpty());
    }
};

QTEST_MAIN(TestCoupleResultViewer)
#include "tst_couple_result_viewer.moc"
