// The person database with a handful of persons, one of them the current person, and the
// user file that names that person. Both are written only when missing: the program changes
// them, and a rebuild must never undo what a user registered.
#include "sample_data.h"

#include "persons/person_database.h"
#include "persons/person_schema.h"
#include "platform/sqlite_db.h"

#include <QFile>
#include <QTextStream>

namespace {

// The seven text fields stand in the order in which WriteDatabase binds them to the insert, so a
// change of order here has to be matched there. The pointers refer to string literals, so a row
// owns nothing.
struct SamplePerson {
    const char16_t* name;
    const char16_t* sex;
    // Eight digits, year then month then day. WritePersons cuts them by position, so the length
    // must not vary.
    const char16_t* born;
    const char16_t* calendar;
    const char16_t* monthKind;
    const char16_t* hour;
    const char16_t* bloodType;
    // Chooses the person for the user file only. The database marks its current person by name in
    // the UPDATE of WriteDatabase, so moving this flag means changing that name too.
    bool current;
};

const SamplePerson kPersons[] = {
    {u"김하늘", u"여자", u"19900315", u"양력", u"평달", u"05시:31분-07시:30분 묘시", u"A 형", true},
    {u"이준호", u"남자", u"19850722", u"음력", u"평달", u"09시:31분-11시:30분 사시", u"O 형", false},
    {u"박서연", u"여자", u"19700727", u"음력", u"평달", u"09시:31분-11시:30분 사시", u"AB 형", false},
    {u"최민수", u"남자", u"19680712", u"음력", u"윤달", u"11시:31분-13시:30분 오시", u"B 형", false},
    {u"정유진", u"여자", u"20010101", u"양력", u"평달", u"생시모름 (unknown)", u"AB 형", false},
};

QString S(const char16_t* text) { return QString::fromUtf16(text); }

// On the first failing step it returns false with the reason in why and leaves the partial file
// behind; removing it is the caller's job.
bool WriteDatabase(const QString& path, QString& why) {
    auto db =
        gaon::SqliteDb::Open(path, gaon::SqliteDb::OpenMode::ReadWriteCreate, gaon::persons::kMaxPersonDatabaseBytes);
    if (!db) {
        why = db.error();
        return false;
    }
    auto& d = db.value();
    if (auto s = d.Exec(gaon::persons::schema::kCreateTable); !s) {
        why = s.error();
        return false;
    }
    for (const SamplePerson& p : kPersons) {
        // Prepared anew for each person, so no bound values carry over from the row before.
        auto insert = d.Prepare(gaon::persons::schema::kInsert);
        if (!insert) {
            why = insert.error();
            return false;
        }
        if (auto s = insert.value().Bind({S(p.name), S(p.sex), S(p.born), S(p.calendar), S(p.monthKind), S(p.hour),
                                          S(p.bloodType)});
            !s) {
            why = s.error();
            return false;
        }
        if (auto s = insert.value().Run(); !s) {
            why = s.error();
            return false;
        }
    }
    // None of the bound values is an Id, so the current person is marked afterwards, found by the
    // name in kPersons.
    if (auto s = d.Exec(QStringLiteral("UPDATE table_사용자정보 SET Id = '현재사용자' WHERE 이름 = '김하늘'")); !s) {
        why = s.error();
        return false;
    }
    return true;
}

}  // namespace

SAMPLE_DATA_WRITER(20, WritePersons) {
    const QString database = QStringLiteral("데이타/운세화일/운세사용자.mdb");
    if (!data.Exists(database)) {
        // Built beside the final name and renamed, so an interrupted build leaves no half database.
        const QString target = data.Path(database);
        const QString building = target + QStringLiteral(".building");
        // Opening for create would otherwise pick up whatever a broken-off run left under this
        // name.
        QFile::remove(building);
        QString why;
        // The rename is tried only after WriteDatabase has succeeded and its local handle is gone.
        // When either step fails the final name stays absent, so the next run tries again.
        if (!WriteDatabase(building, why) || !QFile::rename(building, target)) {
            QFile::remove(building);
            QTextStream(stderr) << "sample data: cannot write " << target << ": " << why << '\n';
        }
    }
    const QString userFile = QStringLiteral("데이타/운세화일/user.txt");
    // Checked apart from the database: if only one of the two is missing, the other is left as it
    // is.
    if (!data.Exists(userFile)) {
        for (const SamplePerson& p : kPersons) {
            if (!p.current) continue;
            const QString born = S(p.born);
            // The lines are told apart only by their position. For the born value 19900315 the
            // second to fourth lines are 1990, 03 and 15, with leading zeros kept.
            data.Text(userFile, {S(p.name), born.mid(0, 4), born.mid(4, 2), born.mid(6, 2), S(p.hour), S(p.sex),
                                 S(p.calendar), S(p.monthKind), QStringLiteral("2024"), QStringLiteral("1"),
                                 QStringLiteral("2")});
        }
    }
}
