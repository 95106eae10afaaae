// The person database: created when missing, the statements in table order with bound
// values, the move of the current person's mark in one transaction, and failures reported.
#include "persons/person_database.h"
#include "persons/person_record.h"

#include "person_fixture.h"

#include "platform/paths.h"
#include "platform/sqlite_db.h"
#include "test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <latch>
#include <optional>
#include <thread>

using namespace gaon::persons;

namespace {

PersonRecord Person(const QString& name, const QString& born = QStringLiteral("19700727"),
                    const QString& sex = QStringLiteral("남자")) {
    return {QString(), name, sex, born, QStringLiteral("음력"), QStringLiteral("평달"), BirthHourList()[5],
            QStringLiteral("AB 형")};
}

QStringList Names(const QList<PersonRecord>& rows) {
    QStringList names;
    for (const auto& r : rows) names << r.이름;
    return names;
}

QStringList Marks(const QList<PersonRecord>& rows) {
    QStringList marks;
    for (const auto& r : rows) marks << r.Id;
    return marks;
}

// Runs statements on the database file beside the program's own connection.
void Sql(const QString& path, const QString& sql) {
    auto db = gaon::SqliteDb::Open(path, gaon::SqliteDb::OpenMode::ReadWriteCreate);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const gaon::Status done = db.value().Exec(sql);
    QVERIFY2(done.ok(), qPrintable(done.error()));
}

}  // namespace

class TestPersonDatabase : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    PersonDatabase OpenFresh() {
        QFile::remove(PersonDatabasePath());
        auto db = PersonDatabase::Open();
        if (!db) qFatal("%s", qPrintable(db.error()));
        return std::move(db).value();
    }

