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

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace gaon::frame;
using namespace gaon::shell;
using namespace Mod운세변수;

namespace {

// One flat colour makes each picture easy to tell by its size or by its exact bytes, which is how
// the cases below know what was stored or shown. JPEG is lossy, so nothing here compares pixel
// colours.
QByteArray Jpeg(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return gaontest::Encoded(image, "JPEG");
}

// The name under which the program keeps its own copy of a promotion picture. The cases plant the
// old picture here first and read the same path again after a transfer.
QString Picture(const QString& name) { return PromotionPicturePath(name); }

using gaontest::Encoded;

// The resident memory of this process, in bytes.
qint64 Resident() {
    // The second field of statm counts resident pages, so it is multiplied by the page size: "9000
    // 2500 ..." with pages of 4096 bytes gives 10,240,000. A file that cannot be opened, or a
    // field that is not there, gives 0.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// The highest resident memory seen while the event loop runs (the downloads run it).
class MemoryPeak {
public:
    // Both values are read before the timer starts, so memory already in use does not count as a
    // rise. The lambda holds this object's address, and its connection ends with timer_, which is
    // a member. Ticks arrive only while an event loop runs.
    MemoryPeak() : start_(Resident()), peak_(start_) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { peak_ = std::max(peak_, Resident()); });
        timer_.start();
    }
    // Takes one more reading, so growth since the last tick is counted as well. The division
    // rounds down: a rise of 47.9 MB gives 47. As peak_ starts at start_ and only grows, the
    // result is never negative.
    qint64 riseMb() const { return (std::max(peak_, Resident()) - start_) / (1024 * 1024); }

private:
    QTimer timer_;
    qint64 start_;
    qint64 peak_;
};

// A picture that could not be fetched is told in two boxes: first the reason under the application
// title, then a second one under one of these titles, with kCallerText as its text. The cases
// index seams.messages by that order.
const QString kTopError = QStringLiteral("상단이미지Err");
const QString kBottomError = QStringLiteral("하단이미지Err");
const QString kCallerText = QStringLiteral("(서버Error)Error downloading image from server.");

}  // namespace

