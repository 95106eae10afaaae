// Numbers, code page 949 text files, paths and settings: the rules every window reads with.
#include "platform/cp949.h"
#include "platform/numeric_value.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/text_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace gaon;

class TestBase : public QObject {
    Q_OBJECT
private slots:
    void numericValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<long long>("value");
        QTest::newRow("two-digit month") << "07" << 7LL;
        QTest::newRow("blanks before, text after") << " 12x" << 12LL;
        QTest::newRow("empty") << "" << 0LL;
        QTest::newRow("no number") << "abc" << 0LL;
        QTest::newRow("negative") << "-3" << -3LL;
        QTest::newRow("half to even, down") << "6.5" << 6LL;
        QTest::newRow("half to even, up") << "7.5" << 8LL;
        QTest::newRow("not a half") << "6.51" << 7LL;
        QTest::newRow("list year item") << " 1970 년" << 1970LL;
        QTest::newRow("fraction only") << ".5" << 0LL;
        QTest::newRow("sign alone") << "-" << 0LL;
        QTest::newRow("tab before") << "\t42" << 42LL;
        QTest::newRow("number after text") << "x12" << 0LL;
        QTest::newRow("too large to hold") << QString(40, u'9') << std::numeric_limits<long long>::max();
    }
    void numericValue() {
        QFETCH(QString, text);
        QFETCH(long long, value);
        QCOMPARE(NumericValue(text), value);
    }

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
        QCOMPARE(bytes->left(2), QByteArray("\x8c\x63"));
        QCOMPARE(Cp949::Decode(*bytes), text);
    }

    void cp949RefusesWhatItCannotEncode() {
        QVERIFY(!Cp949::Encode(QStringLiteral("이모지 😀")).has_value());
        QVERIFY(!Cp949::CanEncode(QStringLiteral("Ǆ")));
        QVERIFY(Cp949::CanEncode(QString()));
    }

    void cp949DecodesBrokenBytesWithoutLosingTheRest() {
        const QByteArray bytes = QByteArray("A") + char(0xff) + *Cp949::Encode(QStringLiteral("가"));
        QCOMPARE(Cp949::Decode(bytes), QStringLiteral("A\uFFFD가"));
    }

    void lineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
        QTest::newRow("CR alone") << QByteArray("a\rb\r") << QList<QByteArray>{"a", "b"};
        QTest::newRow("LF alone stays in the line") << QByteArray("a\nb\r\n") << QList<QByteArray>{"a\nb"};
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
        QTest::newRow("empty lines count") << QByteArray("\r\n\r\nx\r\n") << QList<QByteArray>{"", "", "x"};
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
        QCOMPARE(f.readAll(), QByteArray("\x8c\x63\xb9\xe6\r\n1970\r\n\r\n07\r\n"));
        QCOMPARE(TextFile::ReadLines(path).value(), lines);
        QCOMPARE(TextFile::ReadLines(path, 2).value(), lines.mid(0, 2));
        QVERIFY(!TextFile::ReadLines(dir.filePath(QStringLiteral("missing.txt"))).has_value());
        QVERIFY(!TextFile::ReadLines(dir.path()).has_value());
    }

    void refusedWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("user.txt"));
        QVERIFY(TextFile::WriteLines(path, {QStringLiteral("old")}).ok());
        const Status refused = TextFile::WriteLines(path, {QStringLiteral("new"), QStringLiteral("😀")});
        QVERIFY(!refused.ok());
        QVERIFY(!refused.error().isEmpty());
        QCOMPARE(TextFile::ReadLines(path).value(), QStringList{QStringLiteral("old")});
        // A folder that does not exist cannot be written: an error, not a crash.
        QVERIFY(!TextFile::WriteLines(dir.filePath(QStringLiteral("no/such/dir/x.txt")), {"x"}).ok());
    }

    void programPaths() {
        SetProgramFolder(QStringLiteral("/opt/gaon/"));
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
        f.write("# comment\npromo_base_address = http://127.0.0.1:1/p\ndownload_timeout_ms=250\n"
                "support_mail_address=a@b.example\nunknown=1\ndownload_timeout_ms_extra=9\n");
        f.close();
        const AppSettings s = LoadSettings();
        QCOMPARE(s.promoBaseAddress, QStringLiteral("http://127.0.0.1:1/p"));
        QCOMPARE(s.downloadTimeoutMs, 250);
        QCOMPARE(s.supportMailAddress, QStringLiteral("a@b.example"));
        QCOMPARE(s.makerSiteAddress, defaults.makerSiteAddress);
    }
};

QTEST_APPLESS_MAIN(TestBase)
#include "tst_base.moc"
