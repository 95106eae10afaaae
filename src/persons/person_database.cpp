/*
 * Opens the SQLite file of persons, checks its table before a row is read, and runs the reads and
 * writes on it. Query serves the reads and Run the writes; both prepare a statement, bind the
 * values in order and hand back the first error. InsertIfNew and MarkCurrent put these same calls
 * between BEGIN IMMEDIATE and COMMIT on the one connection, so neither may be called inside an
 * open transaction, which SQLite does not nest. Methods that report on changed rows read the
 * connection's change count straight after their statement.
 */
#include "person_database.h"

#include "person_schema.h"
#include "user_file.h"

#include <QLocale>

#include <optional>

namespace gaon::persons {
namespace {

// Query reads these columns by position, 0 to 7, so a change of their order or number has to be
// made there too. The text ends without a condition, and callers append theirs with a leading
// space.
const QString kSelectAll = QStringLiteral(
    "SELECT Id, 이름, 성별, 생년월일, 양음력, 평윤달, 출생시, 혈액형 FROM table_사용자정보");

// The order must match the SET list of UpdateFirstByName; two swapped fields would land in each
// other's columns without an error. Id is left out, so an edit keeps the mark of the row.
QStringList FieldsBesideId(const PersonRecord& p) {
    return {p.이름, p.성별, p.생년월일, p.양음력, p.평윤달, p.출생시, p.혈액형};
}

// Why the fields may not be written, if so.
std::optional<QString> TooLongToWrite(const QStringList& fields) {
    // The limit counts UTF-8 bytes, not characters: ten Hangul syllables count as 30. A field
    // exactly at the limit passes.
    for (const QString& field : fields)
        if (field.toUtf8().size() > kMaxUserFileLineBytes)
            return QStringLiteral("table_사용자정보에 쓸 값이 너무 깁니다. (한 칸에 %1 바이트까지 씁니다)")
                .arg(kMaxUserFileLineBytes);
    return std::nullopt;
}

}  // namespace

gaon::Result<PersonDatabase> PersonDatabase::Open() { return Open(PersonDatabasePath()); }

gaon::Result<PersonDatabase> PersonDatabase::Open(const QString& path) {
    auto db = gaon::SqliteDb::Open(path, gaon::SqliteDb::OpenMode::ReadWriteCreate, kMaxPersonDatabaseBytes);
    if (!db) return gaon::Fail(db.error());
    // Declared outside the block because the result needs it at the end, while the block ends the
    // life of the lookup statement before the table is created.
    bool madeNew = false;
    {
        // Names of the schema compare without letter case, as the library compares them.
        auto found = db.value().Prepare(
            QStringLiteral("SELECT type FROM sqlite_master WHERE name = 'table_사용자정보' COLLATE NOCASE"));
        if (!found) return gaon::Fail(QStringLiteral("%1: %2").arg(path, found.error()));
        const gaon::SqliteStatement::Step step = found.value().Next();
        if (step == gaon::SqliteStatement::Step::Error)
            return gaon::Fail(QStringLiteral("%1: %2").arg(path, found.value().error()));
        // Has to be settled before the create statement runs, since afterwards the table is there
        // in either case.
        madeNew = step == gaon::SqliteStatement::Step::Done;
        // A view under the table's name may recurse for ever, and sorting it by rowid fills
        // the disk with temporary rows before the first one comes back.
        if (!madeNew && found.value().Text(0) != u"table")
            return gaon::Fail(QStringLiteral("%1: table_사용자정보가 표가 아니어서 읽지 않습니다. (%2)")
                                  .arg(path, found.value().Text(0)));
    }
    // Runs on every open, also when the table was found, so the statement has to accept an
    // existing table.
    if (const gaon::Status created = db.value().Exec(schema::kCreateTable); !created)
        return gaon::Fail(QStringLiteral("%1: %2").arg(path, created.error()));
    if (const gaon::Status plain = db.value().CheckTableComputesNothing(QStringLiteral("table_사용자정보")); !plain)
        return gaon::Fail(QStringLiteral("%1: %2").arg(path, plain.error()));
    return PersonDatabase(std::move(db).value(), madeNew);
}

// Gives the whole result or an error: a failure part of the way drops the rows already read, so a
// caller never takes a cut list for a full one.
gaon::Result<QList<PersonRecord>> PersonDatabase::Query(const QString& sql, const QStringList& values) {
    auto statement = db_.Prepare(sql);
    if (!statement) return gaon::Fail(statement.error());
    if (const gaon::Status bound = statement.value().Bind(values); !bound) return gaon::Fail(bound.error());
    QList<PersonRecord> rows;
    for (;;) {
        switch (statement.value().Next()) {
        case gaon::SqliteStatement::Step::Row: {
            // Tested when a further row has arrived, so a table of exactly 100000 rows is still
            // read and the 100001st row fails.
            if (rows.size() == kMaxPersonRows)
                return gaon::Fail(
                    QStringLiteral("table_사용자정보의 줄이 너무 많습니다. (%1줄까지 읽습니다)").arg(kMaxPersonRows));
            const auto& s = statement.value();
            // Covers the eight columns of kSelectAll before the row joins the list. The message
            // counts rows from 1: with four rows read, it names the fifth.
            for (int column = 0; column < 8; ++column)
                if (s.TextBytes(column) > kMaxUserFileLineBytes)
                    return gaon::Fail(QStringLiteral("table_사용자정보의 %1번째 줄에 너무 긴 값이 있습니다. "
                                                     "(한 칸에 %2 바이트까지 읽습니다)")
                                          .arg(rows.size() + 1)
                                          .arg(kMaxUserFileLineBytes));
            rows.append({s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4), s.Text(5), s.Text(6), s.Text(7)});
            // Continues the for loop, not the switch, to step to the next row.
            continue;
        }
        case gaon::SqliteStatement::Step::Done:
            return rows;
        case gaon::SqliteStatement::Step::Error:
            return gaon::Fail(statement.value().error());
        }
    }
}