// Qt Test runs each private slot as a case and pairs it with the slot of the same name ending in
// _data, whose rows it runs one by one. The cases share only the folder and the server, which are
// made anew for every row.
class TestPromotion : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    // Runs before every row, not just once for each case. The server has to be up before the
    // settings are written, because its address goes into them. If a check fails here, Qt Test
    // does not run the row.
    void init() {
        ResetWindowState();
        // Each case downloads into a sample folder of its own.
        caseFolder = std::make_unique<gaontest::SampleFolder>();
        server = std::make_unique<gaontest::HttpServer>();
        QVERIFY(server->ok());
        // The usual time limit. A case that needs another limit or address calls WriteSettings
        // again before it starts a download, which replaces the whole file.
        WriteSettings(server->base(), 3000);
    }
    // Qt Test calls this after a failed row too, so a case that stopped early at a QVERIFY does
    // not pass its forms on to the next one.
    void cleanup() { gaon::Forms::ResetForTests(); }

    // With no settings file the codes fall back to 0000 and 000, which name a0000.jpg under /aaa
    // and kkk-000.jpg under /bbb. The server is given just these two pictures.
    void withoutSettingsFileTheDefaultPicturesAreFetchedAndShown() {
        QFile::remove(promotion::PromoSettingsFile());
        server->set(QStringLiteral("/aaa/a0000.jpg"), {200, Jpeg(969, 201, Qt::red)});
        server->set(QStringLiteral("/bbb/kkk-000.jpg"), {200, Jpeg(961, 81, Qt::blue)});
        auto* main = gaon::Forms::Show<frm_main>();
        QVERIFY(main);
        // Compared as sets, because the order of the two requests is not part of the check. A set
        // also drops repeats, so asking twice for one picture would pass here.
        QCOMPARE(QSet<QString>(server->requested.begin(), server->requested.end()),
                 (QSet<QString>{"/aaa/a0000.jpg", "/bbb/kkk-000.jpg"}));
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(MemberCode, QStringLiteral("0000"));
        QCOMPARE(SalespersonCode, QStringLiteral("000"));
        QCOMPARE(SiteAddress, gaon::LoadSettings().defaultPortalAddress);
        // The two sizes differ, so pictures put into each other's place would fail.
        QCOMPARE(main->Pic_상단홍보->Picture().size(), QSize(969, 201));
        QCOMPARE(main->Pic_하단홍보->Picture().size(), QSize(961, 81));
        // The top picture opens the site of the settings.
        QTest::mouseClick(main->Pic_상단홍보, Qt::LeftButton);
        // Comparing the whole list also checks that one click opens exactly one address.
        QCOMPARE(seams.opened, QList<QUrl>{QUrl(gaon::LoadSettings().defaultPortalAddress)});
    }

    // Each row is the text of a settings file, line by line: member code, salesperson code, site.
    // The other columns are the server paths and the site that must come out of it. "0001 "
    // becomes "a" + "0001 " + ".jpg", with its blank inside the name.
    void valuesAreTakenAsTheyStand_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<QString>("site");
        QTest::newRow("trailing blank kept") << QStringList{"0001 ", "123", "www.member.example"} << "/aaa/a0001 .jpg"
                                             << "/bbb/kkk-123.jpg" << "www.member.example";
        // One rule for the download and the picture load: a harmless code ending in "." passes both.
        QTest::newRow("code ending in a dot") << QStringList{"0001.", "12.", ""} << "/aaa/a0001..jpg"
                                              << "/bbb/kkk-12..jpg" << "";
        // Lines that are not there count as empty and are not filled from the defaults: the bottom
        // picture is asked for as kkk-.jpg, not kkk-000.jpg, and the site stays empty.
        QTest::newRow("fewer than three lines") << QStringList{"0007"} << "/aaa/a0007.jpg" << "/bbb/kkk-.jpg" << "";
        // Makes a file of 23 lines. The twenty after the third must change nothing.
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
        // Written before the window is shown, since the start-up reads the codes and fetches the
        // pictures while Show runs.
        QVERIFY(gaon::TextFile::WriteLines(promotion::PromoSettingsFile(), lines).ok());
        server->set(top, {200, Jpeg(40, 20, Qt::green)});
        server->set(bottom, {200, Jpeg(30, 10, Qt::green)});
        auto* main = gaon::Forms::Show<frm_main>();
        QVERIFY(main);
        QCOMPARE(QSet<QString>(server->requested.begin(), server->requested.end()), (QSet<QString>{top, bottom}));
        QCOMPARE(SiteAddress, site);
        // Cuts the five characters of "/aaa/" off the server path: "/aaa/a0007.jpg" leaves
        // a0007.jpg, the name under which the picture is stored.
        QVERIFY(QFile::exists(Picture(top.mid(5))));
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(main->Pic_상단홍보->Picture().size(), QSize(40, 20));
        QCOMPARE(main->Pic_하단홍보->Picture().size(), QSize(30, 10));
    }

    // A settings file that is there but cannot be taken (one line of 50 MB, a code too long to
    // name a picture) is said once, and the start-up goes on with the defaults: it asks for
    // their pictures and shows them. The line of 50 MB is refused at its line limit.
    void unreadablePromoSettingsAreSaidAndTheDefaultsUsed_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");  // empty: taken as it stands
        // Exactly as long as a code may be. One more "7" puts it one character over, so the rows
        // test both sides of the limit.
        const QByteArray longest(promotion::kMaxPromoCodeLength, '7');
        QTest::newRow("one line of 50 MB") << QByteArray(50 * 1024 * 1024, '7') << "한 줄이 너무 깁니다";
        QTest::newRow("a member code past its limit") << (longest + "7\r\n000\r\n") << "회원번호가 너무 깁니다";
        QTest::newRow("a salesperson code past its limit") << ("0000\r\n" + longest + "7\r\n") << "영업사원번호가";
        // Both codes at full length are taken, so the limit itself still counts as allowed.
        QTest::newRow("codes at their limit") << (longest + "\r\n" + longest + "\r\n") << "";
    }
    void unreadablePromoSettingsAreSaidAndTheDefaultsUsed() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        QVERIFY(gaon::TextFile::WriteBytes(promotion::PromoSettingsFile(), bytes).ok());
        // In the accepted row the member code is the text up to the first carriage return, and the
        // salesperson code is the same text. The refused rows all expect the defaults, 0000 and
        // 000.
        const QString member = says.isEmpty() ? QString::fromLatin1(bytes.left(bytes.indexOf('\r'))) : u"0000"_qs;
        const QString salesperson = says.isEmpty() ? member : u"000"_qs;
        // Names are built with the program's own functions, so the server offers the picture under
        // the name the start-up will ask for, also for the very long codes.
        const QString top = "/aaa/" + promotion::TopPictureName(member);
        const QString bottom = "/bbb/" + promotion::BottomPictureName(salesperson);
        server->set(top, {200, Jpeg(40, 20, Qt::green)});
        server->set(bottom, {200, Jpeg(30, 10, Qt::green)});
        auto* main = gaon::Forms::Show<frm_main>();
        QVERIFY(main);
        QCOMPARE(QSet<QString>(server->requested.begin(), server->requested.end()), (QSet<QString>{top, bottom}));
        QCOMPARE(main->Pic_상단홍보->Picture().size(), QSize(40, 20));
        QCOMPARE(main->Pic_하단홍보->Picture().size(), QSize(30, 10));
        QCOMPARE(MemberCode, member);
        QCOMPARE(SalespersonCode, salesperson);
        QCOMPARE(seams.messages.size(), says.isEmpty() ? 0 : 1);
        // With nothing said the list is empty, so messages[0] below must not be reached.
        if (says.isEmpty()) return;
        QCOMPARE(seams.messages[0].title, u"[경고] 회원번호 파일 에러"_qs);
        QCOMPARE(seams.messages[0].icon, gaon::MsgIcon::Critical);
        QVERIFY2(seams.messages[0].prompt.contains(says), qPrintable(seams.messages[0].prompt));
    }

    // A named pipe in the place of any file the start-up reads: the start-up goes on at once
    // (the guard fails the suite if it waits), takes the pipe as no usable file, and says so
    // where a file that cannot be read is worth a word.
    void aStartUpAmongPipesGoesOnAtOnce_data() {
        // The path is relative to the program folder. A row with an empty title stands for a file
        // whose loss is not worth a warning.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");  // the warning said, empty: none
        QTest::newRow("hand cursor") << "Hand.cur"
                                     << "";
        QTest::newRow("promotion settings") << "데이타/운세화일/user_img.txt"
                                            << "[경고] 회원번호 파일 에러";
        QTest::newRow("top promotion picture") << "영업홍보이미지/a0000.jpg" << kTopError;
        QTest::newRow("settings") << "데이타/운세화일/settings.ini"
                                  << "[경고] 설정 파일 에러";
    }
    void aStartUpAmongPipesGoesOnAtOnce() {
        QFETCH(QString, file);
        QFETCH(QString, title);
        // Must come before the pipe is laid. In the promotion settings row the pipe takes the
        // place of this very file, and a write after that would go to the pipe.
        QVERIFY(gaon::TextFile::WriteLines(promotion::PromoSettingsFile(), {"0000", "000"}).ok());
        server->set("/aaa/a0000.jpg", {404, QByteArray()});  // the old picture, a pipe here, stays
        server->set("/bbb/kkk-000.jpg", {200, Jpeg(30, 10, Qt::green)});
        QVERIFY(gaontest::MakeFifo(gaon::ProgramPath(file)));
        frm_main* main = nullptr;
        {
            // The guard lives only inside these braces, so it times the start-up alone and not the
            // checks that follow. That is why main is declared outside.
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "starting with a pipe in the program folder");
            main = gaon::Forms::Show<frm_main>();
        }
        QVERIFY(main && main->isVisible());
        // Holds in every row: the server answers 404 for the top picture, and in the row where a
        // pipe stands under its name there is nothing to load either.
        QVERIFY(!main->Pic_상단홍보->HasPicture());
        // Without its settings the start-up asks the default server, which this machine lacks.
        if (!file.endsWith(u"settings.ini")) QCOMPARE(main->Pic_하단홍보->Picture().size(), QSize(30, 10));
        // The 404 brings boxes of its own, so neither the number of boxes nor their places are
        // fixed. It is enough that the expected title is among them.
        QStringList titles;
        for (const gaon::Message& m : seams.messages) titles << m.title;
        if (!title.isEmpty()) QVERIFY2(titles.contains(title), qPrintable(titles.join(u", ")));
        // Only the row that spoils Hand.cur falls back to Qt's built-in pointing hand. In the
        // others the cursor file loads, and Qt reports a cursor made from a picture as
        // BitmapCursor.
        if (file == u"Hand.cur")
            QCOMPARE(main->Pic_상단홍보->cursor().shape(), Qt::PointingHandCursor);
        else
            QCOMPARE(main->Pic_상단홍보->cursor().shape(), Qt::BitmapCursor);
        if (file.endsWith(u"user_img.txt")) QCOMPARE(MemberCode, u"0000"_qs);
        // Succeeds only if something still stands under that name, so the start-up must not have
        // deleted it.
        QVERIFY(QFile::remove(gaon::ProgramPath(file)));
    }

    // A promotion settings file that is there but is no file to read (a folder, a device) is
    // said, and the defaults are used; only a file that is not there at all goes unsaid.
    void aPromoSettingsFileThatIsNoFileIsSaid_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("said");
        QTest::newRow("folder") << "folder" << true;
        QTest::newRow("link to a device") << "device" << true;
        QTest::newRow("missing") << "missing" << false;
    }
    void aPromoSettingsFileThatIsNoFileIsSaid() {
        QFETCH(QString, kind);
        QFETCH(bool, said);
        const QString path = promotion::PromoSettingsFile();
        // The name must be free before a folder or a link can be put there. The "missing" row goes
        // on with nothing in its place.
        QVERIFY(QFile::remove(path));
        if (kind == u"folder") QVERIFY(QDir().mkpath(path));
        // Reading /dev/zero never comes to an end, so a start-up that followed the link and read
        // it to the end would hang until the guard stops it.
        if (kind == u"device") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        server->set("/aaa/a0000.jpg", {200, Jpeg(40, 20, Qt::green)});
        server->set("/bbb/kkk-000.jpg", {200, Jpeg(30, 10, Qt::green)});
        {
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "reading promotion settings that are no file");
            QVERIFY(gaon::Forms::Show<frm_main>());
        }
        QCOMPARE(MemberCode, u"0000"_qs);
        QCOMPARE(SalespersonCode, u"000"_qs);
        QCOMPARE(seams.messages.size(), said ? 1 : 0);
        if (said) {
            QCOMPARE(seams.messages[0].title, u"[경고] 회원번호 파일 에러"_qs);
            QVERIFY2(seams.messages[0].prompt.contains(u"일반 파일이 아니어서"_qs), qPrintable(seams.messages[0].prompt));
        }
        // QFile::remove takes away the link itself, not the device behind it. It fails on a
        // folder, which the second call then clears. The last part lets the row pass that had
        // nothing to remove.
        QVERIFY(QFile::remove(path) || QDir(path).removeRecursively() || kind == u"missing");
    }

    // A picture is never stored through a link or into a pipe in its place: the store fails
    // with its own two boxes, and the file the link points to stays as it was.
    void aPictureIsNotWrittenThroughItsName_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("link to a file outside") << "link" << "심볼릭 링크여서 쓰지 않습니다.";
        QTest::newRow("named pipe") << "fifo" << "일반 파일이 아니어서 쓰지 않습니다.";
    }
    void aPictureIsNotWrittenThroughItsName() {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        // Lies apart from the program folder. The bytes kept here are compared at the end, to show
        // that nothing was written through the link.
        QTemporaryDir outside;
        const QString target = outside.filePath("elsewhere.jpg");
        const QByteArray kept = Jpeg(64, 32, Qt::cyan);
        QVERIFY(gaon::TextFile::WriteBytes(target, kept).ok());
        // Not checked, since there may be no stored picture yet. The name only has to be free for
        // the link or the pipe.
        QFile::remove(Picture("a0000.jpg"));
        if (kind == u"link") QVERIFY(QFile::link(target, Picture("a0000.jpg")));
        if (kind == u"fifo") QVERIFY(gaontest::MakeFifo(Picture("a0000.jpg")));
        server->set("/aaa/a0000.jpg", {200, Jpeg(969, 201, Qt::red)});
        server->set("/bbb/kkk-000.jpg", {200, Jpeg(10, 10, Qt::black)});
        {
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "storing a picture at a name that is not a regular file");
            DownloadPromotionPictures("a0000.jpg", "kkk-000.jpg");
        }
        // Both boxes belong to the top picture. The bottom one arrives without a word, so a third
        // box would be a failure.
        QCOMPARE(seams.messages.size(), 2);
        QCOMPARE(seams.messages[0].title, ApplicationTitle());
        QVERIFY2(seams.messages[0].prompt.startsWith(u"그림 파일을 저장할 수 없습니다."_qs), qPrintable(seams.messages[0].prompt));
        QVERIFY2(seams.messages[0].prompt.contains(says), qPrintable(seams.messages[0].prompt));
        QCOMPARE(seams.messages[1].title, kTopError);
        QCOMPARE(gaontest::ReadBytes(target), kept);
        // The link must still be a link: swapping it for a regular file would leave the target
        // whole and yet be a store under that name. In the pipe row both sides are false.
        QCOMPARE(QFileInfo(Picture("a0000.jpg")).isSymLink(), kind == u"link");
        // The failed top picture must not hold back the bottom one.
        QVERIFY(QFile::exists(Picture("kkk-000.jpg")));
        QVERIFY(QFile::remove(Picture("a0000.jpg")));
    }

    // A relative "file:" address lies under the program folder: one that climbs out of it is
    // not taken, and the pictures beside the program folder are never read.
    void aLocalAddressLeavingTheProgramFolderIsNotTaken() {
        // Takes its name from the case folder, so it is a different one for each case: a program
        // folder /tmp/abc gives /tmp/beside-abc.
        const QString beside = QFileInfo(caseFolder->path()).dir().filePath(
            QStringLiteral("beside-%1").arg(QFileInfo(caseFolder->path()).fileName()));
        QVERIFY(QDir().mkpath(beside + "/aaa") && QDir().mkpath(beside + "/bbb"));
        // A failing QVERIFY returns from the case at once. The guard removes the folder on that
        // way out too, which matters because it lies outside the case folder.
        const auto removeBeside = qScopeGuard([&] { QDir(beside).removeRecursively(); });
        QVERIFY(gaon::TextFile::WriteBytes(beside + "/aaa/a0000.jpg", Jpeg(20, 20, Qt::blue)).ok());
        QVERIFY(gaon::TextFile::WriteBytes(beside + "/bbb/kkk-000.jpg", Jpeg(20, 20, Qt::blue)).ok());
        const QString escaping = "file:../" + QFileInfo(beside).fileName();
        // Shows that the address, simply resolved, does lead to a real picture. Without this the
        // old picture could stay merely because the path was wrong, and the case would prove
        // nothing.
        QVERIFY(QFileInfo::exists(gaon::ProgramAddress(escaping).toLocalFile() + "/aaa/a0000.jpg"));
        WriteSettings(escaping, 1000);
        // The loaded address equals the one in a fresh AppSettings, so the refused value gives way
        // to the default and is not kept in part.
        QCOMPARE(gaon::LoadSettings().promoBaseAddress, gaon::AppSettings().promoBaseAddress);
        const QByteArray old = Jpeg(64, 32, Qt::cyan);
        QVERIFY(gaon::TextFile::WriteBytes(Picture("a0000.jpg"), old).ok());
        DownloadPromotionPictures("a0000.jpg", "kkk-000.jpg");
        QCOMPARE(gaontest::ReadBytes(Picture("a0000.jpg")), old);
    }

    void serverDownShowsFourBoxesAndTheOldPictures() {
        QVERIFY(gaon::TextFile::WriteBytes(Picture("a0000.jpg"), Jpeg(100, 50, Qt::yellow)).ok());
        QVERIFY(gaon::TextFile::WriteBytes(Picture("kkk-000.jpg"), Jpeg(90, 30, Qt::yellow)).ok());
        // The settings written by init still name this server's address, but nobody answers there
        // any more.
        server->close();
        auto* main = gaon::Forms::Show<frm_main>();
        // Two boxes for each picture, the top pair before the bottom pair.
        QCOMPARE(seams.messages.size(), 4);
        QCOMPARE(seams.messages[0].title, ApplicationTitle());
        // The reason comes from the failed connection, so its wording is left open and only has to
        // be there.
        QVERIFY(!seams.messages[0].prompt.isEmpty());
        QCOMPARE(seams.messages[1].title, kTopError);
        QCOMPARE(seams.messages[1].prompt, kCallerText);
        QCOMPARE(seams.messages[2].title, ApplicationTitle());
        QCOMPARE(seams.messages[3].title, kBottomError);
        QCOMPARE(main->Pic_상단홍보->Picture().size(), QSize(100, 50));
        QCOMPARE(main->Pic_하단홍보->Picture().size(), QSize(90, 30));
    }

    // Each failed transfer says its own reason and keeps the old picture; a stalled server is
    // given up at the time limit (without it the guard ends the suite).
    void aFailedTransferLeavesTheOldFile_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<QString>("says");
        QTest::newRow("404") << 404 << QByteArray("<html>not found</html>") << false << "(HTTP 404)";
        // The status says success, so only a look at the content can tell that this is no picture.
        QTest::newRow("HTML page with 200") << 200 << QByteArray("<html><body>error page</body></html>") << false
                                            << "온전한 그림 파일이 아닙니다";
        QTest::newRow("empty body") << 200 << QByteArray() << false << "비어 있습니다";
        QTest::newRow("stalled server") << 200 << QByteArray() << true << "응답 시간이 초과되었습니다";
    }
    void aFailedTransferLeavesTheOldFile() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, stall);
        QFETCH(QString, says);
        // Shorter than the limit set by init, so the stalled row is over soon.
        WriteSettings(server->base(), 1000);
        const QByteArray old = Jpeg(64, 32, Qt::cyan);
        QVERIFY(gaon::TextFile::WriteBytes(Picture("a0000.jpg"), old).ok());
        server->set("/aaa/a0000.jpg", {status, body, stall});
        server->set("/bbb/kkk-000.jpg", {200, Jpeg(10, 10, Qt::black)});
        {
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "waiting on a server that never answers");
            DownloadPromotionPictures("a0000.jpg", "kkk-000.jpg");
        }
        QCOMPARE(gaontest::ReadBytes(Picture("a0000.jpg")), old);
        QCOMPARE(seams.messages.size(), 2);
        QVERIFY2(seams.messages[0].prompt.contains(says), qPrintable(seams.messages[0].prompt));
        QCOMPARE(seams.messages[1].title, kTopError);
        QVERIFY(QFile::exists(Picture("kkk-000.jpg")));
    }

    // The new picture is much smaller than the one it replaces. A store that wrote over the old
    // file without shortening it would leave the old tail behind the new bytes, and the comparison
    // would fail.
    void aShorterNewPictureLeavesExactlyItsBytes() {
        QVERIFY(gaon::TextFile::WriteBytes(Picture("a0000.jpg"), Jpeg(900, 600, Qt::magenta)).ok());
        const QByteArray small = Jpeg(12, 12, Qt::gray);
        server->set("/aaa/a0000.jpg", {200, small});
        QVERIFY(DownloadPicture(QUrl(server->base() + "/aaa/a0000.jpg"), Picture("a0000.jpg")));
        QCOMPARE(gaontest::ReadBytes(Picture("a0000.jpg")), small);
    }

    // The code would give the name a../../escape.jpg, and a name with a slash in it is refused.
    // The server offers a picture under that path all the same, so a request for it would show up
    // in the list of requests.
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

    // An answer longer than the limit is cut off as soon as it passes it: memory stays small,
    // the server gets to send little of the answer (so the start-up does not wait for the time
    // limit or the end of the answer), and the old picture stays.
    void anOverlongAnswerIsRefusedAndTheOldPictureKept_data() {
        // The last column is how many bytes the server goes on sending after the body.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("junk");
        const QByteArray picture = Jpeg(969, 201, Qt::red);
        QTest::newRow("endless body") << QByteArray() << qint64(300) * 1024 * 1024;
        // The answer begins with a whole picture, so a good beginning must not get the rest
        // accepted.
        QTest::newRow("picture followed by 200 MB") << picture << qint64(200) * 1024 * 1024;
        QTest::newRow("length announced over the limit") << (picture + QByteArray(3 * 1024 * 1024, 'j')) << qint64(0);
    }
    void anOverlongAnswerIsRefusedAndTheOldPictureKept() {
        QFETCH(QByteArray, body);
        QFETCH(qint64, junk);
        // Much longer than usual, so an answer that is refused here is refused for its size and
        // not because time ran out.
        WriteSettings(server->base(), 10000);
        const QByteArray old = Jpeg(64, 32, Qt::cyan);
        QVERIFY(gaon::TextFile::WriteBytes(Picture("a0000.jpg"), old).ok());
        server->set("/aaa/a0000.jpg", {200, body, false, junk});
        server->set("/bbb/kkk-000.jpg", {200, Jpeg(10, 10, Qt::black)});
        // Made after the pictures and the answer are built, so their memory belongs to the
        // starting value and not to the rise.
        MemoryPeak memory;
        DownloadPromotionPictures("a0000.jpg", "kkk-000.jpg");
        // Far below the 200 and 300 MB on offer: a download that gathered the whole answer before
        // judging it would go past this.
        QVERIFY2(memory.riseMb() < 48, qPrintable(QString::number(memory.riseMb())));
        QVERIFY2(server->junkSent < 48 * 1024 * 1024, qPrintable(QString::number(server->junkSent)));
        QCOMPARE(gaontest::ReadBytes(Picture("a0000.jpg")), old);
        QCOMPARE(seams.messages.size(), 2);
        QVERIFY(seams.messages[0].prompt.contains(QStringLiteral("너무 큽니다")));
        QCOMPARE(seams.messages[1].title, kTopError);
        QVERIFY(QFile::exists(Picture("kkk-000.jpg")));
    }

    void onlyWholePicturesAreKept_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        const QImage image = QImage(300, 120, QImage::Format_RGB32);
        const QByteArray jpeg = Jpeg(300, 120, Qt::darkGreen);
        const QByteArray png = Encoded(image, "PNG");
        const QByteArray bmp = Encoded(image, "BMP");
        QTest::newRow("JPEG") << jpeg << true;
        QTest::newRow("half a JPEG") << jpeg.left(jpeg.size() / 2) << false;
        // A JPEG ends in a two-byte end marker, and many decoders still show a picture whose
        // marker is cut. Being able to decode the bytes is therefore not enough to call them
        // whole.
        QTest::newRow("JPEG without its last byte") << jpeg.chopped(1) << false;
        // Here the picture itself is complete, but the file has to end where the picture ends.
        QTest::newRow("JPEG followed by junk") << (jpeg + "junk") << false;
        QTest::newRow("PNG") << png << true;
        // The closing IEND chunk of a PNG takes 12 bytes, so cutting 20 also reaches into the
        // chunk before it.
        QTest::newRow("cut PNG") << png.chopped(20) << false;
        QTest::newRow("bitmap") << bmp << true;
        // The header still announces all 120 rows while the last one stored is short.
        QTest::newRow("cut bitmap") << bmp.chopped(100) << false;
        QTest::newRow("HTML") << QByteArray("<html>error</html>") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void onlyWholePicturesAreKept() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QCOMPARE(IsWholePicture(bytes), whole);
    }

    // A disk that fills up while the picture is stored (the write seam over the picture
    // folder): the reason is said and the old picture stays whole.
    void aFullDiskKeepsTheOldPicture() {
        const QByteArray old = Jpeg(64, 32, Qt::cyan);
        QVERIFY(gaon::TextFile::WriteBytes(Picture("a0000.jpg"), old).ok());
        const QByteArray fresh = Jpeg(969, 201, Qt::red);
        server->set("/aaa/a0000.jpg", {200, fresh});
        {
            // Room for half of the new picture, so the write begins and then fails midway. The
            // limit ends with the braces, before the old picture is read back.
            gaontest::DiskRoom disk(fresh.size() / 2, QFileInfo(Picture("a0000.jpg")).path());
            QVERIFY(!DownloadPicture(QUrl(server->base() + "/aaa/a0000.jpg"), Picture("a0000.jpg")));
        }
        QCOMPARE(gaontest::ReadBytes(Picture("a0000.jpg")), old);
        // One box and not two: DownloadPicture tells the reason, and the second box comes only
        // with DownloadPromotionPictures.
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY2(seams.messages[0].prompt.contains(u"저장할 수 없습니다"_qs), qPrintable(seams.messages[0].prompt));
    }

    void aHalfPictureIsRefusedAndTheOldOneKept() {
        const QByteArray old = Jpeg(64, 32, Qt::cyan);
        QVERIFY(gaon::TextFile::WriteBytes(Picture("a0000.jpg"), old).ok());
        const QByteArray full = Jpeg(969, 201, Qt::red);
        // The transfer itself succeeds, since the server sends everything it was given. Only the
        // check of the picture's end can refuse it.
        server->set("/aaa/a0000.jpg", {200, full.left(full.size() / 2)});
        QVERIFY(!DownloadPicture(QUrl(server->base() + "/aaa/a0000.jpg"), Picture("a0000.jpg")));
        QCOMPARE(gaontest::ReadBytes(Picture("a0000.jpg")), old);
        QCOMPARE(seams.messages.size(), 1);
    }

    // A local promotion address reads regular files only: a pipe or a device would block the
    // start-up for ever or never end.
    void aLocalAddressReadsOnlyRegularFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");  // empty: taken
        QTest::newRow("regular file") << "file" << "";
        QTest::newRow("FIFO") << "fifo" << "일반 파일이 아니어서";
        QTest::newRow("link to a device") << "device" << "일반 파일이 아니어서";
        QTest::newRow("folder") << "folder" << "일반 파일이 아니어서";
        QTest::newRow("file over the limit") << "large" << "너무 큽니다";
    }
    void aLocalAddressReadsOnlyRegularFiles() {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        const bool taken = says.isEmpty();
        // A plain folder that plays the promotion server, with the same aaa and bbb folders.
        // Inside this case the name hides the HTTP server of the suite.
        QTemporaryDir server;
        QVERIFY(QDir().mkpath(server.filePath("aaa")) && QDir().mkpath(server.filePath("bbb")));
        QVERIFY(gaon::TextFile::WriteBytes(server.filePath("bbb/kkk-000.jpg"), Jpeg(10, 10, Qt::black)).ok());
        const QString top = server.filePath("aaa/a0000.jpg");
        const QByteArray fresh = Jpeg(20, 20, Qt::blue);
        // mkfifo and symlink take the name as bytes in the encoding of the file system, not as a
        // QString.
        const QByteArray fileName = QFile::encodeName(top);
        if (kind == u"file") QVERIFY(gaon::TextFile::WriteBytes(top, fresh).ok());
        // Nobody ever writes to this pipe, so a plain open for reading would wait without end.
        if (kind == u"fifo") QCOMPARE(mkfifo(fileName.constData(), 0644), 0);
        if (kind == u"device") QCOMPARE(symlink("/dev/zero", fileName.constData()), 0);
        if (kind == u"folder") QVERIFY(QDir().mkpath(top));
        // Starts with a whole picture and is padded with 3 MB of zeros, so it is refused for its
        // size.
        if (kind == u"large") QVERIFY(gaon::TextFile::WriteBytes(top, fresh + QByteArray(3 * 1024 * 1024, 0)).ok());
        WriteSettings(QUrl::fromLocalFile(server.path()).toString(), 5000);
        const QByteArray old = Jpeg(64, 32, Qt::cyan);
        QVERIFY(gaon::TextFile::WriteBytes(Picture("a0000.jpg"), old).ok());
        {
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "reading a pipe or a device as a promotion picture");
            DownloadPromotionPictures("a0000.jpg", "kkk-000.jpg");
        }
        // Only the regular file replaces the stored picture, byte for byte. Every other kind
        // leaves the old one.
        QCOMPARE(gaontest::ReadBytes(Picture("a0000.jpg")), taken ? fresh : old);
        QCOMPARE(seams.messages.size(), taken ? 0 : 2);
        if (!taken) QVERIFY2(seams.messages[0].prompt.contains(says), qPrintable(seams.messages[0].prompt));
        QVERIFY(QFile::exists(Picture("kkk-000.jpg")));
    }

    // The sample settings name the promotion folder relative to the program folder, so a copy
    // of the program folder starts quietly with the pictures of its own folder.
    void aCopiedProgramFolderShowsItsOwnPictures() {
        // QFile::copy does not overwrite, so the settings written by init have to go first.
        QFile::remove(gaon::SettingsFilePath());
        QVERIFY(QFile::copy(QStringLiteral(GAON_SAMPLE_DATA_DIR "/데이타/운세화일/settings.ini"), gaon::SettingsFilePath()));
        // The member code is read from the sample's own file, so the case keeps working if the
        // sample gets another code.
        const promotion::PromoValues values = promotion::ReadPromoValues(promotion::PromoSettingsFile()).value();
        const QString top = promotion::TopPictureName(values.memberCode);
        // A picture only this copy has: the one shown must come from here.
        QVERIFY(gaon::TextFile::WriteBytes(caseFolder->file("데이타/홍보서버/aaa/" + top), Jpeg(33, 17, Qt::green)).ok());
        // Without a stored copy the picture can be shown only if the start-up fetches it from the
        // promotion folder.
        QFile::remove(Picture(top));
        auto* main = gaon::Forms::Show<frm_main>();
        QVERIFY(main);
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(main->Pic_상단홍보->Picture().size(), QSize(33, 17));
        // The bottom picture is the sample's own, so its size is not laid down here.
        QVERIFY(!main->Pic_하단홍보->Picture().isNull());
    }

    // Checks the rules directly, without a window or a transfer. Dots and blanks inside a name
    // pass; slashes, backslashes, tabs, an empty name and the folder names "." and ".." do not.
    void codeRulesAndAddresses() {
        for (const char* good : {"a0001 .jpg", "a1..jpg", "a...jpg"}) QVERIFY2(promotion::IsSafePictureName(good), good);
        for (const char* bad : {"a/b.jpg", "a\\b.jpg", "..", ".", "", "ax\ty.jpg"})
            QVERIFY2(!promotion::IsSafePictureName(bad), bad);
        // The base ends in a slash and still only one stands before aaa. The blank in the name is
        // sent as %20.
        QCOMPARE(promotion::PictureAddress("http://h.example/promo/", "aaa", "a0001 .jpg").toString(QUrl::FullyEncoded),
                 QStringLiteral("http://h.example/promo/aaa/a0001%20.jpg"));
        // An address without a scheme is taken as http. One that has http or https stays as it is.
        QCOMPARE(promotion::WebAddress("www.member.example"), QUrl("http://www.member.example"));
        QCOMPARE(promotion::WebAddress("https://s.example/x"), QUrl("https://s.example/x"));
        // Other schemes, an empty text and a host with a blank in it all give an invalid address.
        for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://x.example", "a b.example"})
            QVERIFY2(!promotion::WebAddress(bad).isValid(), bad);
    }

private:
    // Replaces the whole settings file with two lines of key and value. The file is closed when f
    // goes out of scope, so the text is on disk before the caller starts a download.
    void WriteSettings(const QString& base, int timeoutMs) {
        QFile f(gaon::SettingsFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("promo_base_address=%1\ndownload_timeout_ms=%2\n").arg(base).arg(timeoutMs).toUtf8());
    }

    // Both are replaced by init for every row. Members are destroyed in reverse order, so at the
    // end the server goes before the folder.
    std::unique_ptr<gaontest::SampleFolder> caseFolder;
    std::unique_ptr<gaontest::HttpServer> server;
};

// Supplies main with the application object that windows and the event loop need. The class with
// Q_OBJECT stands in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestPromotion)
#include "tst_promotion.moc"
