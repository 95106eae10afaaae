// The one rule every reader of the program goes through: regular files only, never waited on,
// within a limit, a failure said with its reason; lines within their limits; pictures whole
// or not at all; and writes that keep the old file when the disk fills up.
#include "platform/file_read.h"
#include "platform/paths.h"
#include "platform/picture_file.h"
#include "platform/settings.h"
#include "platform/sqlite_db.h"
#include "platform/text_file.h"
#include "test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace gaon;
using TextFile::LineLimits;

Q_DECLARE_METATYPE(gaon::TextFile::LineLimits)

namespace {

using gaontest::kHangLimitMs;
using gaontest::Encoded;

QByteArray Png() {
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return Encoded(image, "PNG");
}

// Varied enough that half of it holds picture data: cut there, it still decodes, half grey.
QByteArray Jpeg() {
    QImage image(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x, y, (x * y) % 256));
    return Encoded(image, "JPEG");
}

QByteArray SampleFile(const char* relative) {
    return gaontest::ReadBytes(QStringLiteral(GAON_SAMPLE_DATA_DIR "/") + QString::fromUtf8(relative));
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// What a reader made of a file: "ok" or the fault.
QString Outcome(const std::optional<ReadError>& error) {
    if (!error) return QStringLiteral("ok");
    switch (error->fault) {
    case ReadFault::Missing: return QStringLiteral("missing");
    case ReadFault::NotRegularFile: return QStringLiteral("not a regular file");
    case ReadFault::TooLarge: return QStringLiteral("too large");
    case ReadFault::LineTooLong: return QStringLiteral("line too long");
    case ReadFault::TooManyLines: return QStringLiteral("too many lines");
    case ReadFault::Damaged: return QStringLiteral("damaged");
    case ReadFault::OtherNames: return QStringLiteral("other names");
    case ReadFault::Unreadable: return QStringLiteral("unreadable");
    }
    return {};
}

template <class T>
QString Outcome(const ReadResult<T>& result) {
    return Outcome(result ? std::nullopt : std::optional<ReadError>(result.error()));
}

}  // namespace

