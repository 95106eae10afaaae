// The browser engine's switches reach the engine only. Started with none of the variables the
// engine and Qt Quick read, the program shows a page and leaves them unset for the programs it
// starts (the desktop's opener of a link). tst_web_browser covers a value the user has set; the
// engine starts once in a process, so this case has a process of its own.
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/web_browser.h"
#include "test_support.h"

#include <QProcessEnvironment>
#include <QtTest>

using namespace gaon;

class TestEngineEnvironment : public QObject {
    Q_OBJECT
private slots:
    void aPageShownAddsNothingToTheEnvironment() {
        QVERIFY(folder.ok());
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        qunsetenv("QT_QUICK_BACKEND");
        const QString page = ProgramPath(u"데이타/시험.htm");
        QVERIFY(TextFile::WriteBytes(page, "<html><body>page</body></html>").ok());
        WebBrowser browser(nullptr, QStringLiteral("WebBrowser1"));
        browser.resize(300, 200);
        browser.show();
        QSignalSpy loaded(&browser, &WebBrowser::DocumentComplete);
        browser.Navigate(page);
        QVERIFY(loaded.wait(gaontest::kHangLimitMs));
        QCOMPARE(loaded.first().first().toBool(), true);
        const QProcessEnvironment after = QProcessEnvironment::systemEnvironment();
        QVERIFY2(!after.contains(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")),
                 qPrintable(after.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"))));
        QVERIFY(!after.contains(QStringLiteral("QT_QUICK_BACKEND")));
    }

private:
    gaontest::SampleFolder folder;
};

QTEST_MAIN(TestEngineEnvironment)
#include "tst_engine_environment.moc"
