// The last step of the start-up, the current person written to the user file: a new, empty
// person database is announced once, and a failure names what actually failed and keeps the
// old user file.
#include "frame/current_person.h"
#include "frame/reading_state.h"
#include "persons/person_database.h"
#include "persons/user_file.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/sqlite_db.h"
#include "shell/frm_main.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace persons = gaon::persons;
using gaon::shell::frm_main;

namespace {

const QString kNoticeTitle = QStringLiteral("사용자정보 안내");
const QString kFileError = QStringLiteral("[경고] 사용자 파일 에러");

}  // namespace

class TestStartUpUserFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gaon::frame::SetCurrentPersonExport(&persons::ExportCurrentUserWithMessages); }
    void init() {
        gaon::Forms::ResetForTests();
        gaon::frame::Mod운세변수::ResetForTests();
        folder = std::make_unique<gaontest::SampleFolder>();
        QVERIFY(folder->ok());
        seams.clear();
    }
    void cleanup() {
        gaon::Forms::ResetForTests();
        folder.reset();
    }

    void aNewEmptyDatabaseIsAnnouncedOnce_data() {
        QTest::addColumn<QString>("database");
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("without its table") << "no table";
    }
    void aNewEmptyDatabaseIsAnnouncedOnce() {
        QFETCH(QString, database);
        const QString db = persons::PersonDatabasePath();
        QVERIFY(QFile::remove(db));
        if (database == u"empty") QVERIFY(QFile(db).open(QIODevice::WriteOnly));
        if (database == u"no table") {
            auto raw = gaon::SqliteDb::Open(db, gaon::SqliteDb::OpenMode::ReadWriteCreate);
            QVERIFY(raw.value().Exec(QStringLiteral("CREATE TABLE 다른표 (x TEXT)")).ok());
        }
        QVERIFY(!gaontest::ReadBytes(persons::UserFilePath()).isEmpty());
        QVERIFY(gaon::Forms::Show<frm_main>());
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, kNoticeTitle);
        QCOMPARE(seams.messages[0].icon, gaon::MsgIcon::None);
        QCOMPARE(gaontest::ReadBytes(persons::UserFilePath()), QByteArray());  // the order of things stays

        // The next start finds the database it made and says nothing.
        gaon::Forms::ResetForTests();
        seams.clear();
        QVERIFY(gaon::Forms::Show<frm_main>());
        QVERIFY(seams.messages.isEmpty());
    }

    void aFailureNamesWhatFailed_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("says");
        QTest::newRow("user file cannot be written") << "folder" << kFileError << "저장하지 못해";
        QTest::newRow("name outside the code page") << "name" << kFileError << "별😀";
        QTest::newRow("database cannot be read") << "database" << "[경고] 사용자정보 에러" << "읽을 수 없어";
        QTest::newRow("database is a named pipe") << "pipe"
                                                  << "[경고] 사용자정보 에러"
                                                  << "일반 파일이 아니어서";
        // The files the database library opens beside it: a pipe there would hold the start-up.
        for (const char* side : {"-journal", "-wal", "-shm"})
            QTest::addRow("named pipe at the database's %s", side)
                << QStringLiteral("pipe%1").arg(QLatin1String(side)) << "[경고] 사용자정보 에러"
                << QStringLiteral("운세사용자.mdb%1").arg(QLatin1String(side));
        QTest::newRow("person table is an endless view") << "view" << "[경고] 사용자정보 에러" << "표가 아니어서";
    }
    void aFailureNamesWhatFailed() {
        QFETCH(QString, fault);
        QFETCH(QString, title);
        QFETCH(QString, says);
        const QString userFile = persons::UserFilePath();
        const QByteArray before = gaontest::ReadBytes(userFile);
        if (fault == u"folder") {
            QVERIFY(QFile::remove(userFile));
            QVERIFY(QDir().mkpath(userFile));
        }
        if (fault == u"name") {
            auto db = persons::PersonDatabase::Open();
            persons::PersonRecord odd = db.value().AllPersons().value().first();
            odd.이름 = QStringLiteral("별😀");
            QVERIFY(db.value().Insert(odd).ok());
            QVERIFY(db.value().MarkCurrent(odd.이름).value());
        }
        if (fault == u"database") {
            QVERIFY(QFile::remove(persons::PersonDatabasePath()));
            QVERIFY(QDir().mkpath(persons::PersonDatabasePath()));
        }
        if (fault.startsWith(u"pipe")) QVERIFY(gaontest::MakeFifo(persons::PersonDatabasePath() + fault.mid(4)));
        if (fault == u"view") {
            QVERIFY(QFile::remove(persons::PersonDatabasePath()));
            auto raw = gaon::SqliteDb::Open(persons::PersonDatabasePath(), gaon::SqliteDb::OpenMode::ReadWriteCreate);
            QVERIFY(raw.value()
                        .Exec(QStringLiteral("CREATE VIEW table_사용자정보 AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                             "SELECT i + 1 FROM n) SELECT '' AS Id, i AS 이름, '' AS 성별, '' AS 생년월일, "
                                             "'' AS 양음력, '' AS 평윤달, '' AS 출생시, '' AS 혈액형 FROM n"))
                        .ok());
        }
        frm_main* main = nullptr;
        {
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "opening the person database beside a pipe or as an endless view");
            main = gaon::Forms::Show<frm_main>();
        }
        QVERIFY(main && main->isVisible());
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, title);
        QCOMPARE(seams.messages[0].icon, gaon::MsgIcon::Critical);
        QVERIFY2(seams.messages[0].prompt.contains(says), qPrintable(seams.messages[0].prompt));
        if (fault != u"folder") QCOMPARE(gaontest::ReadBytes(userFile), before);
    }

    // The user file a link to a file outside the program folder: the start-up does not write
    // through it, the file it points to stays as it was, and the start-up says that it could
    // not write the user file.
    void aLinkAtTheUserFileIsNotWrittenThrough() {
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("elsewhere.txt"));
        const QByteArray kept = "a file outside the program folder";
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kept) == kept.size());
        }
        const QString userFile = persons::UserFilePath();
        QVERIFY(QFile::remove(userFile) && QFile::link(target, userFile));
        QVERIFY(gaon::Forms::Show<frm_main>());
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, kFileError);
        QVERIFY2(seams.messages[0].prompt.startsWith(QStringLiteral("사용자 파일(user.txt)을 저장하지 못해")),
                 qPrintable(seams.messages[0].prompt));
        QVERIFY(seams.messages[0].prompt.contains(QStringLiteral("심볼릭 링크")));
        QCOMPARE(gaontest::ReadBytes(target), kept);
        QVERIFY(QFileInfo(userFile).isSymLink());
    }

    // The folder of working files a link to a folder outside the program folder: the start-up
    // writes nothing there, neither the user file nor the person database, and says that the
    // person database could not be opened.
    void aLinkedDataFolderIsNotWrittenInto() {
        QTemporaryDir outside;
        const QString working = QFileInfo(persons::UserFilePath()).absolutePath();
        const QString elsewhere = outside.filePath(QStringLiteral("운세화일"));
        QVERIFY(QDir().rename(working, elsewhere) && QFile::link(elsewhere, working));
        QVERIFY(QFile::remove(elsewhere + QStringLiteral("/user.txt")));
        const QByteArray database = gaontest::ReadBytes(elsewhere + QStringLiteral("/운세사용자.mdb"));
        const QStringList before = QDir(elsewhere).entryList(QDir::Files | QDir::Hidden);

        QVERIFY(gaon::Forms::Show<frm_main>());
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, QStringLiteral("[경고] 사용자정보 에러"));
        QVERIFY2(seams.messages[0].prompt.contains(QStringLiteral("프로그램 폴더 밖")), qPrintable(seams.messages[0].prompt));
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), before);
        QCOMPARE(gaontest::ReadBytes(elsewhere + QStringLiteral("/운세사용자.mdb")), database);
    }

    // A full disk at the start: the user file keeps the last current person and the start-up
    // says that it could not write it. A small tmpfs where the machine allows mounting one;
    // the write seam everywhere, with no room or with room for part of the file.
    void aFullDiskKeepsTheUserFileAndSaysSo_data() {
        QTest::addColumn<qint64>("room");  // -1: a filled tmpfs
        QTest::newRow("filled tmpfs") << qint64(-1);
        QTest::newRow("no room") << qint64(0);
        QTest::newRow("room for part of the file") << qint64(20);
    }
    void aFullDiskKeepsTheUserFileAndSaysSo() {
        QFETCH(qint64, room);
        const QString userFile = persons::UserFilePath();
        const QByteArray before = gaontest::ReadBytes(userFile);
        QVERIFY(!before.isEmpty());
        std::optional<gaontest::SmallDisk> disk;
        std::optional<gaontest::DiskRoom> seam;
        if (room < 0) {
            disk.emplace(QFileInfo(userFile).path());
            if (!disk->ok()) QSKIP("this machine does not allow mounting a small tmpfs");
            disk->Fill();
        } else {
            seam.emplace(room, QFileInfo(userFile).path());
        }
        QVERIFY(gaon::Forms::Show<frm_main>());
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, kFileError);
        QCOMPARE(gaontest::ReadBytes(userFile), before);
    }

private:
    std::unique_ptr<gaontest::SampleFolder> folder;
    gaontest::Seams seams;
};

QTEST_MAIN(TestStartUpUserFile)
#include "tst_start_up_user_file.moc"
