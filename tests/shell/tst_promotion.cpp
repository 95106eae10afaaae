// The promotion road of the start-up against a real HTTP server on this machine: settings,
// addresses, what a failed transfer shows, and that a failure never spoils the old picture.
#include "frame/reading_state.h"
#include "http_server.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/text_file.h"
#include "shell/frm_main.h"
#include "shell/promotion.h"
#include "shell/promotion_download.h"
#include "test_support.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtTest>

using namespace gaon::frame;
using namespace gaon::shell;
using namespace Mod운세변수;

namespace {

QByteArray Jpeg(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

QString Picture(const QString& name) { return PromotionPicturePath(name); }

const QString kTopError = QStringLiteral("상단이미지Err");
const QString kBottomError = QStringLiteral("하단이미지Err");
const QString kCallerText = QStringLiteral("(서버Error)Error downloading image from server.");

}  // namespace

class TestPromotion : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void init() {
        ResetWindowState();
        // Each case downloads into a sample folder of its own.
        caseFolder = std::make_unique<gaontest::SampleFolder>();
        server = std::make_unique<gaontest::HttpServer>();
        QVERIFY(server->ok());
        WriteSettings(server->base(), 3000);
    }
    void cleanup() { gaon::Forms::ResetForTests(); }

    void withoutSettingsFileTheDefaultPicturesAreFetchedAndShown() {
        QFile::remove(promotion::PromoSettingsFile());
        server->set(QStringLiteral("/aaa/a0000.jpg"), {200, Jpeg(969, 201, Qt::red)});
        server->set(QStringLiteral("/bbb/kkk-000.jpg"), {200, Jpeg(961, 81, Qt::blue)});
        auto* main = gaon::Forms::Show<frm_main>();
        QVERIFY(main);
        QCOMPARE(QSet<QString>(server->requested.begin(), server->requested.end()),
                 (QSet<QString>{"/aaa/a0000.jpg", "/bbb/kkk-000.jpg"}));
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(MemberCode, QStringLiteral("0000"));
        QCOMPARE(SalespersonCode, QStringLiteral("000"));
        QCOMPARE(SiteAddress, gaon::LoadSettings().defaultPortalAddress);
        QCOMPARE(main->Pic_상단홍보->Picture().size(), QSize(969, 201));
        QCOMPARE(main->Pic_하단홍보->Picture().size(), QSize(961, 81));
        // The top picture opens the site of the settings.
        QTest::mouseClick(main->Pic_상단홍보, Qt::LeftButton);
        QCOMPARE(seams.opened, QList<QUrl>{QUrl(gaon::LoadSettings().defaultPortalAddress)});
    }