gaon::Status PersonDatabase::Run(const QString& sql, const QStringList& values) {
    auto statement = db_.Prepare(sql);
    if (!statement) return gaon::Fail(statement.error());
    if (const gaon::Status bound = statement.value().Bind(values); !bound) return bound;
    return statement.value().Run();
}

gaon::Result<QList<PersonRecord>> PersonDatabase::AllPersons() {
    return Query(kSelectAll + QStringLiteral(" ORDER BY rowid"), {});
}

// Rowid order makes the first row here the same one that the LIMIT 1 lookups in UpdateFirstByName
// and MarkCurrent pick. A row whose name is NULL matches no text.
gaon::Result<QList<PersonRecord>> PersonDatabase::PersonsByName(const QString& name) {
    return Query(kSelectAll + QStringLiteral(" WHERE 이름 = ? ORDER BY rowid"), {name});
}

gaon::Status PersonDatabase::Insert(const PersonRecord& person) {
    if (const auto refused = TooLongToWrite(FieldsBesideId(person))) return gaon::Fail(*refused);
    // The count and the add are one statement, so no other program's add comes between them;
    // a full registry adds nothing, and nothing is written.
    const gaon::Status done = Run(schema::kInsertInto + QStringLiteral("SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7 WHERE "
                                                                       "(SELECT count(*) FROM table_사용자정보) < %1")
                                                            .arg(kMaxPersonRows),
                                  FieldsBesideId(person));
    if (!done) return done;
    // The statement succeeds even when its count condition is false, so zero changes is the only
    // sign of a full table. At 99999 rows the add goes through; at 100000 it does not.
    if (db_.changes() == 0)
        return gaon::Fail(QStringLiteral("등록자 리스트가 가득 찼습니다. (%1명까지 등록합니다) "
                                         "새로 등록하려면 먼저 등록된 사람을 삭제해 주세요.")
                              .arg(QLocale(QLocale::Korean, QLocale::SouthKorea).toString(kMaxPersonRows)));
    return {};
}