class TestFileRules : public QObject {
    Q_OBJECT
private slots:
    // Every kind of reader meets every kind of thing in a file's place. A pipe, a device or a
    // folder is refused at once (the guard fails the suite if a reader waits on the pipe); a
    // file one byte over its limit is refused; a file exactly at its limit is read.
    void everyReaderKeepsTheRule_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("regular file at its limit") << "file"
                                                   << "ok";
        QTest::newRow("link to a regular file") << "link"
                                                << "ok";
        QTest::newRow("missing") << "missing"
                                 << "missing";
        QTest::newRow("folder") << "folder"
                                << "not a regular file";
        QTest::newRow("named pipe") << "fifo"
                                    << "not a regular file";
        QTest::newRow("link to a device") << "device"
                                          << "not a regular file";
        QTest::newRow("one byte over its limit") << "large"
                                                 << "too large";
    }
    void everyReaderKeepsTheRule() {
        QFETCH(QString, kind);
        QFETCH(QString, outcome);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("그림.png"));
        const QByteArray picture = Png();
        const qint64 limit = kind == u"large" ? picture.size() - 1 : picture.size();
        if (kind == u"file" || kind == u"large") QVERIFY(Write(path, picture));
        if (kind == u"link") {
            QVERIFY(Write(dir.filePath(QStringLiteral("real.png")), picture));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("real.png")), path));
        }
        if (kind == u"folder") QVERIFY(QDir().mkpath(path));
        if (kind == u"fifo") QVERIFY(gaontest::MakeFifo(path));
        if (kind == u"device") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

        gaontest::HangGuard guard(kHangLimitMs, "reading a file that is not a regular file");
        const ReadResult<QByteArray> bytes = ReadFileBytes(path, limit);
        QCOMPARE(Outcome(bytes), outcome);
        if (bytes) QCOMPARE(*bytes, picture);
        QCOMPARE(Outcome(TextFile::ReadLines(path, LineLimits::WholeFile(1000, limit, limit))), outcome);
        QCOMPARE(Outcome(LoadWholePicture(path, limit)), outcome);
        QCOMPARE(Outcome(CheckBeforeOpening(path, limit)), outcome == u"missing" ? QStringLiteral("ok") : outcome);
        // The database library is never handed anything but a regular file or nothing.
        const Result<SqliteDb> db = SqliteDb::Open(path, SqliteDb::OpenMode::ReadOnly, limit);
        QCOMPARE(db.ok(), outcome == u"ok");
        if (kind != u"missing" && !db.ok()) QCOMPARE(db.error(), CheckBeforeOpening(path, limit)->Describe());
    }

    // A read-write open, as the person database does, of a pipe: refused, not waited on.
    void aPipeIsNoDatabase() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("운세사용자.mdb"));
        QVERIFY(gaontest::MakeFifo(path));
        gaontest::HangGuard guard(kHangLimitMs, "opening a pipe as a database");
        const Result<SqliteDb> db = SqliteDb::Open(path, SqliteDb::OpenMode::ReadWriteCreate);
        QVERIFY(!db.ok());
        QVERIFY2(db.error().contains(QStringLiteral("일반 파일이 아니어서")), qPrintable(db.error()));
    }

    void describeSaysWhatAndWhere() {
        QCOMPARE((ReadError{ReadFault::TooLarge, QStringLiteral("/a/꿈해몽.txt"), 1024 * 1024, {}}.Describe()),
                 QStringLiteral("파일이 너무 큽니다. (1 MB까지 읽습니다) /a/꿈해몽.txt"));
        QCOMPARE((ReadError{ReadFault::LineTooLong, QStringLiteral("/a/b.txt"), 1000, {}}.Describe()),
                 QStringLiteral("한 줄이 너무 깁니다. (한 줄에 1000 바이트까지 읽습니다) /a/b.txt"));
        QCOMPARE((ReadError{ReadFault::TooManyLines, QStringLiteral("/a/b.txt"), 10000, {}}.Describe()),
                 QStringLiteral("줄이 너무 많습니다. (10000줄까지 읽습니다) /a/b.txt"));
        QCOMPARE((ReadError{ReadFault::NotRegularFile, QStringLiteral("/a/Hand.cur"), 0, {}}.Describe()),
                 QStringLiteral("일반 파일이 아니어서 읽지 않습니다. /a/Hand.cur"));
    }

    // A reader that judges a file by its name and place (the pages' server) reads it only while
    // it has that one name: a second name (a hard link) is refused, counted on the file opened,
    // so a symbolic link to such a file is refused too and one to a file of one name is read.
    // Other readers read it as ever.
    void aFileOfOneNameOnly_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("one name") << "file"
                                  << "ok";
        QTest::newRow("a second name") << "hard link"
                                       << "other names";
        QTest::newRow("a symbolic link to a file of one name") << "link"
                                                               << "ok";
        QTest::newRow("a symbolic link to a file of two names") << "link to a hard link"
                                                                << "other names";
    }
    void aFileOfOneNameOnly() {
        QFETCH(QString, kind);
        QFETCH(QString, outcome);
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("user.txt"));
        const QString path = dir.filePath(QStringLiteral("페이지.htm"));
        QVERIFY(Write(real, "page"));
        const auto hardLink = [&](const QString& name) {
            return ::link(QFile::encodeName(real).constData(), QFile::encodeName(name).constData()) == 0;
        };
        if (kind == u"file") QVERIFY(QFile::rename(real, path));
        if (kind == u"hard link" && !hardLink(path)) QSKIP("The temporary folder allows no hard links.");
        if (kind == u"link to a hard link" && !hardLink(dir.filePath(QStringLiteral("또.htm"))))
            QSKIP("The temporary folder allows no hard links.");
        if (kind.startsWith(u"link")) QVERIFY(QFile::link(real, path));

        const ReadResult<QByteArray> bytes = ReadFileBytes(path, 100, FileNames::OneOnly);
        QCOMPARE(Outcome(bytes), outcome);
        QFile file;
        QCOMPARE(Outcome(OpenForReading(path, file, FileNames::OneOnly)), outcome);
        QCOMPARE(Outcome(ReadFileBytes(path, 100)), QStringLiteral("ok"));
        if (!bytes) QCOMPARE(bytes.error().Describe(), QStringLiteral("하드 링크여서 읽지 않습니다. ") + path);
    }

    // A file the system will not open is said as such, not as a missing file.
    void aFileWithoutReadAccessIsUnreadable() {
        if (::geteuid() == 0) QSKIP("the superuser reads every file");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("user.txt"));
        QVERIFY(Write(path, "x\r\n"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        const ReadResult<QByteArray> bytes = ReadFileBytes(path, 100);
        QCOMPARE(Outcome(bytes), QStringLiteral("unreadable"));
        QVERIFY(!bytes.error().detail.isEmpty());
    }

    void lineLimits_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LineLimits>("limits");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("lines");
        const QByteArray longLine(70000, 'x');  // longer than one piece of reading
        QTest::newRow("every limit just met")
            << QByteArray("a\r\nbb\r\n") << LineLimits::WholeFile(2, 2, 7) << "ok" << QStringList{"a", "bb"};
        QTest::newRow("a line one byte too long")
            << QByteArray("a\r\nbbb\r\n") << LineLimits::WholeFile(9, 2, 100) << "line too long" << QStringList{};
        QTest::newRow("a last line without end too long")
            << QByteArray("a\r\nbbb") << LineLimits::WholeFile(9, 2, 100) << "line too long" << QStringList{};
        QTest::newRow("a line over two pieces at its limit")
            << (longLine + "\nz") << LineLimits::WholeFile(9, longLine.size(), 100000) << "ok"
            << QStringList{QString::fromLatin1(longLine), "z"};
        QTest::newRow("a line over two pieces one byte too long")
            << (longLine + "\nz") << LineLimits::WholeFile(9, longLine.size() - 1, 100000) << "line too long"
            << QStringList{};
        QTest::newRow("one line too many")
            << QByteArray("a\nb\nc\n") << LineLimits::WholeFile(2, 9, 100) << "too many lines" << QStringList{};
        QTest::newRow("one line too many, without end")
            << QByteArray("a\nb\nc") << LineLimits::WholeFile(2, 9, 100) << "too many lines" << QStringList{};
        QTest::newRow("one byte too many")
            << QByteArray("a\r\nbb\r\n") << LineLimits::WholeFile(9, 9, 6) << "too large" << QStringList{};
        QTest::newRow("first lines: the rest is never looked at")
            << (QByteArray("a\nb\n") + QByteArray(5000, 'x')) << LineLimits::FirstLines(2, 1, 4) << "ok"
            << QStringList{"a", "b"};
        QTest::newRow("first lines: a long line before them")
            << QByteArray("a\nbbbb\nc\n") << LineLimits::FirstLines(3, 3, 100) << "line too long" << QStringList{};
        QTest::newRow("first lines: too many bytes before them")
            << QByteArray("a\nb\nc\n") << LineLimits::FirstLines(3, 3, 5) << "too large" << QStringList{};
        QTest::newRow("first lines: a shorter file")
            << QByteArray("a\r\n") << LineLimits::FirstLines(3, 3, 5) << "ok" << QStringList{"a"};
    }
    void lineLimits() {
        QFETCH(QByteArray, bytes);
        QFETCH(LineLimits, limits);
        QFETCH(QString, outcome);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        QVERIFY(Write(path, bytes));
        const ReadResult<QStringList> read = TextFile::ReadLines(path, limits);
        QCOMPARE(Outcome(read), outcome);
        if (read) QCOMPARE(*read, lines);
        if (!read) QCOMPARE(read.error().path, path);
    }

    // A file of 50 MB without a line end: a reader of its first lines refuses it after reading
    // little more than a line's limit, and a reader of the whole file refuses it for its size
    // before reading a line (a line read would be refused as too long instead).
    void anEndlessLineIsRefusedAfterALine() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("endless.txt"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray block(1024 * 1024, 'x');
            for (int i = 0; i < 50; ++i) QVERIFY(f.write(block) == block.size());
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto read = TextFile::ReadRawLines(f, LineLimits::FirstLines(12, 4096, 64 * 1024), path);
        QCOMPARE(Outcome(read), QStringLiteral("line too long"));
        QVERIFY2(f.pos() <= 64 * 1024, qPrintable(QString::number(f.pos())));
        QCOMPARE(Outcome(TextFile::ReadLines(path, LineLimits::WholeFile(1000, 4096, 1024 * 1024))),
                 QStringLiteral("too large"));
    }

    // A picture counts only whole: a cut one (which would decode half grey) and a damaged one
    // are refused like a missing file.
    void pictures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        const QByteArray jpeg = Jpeg();
        const QByteArray png = Png();
        const QByteArray gif = SampleFile("타로카드/images/전통운세_꿈해몽.gif");
        const QByteArray cursor = SampleFile("Hand.cur");
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        const QByteArray bmp = Encoded(image, "BMP");
        QVERIFY(!gif.isEmpty() && !cursor.isEmpty());
        QTest::newRow("JPEG") << jpeg << true;
        QTest::newRow("PNG") << png << true;
        QTest::newRow("GIF") << gif << true;
        QTest::newRow("bitmap") << bmp << true;
        QTest::newRow("cursor") << cursor << true;
        QVERIFY(!QImage::fromData(jpeg.left(jpeg.size() / 2)).isNull());  // decoding alone would take it
        QTest::newRow("cut JPEG") << jpeg.left(jpeg.size() / 2) << false;
        QTest::newRow("cut PNG") << png.left(png.size() - 20) << false;
        QTest::newRow("cut GIF") << gif.left(gif.size() / 2) << false;
        QTest::newRow("cut bitmap") << bmp.left(bmp.size() - 4) << false;
        QTest::newRow("cut cursor") << cursor.left(cursor.size() - 100) << false;
        QTest::newRow("JPEG with damaged middle")
            << (jpeg.left(4) + QByteArray(jpeg.size() - 6, '\x55') + jpeg.right(2)) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("text") << QByteArray("not a picture") << false;
    }
    void pictures() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QCOMPARE(IsWholePicture(bytes), whole);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("부적.jpg"));
        QVERIFY(Write(path, bytes));
        const ReadResult<QImage> loaded = LoadWholePicture(path);
        QCOMPARE(Outcome(loaded), whole ? QStringLiteral("ok") : QStringLiteral("damaged"));
        if (whole) QCOMPARE(loaded->size(), QImage::fromData(bytes).size());
    }

    // The settings file: a pipe is refused at once, an oversized file whole; either way the
    // program goes on with the defaults, and the reason is there to be said.
    void settingsFileByTheRule_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("settings at the limit") << "limit"
                                               << "ok";
        QTest::newRow("one byte over the limit") << "large"
                                                 << "too large";
        QTest::newRow("named pipe") << "fifo"
                                    << "not a regular file";
        QTest::newRow("missing") << "missing"
                                 << "missing";
    }
    void settingsFileByTheRule() {
        QFETCH(QString, kind);
        QFETCH(QString, outcome);
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("데이타/운세화일"))));
        const QByteArray line = "download_timeout_ms=1500\n";
        const QByteArray filler(64 * 1024 - line.size(), '#');
        if (kind == u"limit") QVERIFY(Write(SettingsFilePath(), line + filler));
        if (kind == u"large") QVERIFY(Write(SettingsFilePath(), line + filler + "\n"));
        if (kind == u"fifo") QVERIFY(gaontest::MakeFifo(SettingsFilePath()));
        gaontest::HangGuard guard(kHangLimitMs, "reading a pipe as the settings");
        const ReadResult<AppSettings> read = ReadSettingsFile();
        QCOMPARE(Outcome(read), outcome);
        QCOMPARE(LoadSettings().downloadTimeoutMs, outcome == u"ok" ? 1500 : AppSettings().downloadTimeoutMs);
        if (!read && !read.missing()) {
            const Message warning = UnreadableSettingsWarning(read.error());
            QCOMPARE(warning.title, QStringLiteral("[경고] 설정 파일 에러"));
            QCOMPARE(warning.icon, MsgIcon::Critical);
            QVERIFY(warning.prompt.contains(QStringLiteral("settings.ini")));
        }
    }

    // A disk that fills up part way through, through the write seam: the write fails with the
    // system's reason, the old file stays whole and nothing else is left behind. Enough room
    // to the byte writes the file.
    void writesOnAFillingDisk_data() {
        QTest::addColumn<bool>("quickly");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("written");
        const QByteArray fresh = QByteArray(100000, 'n');
        for (const bool quickly : {false, true}) {
            const char* how = quickly ? "quick write" : "safe write";
            QTest::addRow("%s, no room", how) << quickly << qint64(0) << false;
            QTest::addRow("%s, room for part", how) << quickly << qint64(70000) << false;
            QTest::addRow("%s, room one byte short", how) << quickly << qint64(fresh.size() - 1) << false;
            QTest::addRow("%s, room to the byte", how) << quickly << qint64(fresh.size()) << true;
        }
    }
    void writesOnAFillingDisk() {
        QFETCH(bool, quickly);
        QFETCH(qint64, room);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("temp1.htm"));
        const QByteArray old = "the page an earlier reading joined";
        const QByteArray fresh(100000, 'n');
        QVERIFY(Write(path, old));
        Status status;
        {
            gaontest::DiskRoom disk(room);
            status = quickly ? TextFile::WriteBytesQuickly(path, fresh) : TextFile::WriteBytes(path, fresh);
        }
        QCOMPARE(status.ok(), written);
        QCOMPARE(gaontest::ReadBytes(path), written ? fresh : old);
        if (!written)
            QVERIFY2(status.error().contains(QStringLiteral("No space left on device")), qPrintable(status.error()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("temp1.htm")});
        // The seam is gone with its guard: the real disk takes the write.
        QVERIFY(TextFile::WriteBytesQuickly(path, fresh).ok());
    }

    // No write goes through a link or into a pipe, a device or a folder at its name: both
    // writers refuse it with the reason, the file the link points to stays as it was (a link
    // to nothing makes no file), the name keeps what it held and nothing is left beside it.
    void aWriteNeverGoesThroughItsName_data() {
        QTest::addColumn<bool>("quickly");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        for (const bool quickly : {false, true}) {
            const char* how = quickly ? "quick write" : "safe write";
            QTest::addRow("%s, link to a file outside", how) << quickly << "link" << "심볼릭 링크여서 쓰지 않습니다.";
            QTest::addRow("%s, link to nothing", how) << quickly << "dangling" << "심볼릭 링크여서 쓰지 않습니다.";
            QTest::addRow("%s, named pipe", how) << quickly << "fifo" << "일반 파일이 아니어서 쓰지 않습니다.";
            QTest::addRow("%s, link to a device", how) << quickly << "device" << "심볼릭 링크여서 쓰지 않습니다.";
            QTest::addRow("%s, folder", how) << quickly << "folder" << "일반 파일이 아니어서 쓰지 않습니다.";
        }
    }
    void aWriteNeverGoesThroughItsName() {
        QFETCH(bool, quickly);
        QFETCH(QString, kind);
        QFETCH(QString, says);
        QTemporaryDir dir;
        QTemporaryDir outside;
        const QString path = dir.filePath(QStringLiteral("user.txt"));
        const QString target = outside.filePath(QStringLiteral("target.txt"));
        const QByteArray kept = "the outside file";
        if (kind == u"link") QVERIFY(Write(target, kept) && QFile::link(target, path));
        if (kind == u"dangling") QVERIFY(QFile::link(target, path));
        if (kind == u"fifo") QVERIFY(gaontest::MakeFifo(path));
        if (kind == u"device") QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        if (kind == u"folder") QVERIFY(QDir().mkpath(path));
        const QFileInfo before(path);

        gaontest::HangGuard guard(kHangLimitMs, "writing at a name that is not a regular file");
        const Status status = quickly ? TextFile::WriteBytesQuickly(path, "new") : TextFile::WriteBytes(path, "new");
        QVERIFY(!status.ok());
        QCOMPARE(status.error(), path + QStringLiteral(": ") + says);
        QCOMPARE(TextFile::CheckBeforeWriting(path), std::optional<QString>(says));
        if (kind == u"link") QCOMPARE(gaontest::ReadBytes(target), kept);
        if (kind == u"dangling") QVERIFY(!QFileInfo::exists(target));
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("user.txt")});
        // A regular file, or nothing, at the name is written.
        QVERIFY(QFile::remove(path) || QDir(path).removeRecursively());
        QVERIFY(TextFile::WriteBytes(path, "new").ok());
        QVERIFY(TextFile::WriteBytesQuickly(path, "newer").ok());
        QCOMPARE(gaontest::ReadBytes(path), QByteArray("newer"));
    }

    // A file meant for the program folder lands inside it. With the data folder, or the folder
    // of working files, replaced by a link to another place, every writer refuses and nothing
    // appears there; a program folder that is itself reached through a link keeps working.
    void noWriteLeavesTheProgramFolderThroughALinkedFolder_data() {
        QTest::addColumn<QString>("linked");
        QTest::newRow("working files folder a link") << "데이타/운세화일";
        QTest::newRow("data folder a link") << "데이타";
        QTest::newRow("program folder reached through a link") << "";
    }
    void noWriteLeavesTheProgramFolderThroughALinkedFolder() {
        QFETCH(QString, linked);
        QTemporaryDir dir;
        QTemporaryDir outside;
        const QString program = dir.filePath(QStringLiteral("bin"));
        if (linked.isEmpty()) {
            QVERIFY(QDir().mkpath(program + QStringLiteral("/데이타/운세화일")));
            QVERIFY(QFile::link(program, dir.filePath(QStringLiteral("link"))));
            SetProgramFolder(dir.filePath(QStringLiteral("link")));
        } else {
            const QString elsewhere = outside.filePath(QStringLiteral("place"));
            QVERIFY(QDir().mkpath(elsewhere + (linked == u"데이타" ? QStringLiteral("/운세화일") : QString())));
            QVERIFY(QDir().mkpath(QFileInfo(program + u'/' + linked).absolutePath()));
            QVERIFY(QFile::link(elsewhere, program + u'/' + linked));
            SetProgramFolder(program);
        }
        const QString folder = ProgramPath(u"데이타/운세화일");
        const QString says = QStringLiteral("폴더가 프로그램 폴더 밖에 있어서 쓰지 않습니다.");
        const QString userFile = folder + QStringLiteral("/user.txt");
        const QString page = folder + QStringLiteral("/temp1.htm");
        const QString database = folder + QStringLiteral("/운세사용자.mdb");
        const Status lines = TextFile::WriteLines(userFile, {QStringLiteral("홍길동")});
        const Status bytes = TextFile::WriteBytes(page, "page");
        const Status quick = TextFile::WriteBytesQuickly(page, "page");
        const Result<SqliteDb> db = SqliteDb::Open(database, SqliteDb::OpenMode::ReadWriteCreate);
        const std::optional<QString> checked = TextFile::CheckBeforeWriting(userFile);
        SetProgramFolder(QString());

        if (linked.isEmpty()) {
            QVERIFY2(lines.ok() && bytes.ok() && quick.ok(), qPrintable(lines.error() + bytes.error() + quick.error()));
            QVERIFY2(db.ok(), qPrintable(db.error()));
            QCOMPARE(gaontest::ReadBytes(program + QStringLiteral("/데이타/운세화일/temp1.htm")), QByteArray("page"));
            return;
        }
        QCOMPARE(lines.error(), userFile + QStringLiteral(": ") + says);
        QCOMPARE(bytes.error(), page + QStringLiteral(": ") + says);
        QCOMPARE(quick.error(), page + QStringLiteral(": ") + says);
        QCOMPARE(db.error(), database + QStringLiteral(": ") + says);
        QCOMPARE(checked, std::optional<QString>(says));
        QDirIterator found(outside.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        QVERIFY2(!found.hasNext(), qPrintable(found.hasNext() ? found.next() : QString()));
    }

    // A database opened for writing is written at its own name only: through a link it is
    // refused and the file behind it stays as it was. Read-only, a link is read as the reading
    // rule reads one.
    void aDatabaseIsNotWrittenThroughALink() {
        QTemporaryDir dir;
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("other.mdb"));
        {
            auto db = SqliteDb::Open(target, SqliteDb::OpenMode::ReadWriteCreate);
            QVERIFY(db.ok() && db.value().Exec(QStringLiteral("CREATE TABLE t (x); INSERT INTO t VALUES (1)")).ok());
        }
        const QByteArray kept = gaontest::ReadBytes(target);
        const QString path = dir.filePath(QStringLiteral("운세사용자.mdb"));
        QVERIFY(QFile::link(target, path));
        for (const auto mode : {SqliteDb::OpenMode::ReadWrite, SqliteDb::OpenMode::ReadWriteCreate}) {
            const Result<SqliteDb> db = SqliteDb::Open(path, mode);
            QVERIFY(!db.ok());
            QCOMPARE(db.error(), path + QStringLiteral(": 심볼릭 링크여서 쓰지 않습니다."));
        }
        auto reader = SqliteDb::Open(path, SqliteDb::OpenMode::ReadOnly);
        QVERIFY2(reader.ok(), qPrintable(reader.error()));
        auto count = reader.value().Prepare(QStringLiteral("SELECT count(*) FROM t"));
        QVERIFY(count.ok() && count.value().Next() == SqliteStatement::Step::Row);
        QCOMPARE(count.value().Text(0), QStringLiteral("1"));
        QCOMPARE(gaontest::ReadBytes(target), kept);
    }

    // The files the database library keeps beside a database (journal, write-ahead log,
    // shared memory) are held to the rule too. Something other than a regular file there
    // before the open: the open is refused with the file's name. Put there after the open:
    // the next read fails with the library's reason. Never a wait (the guard fails the suite).
    void aDatabasesSideFilesKeepTheRule_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("afterOpening");
        QTest::addColumn<bool>("readOnly");
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            for (const bool afterOpening : {false, true})
                for (const bool readOnly : {false, true})
                    QTest::addRow("pipe at %s, %s, %s", suffix, afterOpening ? "after the open" : "before the open",
                                  readOnly ? "read-only" : "read-write")
                        << suffix << "fifo" << afterOpening << readOnly;
        QTest::newRow("link at -journal, before the open") << "-journal" << "link" << false << false;
        QTest::newRow("folder at -wal, before the open") << "-wal" << "folder" << false << true;
    }
    void aDatabasesSideFilesKeepTheRule() {
        QFETCH(QString, suffix);
        QFETCH(QString, kind);
        QFETCH(bool, afterOpening);
        QFETCH(bool, readOnly);
        QTemporaryDir dir;
        QTemporaryDir outside;
        const QString path = dir.filePath(QStringLiteral("작명변환표.mdb"));
        const QString side = path + suffix;
        const QString target = outside.filePath(QStringLiteral("journal"));
        const QByteArray kept(600, 'j');
        QVERIFY(Write(target, kept));
        {
            auto db = SqliteDb::Open(path, SqliteDb::OpenMode::ReadWriteCreate);
            QVERIFY(db.ok());
            // The log and the shared memory are the files of a database in write-ahead mode.
            if (suffix != u"-journal") QVERIFY(db.value().Exec(QStringLiteral("PRAGMA journal_mode=WAL")).ok());
            QVERIFY(db.value().Exec(QStringLiteral("CREATE TABLE t (x); INSERT INTO t VALUES (1)")).ok());
        }
        const auto putInPlace = [&] {
            if (kind == u"fifo") QVERIFY(gaontest::MakeFifo(side));
            if (kind == u"link") QVERIFY(QFile::link(target, side));
            if (kind == u"folder") QVERIFY(QDir().mkpath(side));
        };
        const SqliteDb::OpenMode mode = readOnly ? SqliteDb::OpenMode::ReadOnly : SqliteDb::OpenMode::ReadWrite;

        gaontest::HangGuard guard(kHangLimitMs, "opening a database beside a pipe");
        if (!afterOpening) {
            putInPlace();
            const Result<SqliteDb> db = SqliteDb::Open(path, mode);
            QVERIFY(!db.ok());
            QCOMPARE(db.error(), (ReadError{ReadFault::NotRegularFile, side, 0, {}}.Describe()));
        } else {
            Result<SqliteDb> db = SqliteDb::Open(path, mode);
            QVERIFY2(db.ok(), qPrintable(db.error()));
            putInPlace();
            auto read = db.value().Prepare(QStringLiteral("SELECT count(*) FROM t"));
            const bool failed = !read.ok() || read.value().Next() == SqliteStatement::Step::Error;
            QVERIFY(failed);
            if (!readOnly) QVERIFY(!db.value().Exec(QStringLiteral("INSERT INTO t VALUES (2)")).ok());
        }
        QCOMPARE(gaontest::ReadBytes(target), kept);
    }

    // The quick write replaces the file whole and keeps a folder in its way as it is.
    void aQuickWriteReplacesTheFileWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("temp2.htm"));
        QVERIFY(Write(path, QByteArray(20000, 'o')));
        QVERIFY(TextFile::WriteBytesQuickly(path, "new").ok());
        QCOMPARE(gaontest::ReadBytes(path), QByteArray("new"));
        QVERIFY(QFileInfo(path).permissions() & QFileDevice::ReadOther);
        const QString folder = dir.filePath(QStringLiteral("temp3.htm"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!TextFile::WriteBytesQuickly(folder, "new").ok());
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("temp2.htm")});
    }
};

QTEST_MAIN(TestFileRules)
#include "tst_file_rules.moc"