    void valuesAreTakenAsTheyStand_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<QString>("site");
        QTest::newRow("trailing blank kept") << QStringList{"0001 ", "123", "www.member.example"} << "/aaa/a0001 .jpg"
                                             << "/bbb/kkk-123.jpg" << "www.member.example";
        QTest::newRow("fewer than three lines") << QStringList{"0007"} << "/aaa/a0007.jpg" << "/bbb/kkk-.jpg" << "";
        QTest::newRow("more than twelve lines") << (QStringList{"0002", "002", "http://s.example"} << QStringList(20, "x"))
                                                << "/aaa/a0002.jpg"
                                                << "/bbb/kkk-002.jpg"
                                                << "http://s.example";
    }
    void valuesAreTakenAsTheyStand() {
        QFETCH(QStringList, lines);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        QFETCH(QString, site);
        QVERIFY(gaon::TextFile::WriteLines(promotion::PromoSettingsFile(), lines).ok());
        server->set(top, {200, Jpeg(40, 20, Qt::green)});
        server->set(bottom, {200, Jpeg(30, 10, Qt::green)});
        QVERIFY(gaon::Forms::Show<frm_main>());
        QCOMPARE(QSet<QString>(server->requested.begin(), server->requested.end()), (QSet<QString>{top, bottom}));
        QCOMPARE(SiteAddress, site);
        QVERIFY(QFile::exists(Picture(top.mid(5))));
        QVERIFY(seams.messages.isEmpty());
    }

    void serverDownShowsFourBoxesAndTheOldPictures() {
        QVERIFY(gaon::TextFile::WriteBytes(Picture("a0000.jpg"), Jpeg(100, 50, Qt::yellow)).ok());
        QVERIFY(gaon::TextFile::WriteBytes(Picture("kkk-000.jpg"), Jpeg(90, 30, Qt::yellow)).ok());
        server->close();
        auto* main = gaon::Forms::Show<frm_main>();
        QCOMPARE(seams.messages.size(), 4);
        QCOMPARE(seams.messages[0].title, ApplicationTitle());
        QVERIFY(!seams.messages[0].prompt.isEmpty());
        QCOMPARE(seams.messages[1].title, kTopError);
        QCOMPARE(seams.messages[1].prompt, kCallerText);
        QCOMPARE(seams.messages[2].title, ApplicationTitle());
        QCOMPARE(seams.messages[3].title, kBottomError);
        QCOMPARE(main->Pic_상단홍보->Picture().size(), QSize(100, 50));
        QCOMPARE(main->Pic_하단홍보->Picture().size(), QSize(90, 30));
    }

    void aFailedTransferLeavesTheOldFile_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("stall");
        QTest::newRow("404") << 404 << QByteArray("<html>not found</html>") << false;
        QTest::newRow("HTML page with 200") << 200 << QByteArray("<html><body>error page</body></html>") << false;
        QTest::newRow("empty body") << 200 << QByteArray() << false;
        QTest::newRow("stalled server") << 200 << QByteArray() << true;
    }
    void aFailedTransferLeavesTheOldFile() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, stall);
        WriteSettings(server->base(), 300);
        const QByteArray old = Jpeg(64, 32, Qt::cyan);
        QVERIFY(gaon::TextFile::WriteBytes(Picture("a0000.jpg"), old).ok());
        server->set("/aaa/a0000.jpg", {status, body, stall});
        server->set("/bbb/kkk-000.jpg", {200, Jpeg(10, 10, Qt::black)});
        QElapsedTimer timer;
        timer.start();
        DownloadPromotionPictures("a0000.jpg", "kkk-000.jpg");
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(gaontest::ReadBytes(Picture("a0000.jpg")), old);
        QCOMPARE(seams.messages.size(), 2);
        QCOMPARE(seams.messages[1].title, kTopError);
        QVERIFY(QFile::exists(Picture("kkk-000.jpg")));
    }

    void aShorterNewPictureLeavesExactlyItsBytes() {
        QVERIFY(gaon::TextFile::WriteBytes(Picture("a0000.jpg"), Jpeg(900, 600, Qt::magenta)).ok());
        const QByteArray small = Jpeg(12, 12, Qt::gray);
        server->set("/aaa/a0000.jpg", {200, small});
        QVERIFY(DownloadPicture(QUrl(server->base() + "/aaa/a0000.jpg"), Picture("a0000.jpg")));
        QCOMPARE(gaontest::ReadBytes(Picture("a0000.jpg")), small);
    }

    void aCodeThatCouldLeaveTheFolderWritesNothing() {
        QVERIFY(gaon::TextFile::WriteLines(promotion::PromoSettingsFile(), {"../../escape", "000", ""}).ok());
        server->set("/bbb/kkk-000.jpg", {200, Jpeg(10, 10, Qt::black)});
        server->set("/aaa/a../../escape.jpg", {200, Jpeg(10, 10, Qt::black)});
        QVERIFY(gaon::Forms::Show<frm_main>());
        QCOMPARE(server->requested, QStringList{"/bbb/kkk-000.jpg"});
        QVERIFY(!QFile::exists(caseFolder->path() + "/escape.jpg"));
        QCOMPARE(seams.messages.size(), 2);
        QCOMPARE(seams.messages[1].title, kTopError);
    }

    void codeRulesAndAddresses() {
        QVERIFY(promotion::IsSafeCode("0001 "));
        for (const char* bad : {"a/b", "a\\b", "..", "x\ty"}) QVERIFY2(!promotion::IsSafeCode(bad), bad);
        QCOMPARE(promotion::PictureAddress("http://h.example/promo/", "aaa", "a0001 .jpg").toString(QUrl::FullyEncoded),
                 QStringLiteral("http://h.example/promo/aaa/a0001%20.jpg"));
        QCOMPARE(promotion::WebAddress("www.member.example"), QUrl("http://www.member.example"));
        QCOMPARE(promotion::WebAddress("https://s.example/x"), QUrl("https://s.example/x"));
        for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://x.example", "a b.example"})
            QVERIFY2(!promotion::WebAddress(bad).isValid(), bad);
    }

private:
    void WriteSettings(const QString& base, int timeoutMs) {
        QFile f(gaon::SettingsFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("promo_base_address=%1\ndownload_timeout_ms=%2\n").arg(base).arg(timeoutMs).toUtf8());
    }

    std::unique_ptr<gaontest::SampleFolder> caseFolder;
    std::unique_ptr<gaontest::HttpServer> server;
};

QTEST_MAIN(TestPromotion)
#include "tst_promotion.moc"
