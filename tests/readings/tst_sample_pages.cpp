// The generated result pages read like readings: the reading's title, a fortune that differs
// from page to page of a set, and the page's own file name in the footer; in code page 949
// without a charset declaration, as the program's pages always are.
#include "platform/cp949.h"
#include "test_support.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

QString Page(const QString& relative) {
    return gaon::Cp949::Decode(gaontest::ReadBytes(QStringLiteral(GAON_SAMPLE_DATA_DIR "/") + relative));
}

QString Text(QString html) {
    html.remove(QRegularExpression(QStringLiteral("<style>.*</style>|<title>.*</title>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    return html.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).simplified();
}

}  // namespace

class TestSamplePages : public QObject {
    Q_OBJECT
private slots:
    void aPageReadsAsItsReading_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("daily") << "데이타/전통운세/today_unse/htm/to015.htm" << "오늘의 운세" << "";
        QTest::newRow("one set per sex") << "데이타/전통운세/month_unse/htm/wmonth039.htm" << "월간운세" << "여자";
        QTest::newRow("star sign") << "데이타/퓨전운세/star_un/htm/stara012.htm" << "오늘의 별자리운세" << "물고기자리";
    }
    void aPageReadsAsItsReading() {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        const QString html = Page(file);
        QVERIFY(!html.contains(QStringLiteral("charset"), Qt::CaseInsensitive));
        QVERIFY(html.contains(QStringLiteral("<title>") + title + QStringLiteral("</title>")));
        QVERIFY(html.contains(QStringLiteral("<h1>") + title + QStringLiteral("</h1>")));
        const QString text = Text(html);
        for (const QString& part : {QStringLiteral("총운"), QStringLiteral("재물운"), QStringLiteral("애정운"),
                                    QStringLiteral("건강운"), QStringLiteral("행운의 색"), QStringLiteral("행운의 숫자")})
            QVERIFY2(text.contains(part), qPrintable(part));
        if (!subtitle.isEmpty()) QVERIFY(text.contains(subtitle));
        // The footer names the page, and the folder no longer shows.
        QVERIFY2(text.endsWith(file.section(u'/', -1)), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("데이타")));
    }

    // Every page of a set tells its own fortune; pages of different sets with the same
    // number differ too.
    void everyPageOfASetDiffers() {
        QSet<QString> texts;
        for (int i = 0; i < 120; ++i) {
            QString text = Text(Page(QStringLiteral("데이타/전통운세/today_unse/htm/to%1.htm").arg(i, 3, 10, QLatin1Char('0'))));
            text.chop(QStringLiteral("to000.htm").size());
            texts.insert(text);
        }
        QCOMPARE(texts.size(), 120);
        const auto body = [](const QString& file) { return Text(Page(file)).section(QStringLiteral("총운"), 1); };
        QVERIFY(body(QStringLiteral("데이타/퓨전운세/lotto/htm/lotto006.htm")) !=
                body(QStringLiteral("데이타/퓨전운세/horse/htm/ho-race006.htm")));
    }
};

QTEST_GUILESS_MAIN(TestSamplePages)
#include "tst_sample_pages.moc"
