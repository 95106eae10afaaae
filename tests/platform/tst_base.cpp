// Numbers, code page 949 text files, paths and settings: the rules every window reads with.
#include "platform/cp949.h"
#include "platform/numeric_value.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/text_file.h"
#include "test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace gaon;

// Holds the shared readers and writers to fixed results: loose text to whole numbers, code page
// 949 both ways, line splitting, writes that fail, program-relative paths and the settings text.
// Qt Test runs the private slots in the order they stand, and a slot with a _data twin runs once
// per row of that table. Slots that touch files make a temporary folder of their own, but the
// program folder is one value for the whole process, so slots that build paths from it set it
// first.
class TestBase : public QObject {
    Q_OBJECT
private slots:
    // The rows fix a lenient reading: blanks before the number are skipped, reading stops at the
    // first character that cannot belong to it, and text with no number at its start gives 0, not
    // an error.
    void numericValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<long long>("value");
        QTest::newRow("two-digit month") << "07" << 7LL;
        QTest::newRow("blanks before, text after") << " 12x" << 12LL;
        QTest::newRow("empty") << "" << 0LL;
        QTest::newRow("no number") << "abc" << 0LL;
        QTest::newRow("negative") << "-3" << -3LL;
        // 6.5 lies halfway between 6 and 7 and goes to the even 6, while 7.5 goes to 8; 6.51 is
        // past the half and goes up to 7. Cutting the fraction off would fail both 7.5 and 6.51.
        QTest::newRow("half to even, down") << "6.5" << 6LL;
        QTest::newRow("half to even, up") << "7.5" << 8LL;
        QTest::newRow("not a half") << "6.51" << 7LL;
        QTest::newRow("list year item") << " 1970 년" << 1970LL;
        QTest::newRow("fraction only") << ".5" << 0LL;
        QTest::newRow("sign alone") << "-" << 0LL;
        QTest::newRow("tab before") << "\t42" << 42LL;
        QTest::newRow("number after text") << "x12" << 0LL;
        // Forty nines are far past the 19 digits of the largest long long, so the result must stop
        // at that maximum; a wrap-around would give some unrelated number.
        QTest::newRow("too large to hold") << QString(40, u'9') << std::numeric_limits<long long>::max();
    }
    void numericValue() {
        QFETCH(QString, text);
        QFETCH(long long, value);
        QCOMPARE(NumericValue(text), value);
    }

    // These halves are exact in binary, so they are true ties. Rounding them away from zero would
    // give 1, 17, 755 and -3 where 0, 16, 754 and -2 are wanted.
    void roundHalfEven() {
        QCOMPARE(RoundHalfEven(0.5), 0LL);
        QCOMPARE(RoundHalfEven(1.5), 2LL);
        QCOMPARE(RoundHalfEven(16.5), 16LL);
        QCOMPARE(RoundHalfEven(754.5), 754LL);
        QCOMPARE(RoundHalfEven(-2.5), -2LL);
    }

    void cp949RoundTrip() {
        // "똠" and "뷁" are outside plain EUC-KR; code page 949 has them.
        const QString text = QStringLiteral("똠방각하 뷁 가온별빛 ABC 123");
        const auto bytes = Cp949::Encode(text);
        QVERIFY(bytes.has_value());
        // The second byte, 0x63, is also the ASCII letter c: the second byte of a pair can look
        // like plain text, so code that scans the bytes has to know where pairs begin.
        QCOMPARE(bytes->left(2), QByteArray("\x8c\x63"));
        QCOMPARE(Cp949::Decode(*bytes), text);
    }

    void cp949RefusesWhatItCannotEncode() {
        // One character without a code makes the whole result empty; the part before it, which
        // could be encoded, is not returned.
        QVERIFY(!Cp949::Encode(QStringLiteral("이모지 😀")).has_value());
        QVERIFY(!Cp949::CanEncode(QStringLiteral("Ǆ")));
        QVERIFY(Cp949::CanEncode(QString()));
    }

    void cp949DecodesBrokenBytesWithoutLosingTheRest() {
        // 가 is B0 A1, so the bytes are 41 FF B0 A1. The decoder must give up on FF alone: taking
        // B0 with it would leave A1 without its partner and lose the character.
        const QByteArray bytes = QByteArray("A") + char(0xff) + *Cp949::Encode(QStringLiteral("가"));
        QCOMPARE(Cp949::Decode(bytes), QStringLiteral("A\uFFFD가"));
    }

    // Every pair of a byte from 0x80 to 0xFF and any second byte: a character decodes to
    // itself and encodes back to the same two bytes; anything else becomes U+FFFD without
    // taking the line end after it, nor an ASCII second byte.
    void cp949EveryPairRoundTrip() {
        int characters = 0;
        for (int lead = 0x80; lead <= 0xFF; ++lead) {
            for (int trail = 0x00; trail <= 0xFF; ++trail) {
                const char raw[2] = {char(lead), char(trail)};
                const QByteArray pair(raw, 2);
                // The line end shows how much was consumed: a second byte that is itself a lead
                // byte must not join with the CR. It is chopped off again before the pair is
                // judged.
                const QString text = Cp949::Decode(pair + "\r\n");
                QVERIFY2(text.endsWith(u"\r\n"), pair.toHex().constData());
                const QString decoded = text.chopped(2);
                if (decoded.size() == 1 && decoded[0] != QChar(0xFFFD)) {
                    ++characters;
                    QCOMPARE(Cp949::Encode(decoded).value_or("<none>"), pair);
                    continue;
                }
                QVERIFY2(decoded.startsWith(QChar(0xFFFD)), pair.toHex().constData());
                // An ASCII second byte is never taken into the broken pair.
                if (trail < 0x80) QCOMPARE(decoded, QString(QChar(0xFFFD)) + QChar(trail));
            }
        }
        // A decoder that made U+FFFD of every lead byte would pass the checks in the loop; the
        // count of real characters, out of 128 × 256 = 32768 pairs tried, is what rules that out.
        QVERIFY2(characters > 17000, qPrintable(QString::number(characters)));
    }

    // A text that comes a piece at a time decodes as the whole does, wherever it is cut: in a
    // pair, after a lead byte that has no pair, at a broken pair or at the very end.
    void cp949PiecesDecodeAsTheWhole() {
        const QByteArray bytes = *Cp949::Encode(QStringLiteral("똠방각하 뷁")) + "a\xB0\r\n\xA2\xE8" + "x\xFF" +
                                 *Cp949::Encode(QStringLiteral("가온별빛")) + "\xB0";
        const QString whole = Cp949::Decode(bytes);
        // Cuts 0 and bytes.size() leave one piece empty. At the last cut the closing B0 has
        // already been fed, and the empty final piece must still bring out its U+FFFD.
        for (int cut = 0; cut <= bytes.size(); ++cut) {
            Cp949::Decoder decoder;
            // The false says more may come, so a lead byte ending this piece has to wait for its
            // partner; called broken at once, a cut 가 would be lost.
            QString pieces = decoder.Feed(bytes.left(cut), false);
            pieces += decoder.Feed(bytes.mid(cut), true);
            QVERIFY2(pieces == whole, qPrintable(QStringLiteral("cut at %1").arg(cut)));
        }
        Cp949::Decoder byByte;
        QString oneAtATime;
        for (int i = 0; i < bytes.size(); ++i) oneAtATime += byByte.Feed(bytes.mid(i, 1), i + 1 == bytes.size());
        QCOMPARE(oneAtATime, whole);
    }

    void cp949BrokenPairsKeepWhatFollows_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        const QByteArray ga = *Cp949::Encode(QStringLiteral("가"));
        // A2 E8 has the shape of a pair but no character, and becomes one U+FFFD, not two. In the
        // B0 row below, the CR after the lead byte must stay to end the line.
        QTest::newRow("A2 E8 ending a line") << ("x" + ga + "\xA2\xE8\r\n2\r\n") << QStringList{"x가\uFFFD", "2"};
        QTest::newRow("A2 E8 ending the file") << ("x" + ga + "\xA2\xE8") << QStringList{"x가\uFFFD"};
        // The literal is split because a hex escape takes in every hex digit that follows it, and
        // the letter b is one.
        QTest::newRow("A2 E8 mid-line") << QByteArray("a\xA2\xE8" "b\r\n") << QStringList{"a\uFFFDb"};
        QTest::newRow("lead byte before the line end") << QByteArray("a\xB0\r\nb\r\n") << QStringList{"a\uFFFD", "b"};
        QTest::newRow("lead byte ending the file") << QByteArray("a\xB0") << QStringList{"a\uFFFD"};
        QTest::newRow("single 80 and FF") << QByteArray("\x80" "a\xFF" "b") << QStringList{"\uFFFDa\uFFFDb"};
    }
    void cp949BrokenPairsKeepWhatFollows() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("user.txt"));
        QVERIFY(TextFile::WriteBytes(path, bytes).ok());
        QCOMPARE(TextFile::ReadLines(path).value(), lines);
    }

    // A file from any editor reads the same, and writing keeps CR LF.
    void lfCrLfAndCrFilesReadTheSame() {
        QTemporaryDir dir;
        const QStringList lines{QStringLiteral("김하늘"), "1990", "07", "07", QStringLiteral("여자")};
        const QByteArray crlf = TextFile::WriteLines(dir.filePath("crlf.txt"), lines).ok()
                                    ? gaontest::ReadBytes(dir.filePath("crlf.txt"))
                                    : QByteArray();
        QVERIFY(crlf.endsWith("07\r\n" + *Cp949::Encode(QStringLiteral("여자")) + "\r\n"));
        for (const char* end : {"\n", "\r"}) {
            QByteArray other = crlf;
            other.replace("\r\n", end);
            const QString path = dir.filePath(QStringLiteral("other.txt"));
            QVERIFY(TextFile::WriteBytes(path, other).ok());
            QCOMPARE(TextFile::ReadLines(path, 12).value(), lines);
        }
    }

    // A reader of a few lines reads no further than it needs, however long the file: the file
    // is past the default limit of a whole read, so its lines come only from a reader that
    // stopped after them.
    void fewLinesOfAHugeFileAreReadAndNoMore() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("user.txt"));
        {
            // The inner scope closes f, which flushes it; the size checked below could otherwise
            // miss buffered bytes.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 1048576 / 6 is 174762 lines, or 1048572 bytes a block; fifty blocks make 52428600
            // bytes.
            const QByteArray block = QByteArray("0001\r\n").repeated(1024 * 1024 / 6);
            for (int i = 0; i < 50; ++i) QVERIFY(f.write(block) == block.size());
        }
        QVERIFY(QFileInfo(path).size() > TextFile::LineLimits().maxBytes);
        const ReadResult<QStringList> first = TextFile::ReadLines(path, 12);
        QVERIFY(first.ok());
        QCOMPARE(*first, QStringList(12, QStringLiteral("0001")));
        // The overload that takes an open file lets the test see its position afterwards: twelve
        // lines are 12 × 6 = 72 bytes, and the bound of 64 * 1024 leaves room for a block read
        // ahead.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(TextFile::ReadLines(f, 12), QStringList(12, QStringLiteral("0001")));
        QVERIFY(f.pos() <= 64 * 1024);
    }

    // A full disk: the write fails, says so, and the old file stays whole.
    void aFullDiskKeepsTheOldFile() {
        QTemporaryDir dir;
        gaontest::SmallDisk disk(dir.path());
        if (!disk.ok()) QSKIP("this machine does not allow mounting a small tmpfs");
        const QString path = dir.filePath(QStringLiteral("user.txt"));
        QVERIFY(TextFile::WriteLines(path, {QStringLiteral("old")}).ok());
        disk.Fill();
        const Status failed = TextFile::WriteLines(path, QStringList(40, QStringLiteral("새로운 사용자")));
        QVERIFY(!failed.ok());
        QVERIFY(!failed.error().isEmpty());
        QCOMPARE(gaontest::ReadBytes(path), QByteArray("old\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary file left
    }

    void lineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
        QTest::newRow("CR alone") << QByteArray("a\rb\r") << QList<QByteArray>{"a", "b"};
        QTest::newRow("LF alone") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"};
        QTest::newRow("mixed ends") << QByteArray("a\nb\r\nc\rd") << QList<QByteArray>{"a", "b", "c", "d"};
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QList<QByteArray>{"a", "", "b"};
        // The CR is byte 65536, the last of a 64 KiB piece, and the LF opens the next one: seen
        // apart, they would count as two ends and add an empty line.
        QTest::newRow("CR LF split over two pieces of reading")
            << (QByteArray(64 * 1024 - 1, 'x') + "\r\nb") << QList<QByteArray>{QByteArray(64 * 1024 - 1, 'x'), "b"};
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
        QTest::newRow("empty lines count") << QByteArray("\r\n\r\nx\r\n") << QList<QByteArray>{"", "", "x"};
        // An end closes a line and does not open another, so no bytes mean no lines rather than
        // one empty line.
        QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{};
    }
    void lineEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, lines);
        QCOMPARE(TextFile::SplitLines(bytes), lines);
    }

    void writeAndReadLines() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("한글 폴더 user.txt"));
        const QStringList lines{QStringLiteral("똠방"), QStringLiteral("1970"), QString(), QStringLiteral("07")};
        QVERIFY(TextFile::WriteLines(path, lines).ok());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The raw bytes are compared because reading back would hide a mistake made alike by
        // writer and reader. The empty string stands as a bare CR LF.
        QCOMPARE(f.readAll(), QByteArray("\x8c\x63\xb9\xe6\r\n1970\r\n\r\n07\r\n"));
        QCOMPARE(TextFile::ReadLines(path).value(), lines);
        QCOMPARE(TextFile::ReadLines(path, 2).value(), lines.mid(0, 2));
        QVERIFY(!TextFile::ReadLines(dir.filePath(QStringLiteral("missing.txt"))).ok());
        QVERIFY(!TextFile::ReadLines(dir.path()).ok());
    }

    void refusedWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("user.txt"));
        QVERIFY(TextFile::WriteLines(path, {QStringLiteral("old")}).ok());
        // The first line can be encoded and the second cannot, so the whole list has to be encoded
        // before the file is touched; writing line by line would have put "new" in place of "old".
        const Status refused = TextFile::WriteLines(path, {QStringLiteral("new"), QStringLiteral("😀")});
        QVERIFY(!refused.ok());
        QVERIFY(!refused.error().isEmpty());
        QCOMPARE(TextFile::ReadLines(path).value(), QStringList{QStringLiteral("old")});
        // A folder that does not exist cannot be written: an error, not a crash.
        QVERIFY(!TextFile::WriteLines(dir.filePath(QStringLiteral("no/such/dir/x.txt")), {"x"}).ok());
    }

    void programPaths() {
        SetProgramFolder(QStringLiteral("/opt/gaon/"));
        // The leading backslash means the program folder, not the root of a disk. The backslashes
        // become slashes, and the slash that ends the folder set above does not appear twice.
        QCOMPARE(ProgramPath(u"\\데이타\\운세화일\\user.txt"), QStringLiteral("/opt/gaon/데이타/운세화일/user.txt"));
        QCOMPARE(ProgramPath(u"Hand.cur"), QStringLiteral("/opt/gaon/Hand.cur"));
        QCOMPARE(ProgramFolder(), QStringLiteral("/opt/gaon"));
    }

    void settingsDefaultsAndOverrides() {
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        const AppSettings defaults = LoadSettings();
        QCOMPARE(defaults.downloadTimeoutMs, 5000);
        QVERIFY(defaults.promoBaseAddress.startsWith(QStringLiteral("http")));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("데이타/운세화일"))));
        QFile f(SettingsFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The blanks around the equals sign must go, the unknown key must be passed over, and the
        // last key must match in full: matched by its beginning, its 9 would follow the 1500.
        f.write("# comment\npromo_base_address = http://127.0.0.1:1/p\ndownload_timeout_ms=1500\n"
                "support_mail_address=a@b.example\nunknown=1\ndownload_timeout_ms_extra=9\n");
        f.close();
        const AppSettings s = LoadSettings();
        QCOMPARE(s.promoBaseAddress, QStringLiteral("http://127.0.0.1:1/p"));
        QCOMPARE(s.downloadTimeoutMs, 1500);
        QCOMPARE(s.supportMailAddress, QStringLiteral("a@b.example"));
        QCOMPARE(s.makerSiteAddress, defaults.makerSiteAddress);
    }

    // A row is one key and value; a refused value must leave the default in place and is not
    // brought to the nearest bound.
    void settingValuesOutsideTheirRulesKeepTheDefault_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("taken");  // empty: the default stays
        QTest::newRow("time limit in range") << "download_timeout_ms" << "1500" << "1500";
        QTest::newRow("time limit of ten minutes") << "download_timeout_ms" << "600000" << "";
        QTest::newRow("time limit as 1e3") << "download_timeout_ms" << "1e3" << "";
        QTest::newRow("time limit with a fraction") << "download_timeout_ms" << "2000.5" << "";
        QTest::newRow("negative time limit") << "download_timeout_ms" << "-2000" << "";
        QTest::newRow("time limit of 1 ms") << "download_timeout_ms" << "1" << "";
        QTest::newRow("huge number") << "download_timeout_ms" << "99999999999999999999999" << "";
        QTest::newRow("size limit in range") << "download_max_bytes" << "500000" << "500000";
        QTest::newRow("size limit too large") << "download_max_bytes" << "1000000000" << "";
        // NumericValue stops at the first letter and would make this 4; a setting has to be a
        // number from end to end.
        QTest::newRow("size limit as text") << "download_max_bytes" << "4MB" << "";
        QTest::newRow("plain mail address") << "support_mail_address" << "help.desk+1@mail.example.com"
                                             << "help.desk+1@mail.example.com";
        QTest::newRow("mail address carrying a query") << "support_mail_address"
                                                       << "a@b.example?attach=/etc/passwd&body=hi" << "";
        QTest::newRow("two mail addresses") << "support_mail_address" << "a@b.example,c@d.example" << "";
        QTest::newRow("mail address as a link") << "support_mail_address" << "mailto:a@b.example" << "";
        QTest::newRow("mail address with a blank") << "support_mail_address" << "a b@c.example" << "";
        QTest::newRow("mail address without a dotted host") << "support_mail_address" << "a@localhost" << "";
        // A relative "file:" address lies under the program folder, and may not climb out of it.
        const QString promo = QStringLiteral("promo_base_address");
        QTest::newRow("promotion folder under the program folder") << promo << "file:데이타/홍보서버"
                                                                   << "file:데이타/홍보서버";
        QTest::newRow("name with two dots in it") << promo << "file:데이타/a..b" << "file:데이타/a..b";
        QTest::newRow("absolute file address") << promo << "file:///var/promo" << "file:///var/promo";
        QTest::newRow("folder beside the program folder") << promo << "file:../x" << "";
        // One step down and two up ends beside the program folder. The next two rows climb with
        // backslashes and with %2E, the percent code of a dot.
        QTest::newRow("climbing out from a folder below") << promo << "file:데이타/../../x" << "";
        QTest::newRow("climbing out with backslashes") << promo << "file:데이타\\..\\..\\x" << "";
        QTest::newRow("dots in percent codes") << promo << "file:%2E%2E/x" << "";
        QTest::newRow("only the dots") << promo << "file:.." << "";
    }
    void settingValuesOutsideTheirRulesKeepTheDefault() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, taken);
        const AppSettings defaults;
        const AppSettings s = ParseSettings((key + u'=' + value + u'\n').toUtf8());
        // Picks the field the row's key sets, as text. Any key not named here falls through to the
        // mail address, so rows for a new key need a branch of their own.
        auto field = [&](const AppSettings& x) {
            if (key == u"download_timeout_ms") return QString::number(x.downloadTimeoutMs);
            if (key == u"download_max_bytes") return QString::number(x.downloadMaxBytes);
            if (key == u"promo_base_address") return x.promoBaseAddress;
            return x.supportMailAddress;
        };
        QCOMPARE(field(s), taken.isEmpty() ? field(defaults) : taken);
    }

    void relativeFileAddressesLieUnderTheProgramFolder() {
        SetProgramFolder(QStringLiteral("/opt/가온"));
        QCOMPARE(ProgramAddress(QStringLiteral("file:데이타/홍보서버")),
                 QUrl::fromLocalFile(QStringLiteral("/opt/가온/데이타/홍보서버")));
        // Changing the folder between two calls shows that the address is worked out at the call
        // and not kept from the first one.
        SetProgramFolder(QStringLiteral("/srv/copy"));
        QCOMPARE(ProgramAddress(QStringLiteral("file:데이타/홍보서버")).toLocalFile(),
                 QStringLiteral("/srv/copy/데이타/홍보서버"));
        for (const char* kept : {"file:///var/promo", "http://promo.example/p", "https://h.example"})
            QCOMPARE(ProgramAddress(QString::fromUtf8(kept)), QUrl(QString::fromUtf8(kept)));
    }
};

QTEST_APPLESS_MAIN(TestBase)
#include "tst_base.moc"
