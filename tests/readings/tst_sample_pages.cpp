// The generated result pages read like readings: the reading's title, a fortune that differs
// from page to page of a set, and nothing that tells which file the page is; in code page 949
// without a charset declaration, as the program's pages always are.
#include "platform/cp949.h"
#include "test_support.h"

#include <QDirIterator>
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
        // The footer names the reading again; the folder does not show.
        QVERIFY2(text.endsWith(title), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("데이타")));
    }

    // A page says what it is, never which file it is: no page shows its own file name, nor the
    // name without its extension where that is more than a number.
    void noPageShowsItsOwnFileName() {
        int pages = 0;
        QStringList faults;
        QDirIterator it(QStringLiteral(GAON_SAMPLE_DATA_DIR), {QStringLiteral("*.htm"), QStringLiteral("*.html")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            const QString text = Text(gaon::Cp949::Decode(gaontest::ReadBytes(file.filePath())));
            const QString base = file.completeBaseName();
            const bool baseIsWord = base.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
            if (text.contains(file.fileName(), Qt::CaseInsensitive) ||
                (baseIsWord && text.contains(base, Qt::CaseInsensitive)))
                faults << file.filePath().mid(int(qstrlen(GAON_SAMPLE_DATA_DIR)) + 1);
            ++pages;
        }
        QVERIFY2(pages > 1000, "the sample folder holds its pages");
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 pages, e.g. %2")
                                                  .arg(faults.size())
                                                  .arg(faults.mid(0, 5).join(QStringLiteral(", ")))));
    }

    // Every page of a set tells its own fortune; pages of different sets with the same
    // number differ too.
    void everyPageOfASetDiffers() {
        QSet<QString> texts;
        for (int i = 0; i < 120; ++i) {
            texts.insert(Text(Page(QStringLiteral("데이타/전통운세/today_unse/htm/to%1.htm").arg(i, 3, 10, QLatin1Char('0')))));
        }
        QCOMPARE(texts.size(), 120);
        const auto body = [](const QString& file) { return Text(Page(file)).section(QStringLiteral("총운"), 1); };
        QVERIFY(body(QStringLiteral("데이타/퓨전운세/lotto/htm/lotto006.htm")) !=
                body(QStringLiteral("데이타/퓨전운세/horse/htm/ho-race006.htm")));
    }
};

QTEST_GUILESS_MAIN(TestSamplePages)
#include "tst_sample_pages.moc"