private slots:
    void init() {
        gaon::SetProgramFolder(dir_.path());
        QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("데이타/운세화일"))));
    }

    void createdWhenMissingAndKeptWhenPresent() {
        QFile::remove(PersonDatabasePath());
        {
            auto db = PersonDatabase::Open();
            QVERIFY2(db.ok(), qPrintable(db.error()));
            QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("데이타/운세화일/운세사용자.mdb"))));
            QVERIFY(db.value().madeNew());
            QCOMPARE(db.value().AllPersons().value().size(), 0);
            QVERIFY(db.value().Insert(Person(QStringLiteral("홍길동"))).ok());
        }
        auto again = PersonDatabase::Open();
        QVERIFY(again.ok());
        QVERIFY(!again.value().madeNew());
        const auto rows = again.value().AllPersons().value();
        QCOMPARE(Names(rows), QStringList{QStringLiteral("홍길동")});
        QCOMPARE(rows[0].Id, QString());  // a new row does not carry the mark
        QCOMPARE(rows[0], Person(QStringLiteral("홍길동")));
    }

    void statementsKeepTableOrderAndBindValues() {
        PersonDatabase db = OpenFresh();
        // Quotes, blanks and statement text arrive intact, as values and never as SQL.
        const QStringList names{QStringLiteral("하늘"), QStringLiteral("O'Brien"), QStringLiteral("홍 \"길동\""),
                                QStringLiteral("x'); DROP TABLE table_사용자정보; --"), QStringLiteral("가나")};
        for (const QString& n : names) QVERIFY(db.Insert(Person(n)).ok());
        QCOMPARE(Names(db.AllPersons().value()), names);  // insertion order, not sorted
        for (const QString& n : names) QCOMPARE(Names(db.PersonsByName(n).value()), QStringList{n});
        // Names compare as whole texts.
        QCOMPARE(db.PersonsByName(QStringLiteral("홍")).value().size(), 0);
        QCOMPARE(db.PersonsByName(QStringLiteral("하늘 ")).value().size(), 0);
    }

    void updateRewritesTheFirstRowOfTheName() {
        PersonDatabase db = OpenFresh();
        QVERIFY(db.Insert(Person(QStringLiteral("둘"), QStringLiteral("19800101"))).ok());
        QVERIFY(db.Insert(Person(QStringLiteral("하나"))).ok());
        QVERIFY(db.Insert(Person(QStringLiteral("둘"), QStringLiteral("19900101"))).ok());
        Sql(PersonDatabasePath(), QStringLiteral("UPDATE table_사용자정보 SET Id = '현재사용자' WHERE 이름 = '하나'"));

        PersonRecord changed = Person(QStringLiteral("셋"), QStringLiteral("20000229"), QStringLiteral("여자"));
        changed.혈액형 = QStringLiteral("O 형");
        QCOMPARE(db.UpdateFirstByName(QStringLiteral("둘"), changed).value(), true);
        auto rows = db.AllPersons().value();
        QCOMPARE(Names(rows), (QStringList{QStringLiteral("셋"), QStringLiteral("하나"), QStringLiteral("둘")}));
        QCOMPARE(rows[0], changed);
        QCOMPARE(rows[2].생년월일, QStringLiteral("19900101"));

        // The mark is not a field an edit writes.
        QCOMPARE(db.UpdateFirstByName(QStringLiteral("하나"), Person(QStringLiteral("하나"), QStringLiteral("19700101"))).value(), true);
        QCOMPARE(db.PersonsByName(QStringLiteral("하나")).value()[0].Id, CurrentUserMark);

        const auto before = db.AllPersons().value();
        QCOMPARE(db.UpdateFirstByName(QStringLiteral("없음"), changed).value(), false);
        QCOMPARE(db.AllPersons().value(), before);
    }

    void deleteRemovesEveryRowOfTheName() {
        PersonDatabase db = OpenFresh();
        for (const char* n : {"갑", "을", "갑", "병"}) QVERIFY(db.Insert(Person(QString::fromUtf8(n))).ok());
        QCOMPARE(db.DeleteByName(QStringLiteral("갑")).value(), 2);
        QCOMPARE(Names(db.AllPersons().value()), (QStringList{QStringLiteral("을"), QStringLiteral("병")}));
        QCOMPARE(db.DeleteByName(QStringLiteral("없음")).value(), 0);
    }

    void markMovesInOneStep_data() {
        QTest::addColumn<QStringList>("marksBefore");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("marksAfter");
        const QString M = CurrentUserMark;
        QTest::newRow("mark moves") << QStringList{M, "", ""} << "을" << true << QStringList{"", M, ""};
        QTest::newRow("first mark in the table") << QStringList{"", "", ""} << "병" << true << QStringList{"", "", M};
        QTest::newRow("stray marks cleared") << QStringList{M, "", M} << "을" << true << QStringList{"", M, ""};
        QTest::newRow("already current: unchanged") << QStringList{M, "", M} << "갑" << true << QStringList{M, "", M};
        QTest::newRow("name not found: unchanged") << QStringList{M, "", ""} << "정" << false << QStringList{M, "", ""};
    }
    void markMovesInOneStep() {
        QFETCH(QStringList, marksBefore);
        QFETCH(QString, chosen);
        QFETCH(bool, found);
        QFETCH(QStringList, marksAfter);
        PersonDatabase db = OpenFresh();
        const QStringList names{QStringLiteral("갑"), QStringLiteral("을"), QStringLiteral("병")};
        for (const QString& n : names) QVERIFY(db.Insert(Person(n)).ok());
        for (int i = 0; i < names.size(); ++i)
            if (!marksBefore[i].isEmpty())
                Sql(PersonDatabasePath(),
                    QStringLiteral("UPDATE table_사용자정보 SET Id = '현재사용자' WHERE 이름 = '%1'").arg(names[i]));
        const auto result = db.MarkCurrent(chosen);
        QVERIFY2(result.ok(), qPrintable(result.error()));
        QCOMPARE(result.value(), found);
        QCOMPARE(Marks(db.AllPersons().value()), marksAfter);
    }

    void failedClearingLeavesTheMarkWhereItWas() {
        PersonDatabase db = OpenFresh();
        for (const char* n : {"갑", "을"}) QVERIFY(db.Insert(Person(QString::fromUtf8(n))).ok());
        Sql(PersonDatabasePath(), QStringLiteral("UPDATE table_사용자정보 SET Id = '현재사용자' WHERE 이름 = '갑'"));
        Sql(PersonDatabasePath(), QStringLiteral("CREATE TRIGGER keep_mark BEFORE UPDATE OF Id ON table_사용자정보 "
                                                 "WHEN NEW.Id = '' BEGIN SELECT RAISE(ABORT, 'mark is locked'); END"));
        const auto result = db.MarkCurrent(QStringLiteral("을"));
        QVERIFY(!result.ok());
        QVERIFY(result.error().contains(QStringLiteral("mark is locked")));
        QCOMPARE(Marks(db.AllPersons().value()), (QStringList{CurrentUserMark, QString()}));
        // The connection is usable again after the rollback.
        QVERIFY(db.Insert(Person(QStringLiteral("병"))).ok());
    }

    // What is written along with the mark decides: when it fails, the mark goes back.
    void aFailureAlongsideTheMarkLeavesItWhereItWas() {
        PersonDatabase db = OpenFresh();
        for (const char* n : {"갑", "을"}) QVERIFY(db.Insert(Person(QString::fromUtf8(n))).ok());
        QVERIFY(db.MarkCurrent(QStringLiteral("갑")).value());
        int calls = 0;
        const auto failed = db.MarkCurrent(QStringLiteral("을"), [&] {
            ++calls;
            return gaon::Status(gaon::Fail(QStringLiteral("disk full")));
        });
        QCOMPARE(calls, 1);
        QVERIFY(!failed.ok() && failed.error().contains(QStringLiteral("disk full")));
        QCOMPARE(Marks(db.AllPersons().value()), (QStringList{CurrentUserMark, QString()}));
        QVERIFY(db.MarkCurrent(QStringLiteral("을"), [] { return gaon::Status(); }).value());
        QCOMPARE(Marks(db.AllPersons().value()), (QStringList{QString(), CurrentUserMark}));
        // A name that is not there runs nothing alongside.
        QVERIFY(!db.MarkCurrent(QStringLiteral("없음"), [&] { ++calls; return gaon::Status(); }).value());
        QCOMPARE(calls, 1);
    }

    void refusedWritesReportTheDatabaseError() {
        PersonDatabase db = OpenFresh();
        QVERIFY(db.Insert(Person(QStringLiteral("갑"))).ok());
        RefuseWrites();
        const QString why = QStringLiteral("readonly");
        const gaon::Status inserted = db.Insert(Person(QStringLiteral("을")));
        QVERIFY(!inserted.ok() && inserted.error().contains(why));
        const auto updated = db.UpdateFirstByName(QStringLiteral("갑"), Person(QStringLiteral("병")));
        QVERIFY(!updated.ok() && updated.error().contains(why));
        const auto deleted = db.DeleteByName(QStringLiteral("갑"));
        QVERIFY(!deleted.ok() && deleted.error().contains(why));
        const auto marked = db.MarkCurrent(QStringLiteral("갑"));
        QVERIFY(!marked.ok() && marked.error().contains(why));
        QCOMPARE(db.AllPersons().value(), QList<PersonRecord>{Person(QStringLiteral("갑"))});
    }

    void brokenDatabasesReportErrors() {
        // A table without the fields the program reads.
        QFile::remove(PersonDatabasePath());
        Sql(PersonDatabasePath(), QStringLiteral("CREATE TABLE table_사용자정보 (Id TEXT, 이름 TEXT)"));
        auto db = PersonDatabase::Open();
        QVERIFY(db.ok());
        const auto all = db.value().AllPersons();
        QVERIFY(!all.ok());
        QVERIFY2(all.error().contains(QStringLiteral("성별")), qPrintable(all.error()));
        QVERIFY(!db.value().PersonsByName(QStringLiteral("갑")).ok());
        QVERIFY(!db.value().Insert(Person(QStringLiteral("갑"))).ok());

        // A file that is not a database.
        QFile::remove(PersonDatabasePath());
        QFile junk(PersonDatabasePath());
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        QVERIFY(!PersonDatabase::Open().ok());

        // A data folder that does not exist.
        gaon::SetProgramFolder(dir_.filePath(QStringLiteral("nowhere")));
        const auto missing = PersonDatabase::Open();
        QVERIFY(!missing.ok());
        QVERIFY(!missing.error().isEmpty());
    }

    // A table_사용자정보 that is not a table is refused at once: a view that recurses for ever
    // would never hand back its first row sorted by rowid, and would fill the disk meanwhile.
    void aPersonTableThatIsNoTableIsRefused_data() {
        QTest::addColumn<QString>("schema");
        const QString columns = QStringLiteral(
            "SELECT '' AS Id, i AS 이름, '' AS 성별, '' AS 생년월일, '' AS 양음력, '' AS 평윤달, '' AS 출생시, "
            "'' AS 혈액형 FROM n");
        QTest::newRow("endless recursive view")
            << "CREATE VIEW table_사용자정보 AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) " +
                   columns;
        QTest::newRow("view named in other letters")
            << "CREATE VIEW TABLE_사용자정보 AS WITH RECURSIVE n(i) AS (SELECT 1) " + columns;
    }
    void aPersonTableThatIsNoTableIsRefused() {
        QFETCH(QString, schema);
        QFile::remove(PersonDatabasePath());
        Sql(PersonDatabasePath(), schema);
        QElapsedTimer timer;
        timer.start();
        gaontest::HangGuard guard(5000, "reading an endless view as the person table");
        const auto db = PersonDatabase::Open();
        QVERIFY(!db.ok());
        QVERIFY2(db.error().contains(QStringLiteral("table_사용자정보가 표가 아니어서 읽지 않습니다. (view)")),
                 qPrintable(db.error()));
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    }

    // A registry is read within bounds: as many rows as any registry holds and far more are
    // read; one row past the cap refuses the read with the reason, never a list cut short.
    void moreRowsThanAnyRegistryAreRefused() {
        PersonDatabase db = OpenFresh();
        Sql(PersonDatabasePath(), QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                 "LIMIT %1) INSERT INTO table_사용자정보 (이름) SELECT 'p' || i FROM n")
                                      .arg(kMaxPersonRows));
        QCOMPARE(db.AllPersons().value().size(), kMaxPersonRows);
        QVERIFY(db.Insert(Person(QStringLiteral("하나 더"))).ok());
        const auto all = db.AllPersons();
        QVERIFY(!all.ok());
        QCOMPARE(all.error(),
                 QStringLiteral("table_사용자정보의 줄이 너무 많습니다. (%1줄까지 읽습니다)").arg(kMaxPersonRows));
    }

    // Two programs adding the same new name at the same moment, round after round: the look for
    // the name and the add are one write transaction, so each round leaves one row, and the
    // second program finds the name taken.
    void twoProgramsAddingOneNameLeaveOneRow() {
        (void)OpenFresh();
        constexpr int kRounds = 40;
        for (int round = 0; round < kRounds; ++round) {
            const PersonRecord person = Person(QStringLiteral("동시%1").arg(round));
            std::latch ready(2);
            std::array<std::optional<gaon::Result<bool>>, 2> added;
            const auto add = [&](int program) {
                auto db = PersonDatabase::Open();
                ready.arrive_and_wait();
                added[program] = db ? db.value().InsertIfNew(person) : gaon::Result<bool>(gaon::Fail(db.error()));
            };
            std::thread first(add, 0);
            std::thread second(add, 1);
            first.join();
            second.join();
            for (const auto& outcome : added) QVERIFY2(outcome->ok(), qPrintable(outcome->error()));
            QCOMPARE(int(added[0]->value()) + int(added[1]->value()), 1);
        }
        auto db = PersonDatabase::Open();
        QCOMPARE(db.value().AllPersons().value().size(), kRounds);
        QCOMPARE(db.value().InsertIfNew(Person(QStringLiteral("동시0"))).value(), false);
        QCOMPARE(db.value().PersonsByName(QStringLiteral("동시0")).value().size(), 1);
    }

    void fieldsWithoutValueReadAsEmptyText() {
        PersonDatabase db = OpenFresh();
        Sql(PersonDatabasePath(), QStringLiteral("INSERT INTO table_사용자정보 (Id, 이름) VALUES (NULL, '갑')"));
        const auto rows = db.AllPersons().value();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0], (PersonRecord{QString(), QStringLiteral("갑"), {}, {}, {}, {}, {}, {}}));
        QVERIFY(!rows[0].IsCurrent());
    }
};

QTEST_APPLESS_MAIN(TestPersonDatabase)
#include "tst_person_database.moc"
