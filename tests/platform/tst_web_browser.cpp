// The browser view with the real web engine: code page 949 pages under Korean paths, links
// that stay inside the program's pages, and the print preview.
#include "platform/cp949.h"
#include "platform/file_read.h"
#include "platform/paths.h"
#include "platform/seams.h"
#include "platform/text_file.h"
#include "platform/web_browser.h"
#include "test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

using namespace gaon;

namespace {

void WritePage(const QString& path, const QString& html) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(TextFile::WriteBytes(path, Cp949::Encode(html).value()).ok());
}

QString BodyText(WebBrowser& browser) {
    QString text;
    bool done = false;
    browser.View()->page()->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                                          [&](const QVariant& v) {
                                              text = v.toString();
                                              done = true;
                                          });
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 10000) QTest::qWait(10);
    return text;
}

bool LoadAndWait(WebBrowser& browser, const QString& path) {
    QSignalSpy loaded(&browser, &WebBrowser::DocumentComplete);
    browser.Navigate(path);
    return loaded.wait(15000);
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
        browser.resize(600, 400);
        browser.show();
    }

    void showsCodePage949PageUnderKoreanPath() {
        QVERIFY(LoadAndWait(browser, page));
        QVERIFY2(BodyText(browser).contains(QStringLiteral("똠방각하 뷁 가온별빛")), qPrintable(BodyText(browser)));
        QCOMPARE(browser.LocationPath(), page);
    }

    void secondPageInTheSameViewIsQuick() {
        QElapsedTimer timer;
        timer.start();
        QVERIFY(LoadAndWait(browser, second));
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        // A page that declares EUC-KR still shows the extended syllables.
        QVERIFY(BodyText(browser).contains(QStringLiteral("두번째 페이지 똠")));
    }

    void linksStayInsideTheProgramsPages() {
        QVERIFY(LoadAndWait(browser, page));
        seams.clear();
        browser.View()->page()->runJavaScript(QStringLiteral("document.getElementById('web').click()"));
        QTRY_COMPARE_WITH_TIMEOUT(seams.opened.size(), 1, 10000);
        QCOMPARE(seams.opened.first(), QUrl(QStringLiteral("http://www.example.com/promo")));
        QVERIFY(BodyText(browser).contains(QStringLiteral("똠방각하")));  // the view stayed on its page

        QSignalSpy loaded(&browser, &WebBrowser::DocumentComplete);
        browser.View()->page()->runJavaScript(QStringLiteral("document.getElementById('local').click()"));
        QVERIFY(loaded.wait(10000));
        QTRY_VERIFY_WITH_TIMEOUT(BodyText(browser).contains(QStringLiteral("두번째 페이지")), 10000);

        // A link that leads out of the program folder goes nowhere: the page stays.
        QVERIFY(LoadAndWait(browser, page));
        browser.View()->page()->runJavaScript(QStringLiteral("document.getElementById('outside').click()"));
        QTest::qWait(800);
        QVERIFY(BodyText(browser).contains(QStringLiteral("똠방각하")));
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
        gaontest::HangGuard guard(20000, "serving a pipe as a page");
        QVERIFY(LoadAndWait(browser, refused));
        const QString text = BodyText(browser);
        QVERIFY2(text.contains(QStringLiteral("결과 페이지를 보여 드릴 수 없습니다")) && text.contains(says),
                 qPrintable(text));
        QVERIFY(QFile::remove(refused));
    }

    void printPreviewPaintsThePage() {
        QVERIFY(LoadAndWait(browser, page));
        seams.clear();
        QFile::remove(seams.previewPdf);
        browser.ExecWB(7, 0);
        QCOMPARE(seams.printPreviews, 1);
        QVERIFY(QFileInfo(seams.previewPdf).size() > 1000);
        QVERIFY(!browser.IsPrinting());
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
        QTRY_VERIFY(preview->zoomFactor() > 0.75);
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
    gaontest::SampleFolder folder;
    gaontest::Seams seams;
    WebBrowser browser{nullptr, QStringLiteral("WebBrowser1")};
    QString page;
    QString second;
};

QTEST_MAIN(TestWebBrowser)
#include "tst_web_browser.moc"