gaon::Result<bool> PersonDatabase::InsertIfNew(const PersonRecord& person) {
    // IMMEDIATE takes the write lock before the look, so no other program can add the name
    // between the look and the add; the busy timeout lets the second one wait its turn.
    if (const gaon::Status begun = db_.Exec(QStringLiteral("BEGIN IMMEDIATE")); !begun)
        return gaon::Fail(begun.error());
    // The outcome of ROLLBACK is ignored so that the caller gets the error that came first.
    // Leaving the transaction open would make the next BEGIN on this connection fail.
    auto rollBack = [this](const QString& why) -> gaon::Result<bool> {
        (void)db_.Exec(QStringLiteral("ROLLBACK"));
        return gaon::Fail(why);
    };
    auto rows = PersonsByName(person.이름);
    if (!rows) return rollBack(rows.error());
    if (!rows->isEmpty()) {
        (void)db_.Exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    if (const gaon::Status inserted = Insert(person); !inserted) return rollBack(inserted.error());
    // A COMMIT that fails, for instance on a busy database, can leave the transaction open, so it
    // is rolled back as well.
    if (const gaon::Status committed = db_.Exec(QStringLiteral("COMMIT")); !committed)
        return rollBack(committed.error());
    return true;
}

gaon::Result<bool> PersonDatabase::UpdateFirstByName(const QString& name, const PersonRecord& person) {
    if (const auto refused = TooLongToWrite(FieldsBesideId(person))) return gaon::Fail(*refused);
    // The seven new values are bound first and the old name last: renaming A to B binds B to the
    // first mark and A to the eighth. With several rows of that name, the subquery confines the
    // edit to the lowest rowid.
    const gaon::Status done = Run(QStringLiteral("UPDATE table_사용자정보 SET 이름 = ?, 성별 = ?, 생년월일 = ?, "
                                                 "양음력 = ?, 평윤달 = ?, 출생시 = ?, 혈액형 = ? WHERE rowid = "
                                                 "(SELECT rowid FROM table_사용자정보 WHERE 이름 = ? ORDER BY rowid LIMIT 1)"),
                                  FieldsBesideId(person) << name);
    if (!done) return gaon::Fail(done.error());
    // SQLite counts matched rows even if their values stay the same, so saving an unaltered person
    // still gives true.
    return db_.changes() > 0;
}

gaon::Result<int> PersonDatabase::DeleteByName(const QString& name) {
    const gaon::Status done = Run(QStringLiteral("DELETE FROM table_사용자정보 WHERE 이름 = ?"), {name});
    if (!done) return gaon::Fail(done.error());
    // Zero is returned as a plain value, not as a failure, when nobody has the name.
    return db_.changes();
}

gaon::Result<bool> PersonDatabase::MarkCurrent(const QString& name, const std::function<gaon::Status()>& alongside) {
    if (const gaon::Status begun = db_.Exec(QStringLiteral("BEGIN IMMEDIATE")); !begun) return gaon::Fail(begun.error());
    auto rollBack = [this](const QString& why) -> gaon::Result<bool> {
        (void)db_.Exec(QStringLiteral("ROLLBACK"));
        return gaon::Fail(why);
    };
    auto rows = PersonsByName(name);
    if (!rows) return rollBack(rows.error());
    if (rows->isEmpty()) {
        (void)db_.Exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    // Only the first row of the name is looked at. If it has the mark, both updates are skipped,
    // but the alongside step below still runs.
    if (!rows->first().IsCurrent()) {
        const gaon::Status marked = Run(
            QStringLiteral("UPDATE table_사용자정보 SET Id = ? WHERE rowid = "
                           "(SELECT rowid FROM table_사용자정보 WHERE 이름 = ? ORDER BY rowid LIMIT 1)"),
            {CurrentUserMark, name});
        if (!marked) return rollBack(marked.error());
        // The NULL test is needed because NULL <> ? is not true in SQL, and a marked row without a
        // name would keep its mark. Example: with A marked and B chosen, B gets the mark above and
        // A loses it here.
        const gaon::Status cleared =
            Run(QStringLiteral("UPDATE table_사용자정보 SET Id = '' WHERE Id = ? AND (이름 IS NULL OR 이름 <> ?)"),
                {CurrentUserMark, name});
        if (!cleared) return rollBack(cleared.error());
    }
    // Runs while the write lock is held, so other programs wait to write until it returns.
    if (alongside)
        if (const gaon::Status done = alongside(); !done) return rollBack(done.error());
    if (const gaon::Status committed = db_.Exec(QStringLiteral("COMMIT")); !committed)
        return rollBack(committed.error());
    return true;
}

}  // namespace gaon::persons
