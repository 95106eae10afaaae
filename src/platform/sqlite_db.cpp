#include "sqlite_db.h"

#include "file_read.h"
#include "text_file.h"

#include <QFile>
#include <QRegularExpression>

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <sys/stat.h>

namespace gaon {

using Clock = std::chrono::steady_clock;

// What one connection shares with its statements: the name it holds open in the file layer
// below, and when the statement running now has used up its budget.
struct SqliteWatch {
    explicit SqliteWatch(std::string fullName);
    ~SqliteWatch();
    SqliteWatch(const SqliteWatch&) = delete;
    SqliteWatch& operator=(const SqliteWatch&) = delete;

    // A statement starts at `now`, or goes on after having kept the library busy for `spent`.
    void Start(Clock::time_point now, Clock::duration spent = {}) {
        deadline = now + std::chrono::milliseconds(kStatementBudgetMs) - spent;
    }

    const std::string name;
    Clock::time_point deadline;
};

namespace {

// The files the library opens beside a database, by their suffix.
constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

// Far above what the program's own statements and tables need (a few hundred bytes of SQL,
// eight columns, eight parameters, no pattern, no attached database, no trigger of its own),
// far below the library's defaults, so that a schema from the data folder cannot make one
// step of a statement long: the longest value bounds the dearest function call.
constexpr std::pair<int, int> kLimits[] = {
    {SQLITE_LIMIT_LENGTH, kMaxSqliteValueBytes},
    {SQLITE_LIMIT_SQL_LENGTH, 10000},
    {SQLITE_LIMIT_COLUMN, 64},
    {SQLITE_LIMIT_EXPR_DEPTH, 32},
    {SQLITE_LIMIT_COMPOUND_SELECT, 8},
    {SQLITE_LIMIT_VDBE_OP, 10000},
    {SQLITE_LIMIT_FUNCTION_ARG, 8},
    {SQLITE_LIMIT_ATTACHED, 0},
    {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 100},
    {SQLITE_LIMIT_VARIABLE_NUMBER, 64},
    {SQLITE_LIMIT_TRIGGER_DEPTH, 8},
    {SQLITE_LIMIT_WORKER_THREADS, 0},
};

// The library looks at the clock through the handler only at the bottom of a loop, and then
// only when this many steps of its machine have passed: microseconds of work between looks.
constexpr int kStepsBetweenLooks = 100;

sqlite3_vfs* systemVfs = nullptr;

// The databases open at this moment, by the full name the system's file layer gives them
// (links resolved, as the library itself names them), with the number of connections to each.
// The file layer serves the whole process, so it is asked from every connection's thread.
struct OpenNames {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> count;
};

// Never destroyed: a connection may still close while the program ends.
OpenNames& TheOpenNames() {
    static OpenNames* const names = new OpenNames;
    return *names;
}

enum class Owner { Nobody, Database, Journal, Wal, SharedMemory };

// Whose file the library asks for: an open database's own, one of the files beside it, or
// none of them.
Owner OwnerOf(std::string_view name) {
    static constexpr std::pair<std::string_view, Owner> kBeside[] = {
        {"-journal", Owner::Journal}, {"-wal", Owner::Wal}, {"-shm", Owner::SharedMemory}};
    OpenNames& names = TheOpenNames();
    const std::lock_guard lock(names.mutex);
    if (names.count.contains(name)) return Owner::Database;
    for (const auto& [suffix, owner] : kBeside)
        if (name.ends_with(suffix) && names.count.contains(name.substr(0, name.size() - suffix.size())))
            return owner;
    return Owner::Nobody;
}

// Whether the library may open a file of that owner for what the flags say it is: a database
// as a database, its journal as a journal, its log as a log. A super-journal is never opened:
// the program writes no transaction across databases, so only a journal another program wrote
// names one, and the library would read that file as a list of journals and then remove it.
// Temporary files have no name and are not asked about.
bool OpensAs(Owner owner, int flags) {
    if (flags & SQLITE_OPEN_MAIN_DB) return owner == Owner::Database;
    if (flags & SQLITE_OPEN_MAIN_JOURNAL) return owner == Owner::Journal;
    if (flags & SQLITE_OPEN_WAL) return owner == Owner::Wal;
    return false;
}

// A file with more than one name may be a file anywhere else on the same disk: what the
// library wrote to it would land there.
bool HasOtherNames(const struct stat& st) { return S_ISREG(st.st_mode) && st.st_nlink > 1; }

// The super-journal a journal the library has just opened to roll it back names, read as the
// library reads it: a name at the journal's end, its length, a checksum of its bytes and the
// journal's magic number. Nothing when the journal names none.
std::optional<std::string> SuperJournalNamedIn(sqlite3_file* journal) {
    static constexpr unsigned char kMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    const sqlite3_io_methods* io = journal->pMethods;
    sqlite3_int64 size = 0;
    unsigned char tail[16];
    if (!io || io->xFileSize(journal, &size) != SQLITE_OK || size < 16 ||
        io->xRead(journal, tail, 16, size - 16) != SQLITE_OK || std::memcmp(tail + 8, kMagic, 8) != 0)
        return std::nullopt;
    const auto word = [&](int at) {
        return quint32(tail[at]) << 24 | quint32(tail[at + 1]) << 16 | quint32(tail[at + 2]) << 8 | tail[at + 3];
    };
    const quint32 length = word(0);
    if (length == 0 || length > quint32(systemVfs->mxPathname) || length > size - 16) return std::nullopt;
    std::string name(length, '\0');
    if (io->xRead(journal, name.data(), int(length), size - 16 - length) != SQLITE_OK) return std::nullopt;
    quint32 sum = word(4);
    for (const char c : name) sum -= quint32(qint32(c));
    if (sum != 0) return std::nullopt;
    name.resize(std::strlen(name.c_str()));
    if (name.empty()) return std::nullopt;
    return name;
}

// The super-journal named by the journal this thread's library opened last to roll it back.
// The library's next look for a file is for that super-journal, to learn whether the journal
// is hot; the look then finds nothing, whatever the journal named (the database itself, a file
// beside it, anything else), so the journal counts as not hot: it is set aside unplayed, and
// the named file is never opened or removed.
thread_local std::optional<std::string> superJournalNamed;

// Opens a file for the library only when it is the database or a file beside it, opened as
// what it is, and its name holds nothing yet or a regular file of that one name. The library
// opens a journal it finds beside the database to read it, and a pipe there would hold that
// open, or the first read, for ever; a link would take the journal's writes to another file.
// lstat() neither follows the link nor waits on the pipe. A file without a name (a temporary
// one) is the library's own.
int OpenOwnFilesOnly(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    if (name) {
        const Owner owner = OwnerOf(name);
        struct stat st {};
        const bool found = ::lstat(name, &st) == 0;
        if (!OpensAs(owner, flags) || (found && !S_ISREG(st.st_mode)) ||
            (found && owner != Owner::Database && HasOtherNames(st))) {
            file->pMethods = nullptr;
            return SQLITE_CANTOPEN;
        }
    }
    const int rc = systemVfs->xOpen(systemVfs, name, file, flags, outFlags);
    // A journal found beside the database, opened to be rolled back (a journal of a new
    // transaction is created, and a look at whether one is hot reads it only).
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_JOURNAL) && (flags & SQLITE_OPEN_READWRITE) &&
        !(flags & SQLITE_OPEN_CREATE))
        superJournalNamed = SuperJournalNamedIn(file);
    return rc;
}

// Only a journal or a write-ahead log of an open database can be there for the library: that
// is all it looks for of its own. Anything else, the database itself included, is absent, so
// a journal naming another file as its super-journal is not hot, and that file is never
// looked at.
int AccessOwnFilesOnly(sqlite3_vfs*, const char* name, int flags, int* resOut) {
    const std::optional<std::string> super = std::exchange(superJournalNamed, std::nullopt);
    const Owner owner = OwnerOf(name);
    if ((super && *super == name) || (owner != Owner::Journal && owner != Owner::Wal)) {
        *resOut = 0;
        return SQLITE_OK;
    }
    return systemVfs->xAccess(systemVfs, name, flags, resOut);
}

// The library removes nothing but the files it keeps beside an open database; never a
// database.
int DeleteOwnFilesOnly(sqlite3_vfs*, const char* name, int syncDir) {
    const Owner owner = OwnerOf(name);
    if (owner == Owner::Nobody || owner == Owner::Database) return SQLITE_IOERR_DELETE;
    return systemVfs->xDelete(systemVfs, name, syncDir);
}

// The system's own file layer with the open, the look and the removal above in its place,
// registered once. Every other call stays the system's: they read the layer's private data,
// which the copy shares.
const char* OwnFilesVfs() {
    static const char* const name = [] {
        static constexpr char kName[] = "gaon-own-files";
        systemVfs = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs vfs = *systemVfs;
        vfs.zName = kName;
        vfs.pNext = nullptr;
        vfs.xOpen = OpenOwnFilesOnly;
        vfs.xAccess = AccessOwnFilesOnly;
        vfs.xDelete = DeleteOwnFilesOnly;
        sqlite3_vfs_register(&vfs, 0);
        return kName;
    }();
    return name;
}

// The name the library will give the database: the system layer's full path name.
std::optional<std::string> FullName(const QString& path) {
    (void)OwnFilesVfs();
    std::string full(size_t(systemVfs->mxPathname) + 1, '\0');
    // A name reached through a link comes back with a code of its own beside SQLITE_OK.
    if ((systemVfs->xFullPathname(systemVfs, path.toUtf8().constData(), int(full.size()), full.data()) & 0xff) !=
        SQLITE_OK)
        return std::nullopt;
    full.resize(std::strlen(full.c_str()));
    return full;
}

// Why a file the library would open beside the database may not be opened, if any. The library
// opens the shared memory file by itself, past the layer above, so all of them are looked at
// before the database is opened. A journal or log is read whole in one step of the library (a
// roll-back, a log's index rebuilt), which no time budget can end, so each is held to the
// database's own size limit.
std::optional<QString> CheckSideFiles(const std::string& database, qint64 maxBytes) {
    for (const char* suffix : kSideFiles) {
        const std::string side = database + suffix;
        struct stat st {};
        if (::lstat(side.c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode))
            return ReadError{ReadFault::NotRegularFile, QString::fromStdString(side), 0, {}}.Describe();
        if (maxBytes >= 0 && st.st_size > maxBytes)
            return ReadError{ReadFault::TooLarge, QString::fromStdString(side), maxBytes, {}}.Describe();
        if (HasOtherNames(st))
            return QStringLiteral("하드 링크여서 열지 않습니다. %1").arg(QString::fromStdString(side));
    }
    return std::nullopt;
}

int Overdue(void* watch) { return Clock::now() > static_cast<SqliteWatch*>(watch)->deadline; }

// The built-in functions whose one call can keep the library busy far longer than a moment at
// the limits above, with their number of arguments: formatting a character with a precision
// of two billion repeats it two billion times (some 17 seconds) before the length limit cuts
// the text, and the other four compare every place of one text with every character or place
// of another (a trim's set of characters of 2,700 over a text of 29,000 takes a third of a
// second a call, a search or a replacement one and a half milliseconds). A schema may make
// hundreds of calls in one expression, which the library runs within one step, and it
// evaluates the generated columns of sqlite_stat1 as it loads the schema, before the program
// could look at anything. The program calls none of them; each fails at once in their place,
// and a schema that would call one fails where it calls it (a failed sqlite_stat1 only leaves
// the statistics out). Every other built-in function takes under a millisecond a call there,
// the most of them a few microseconds.
struct UnavailableFunction {
    const char* name;
    int arguments;  // -1: any number
};
constexpr UnavailableFunction kUnavailableFunctions[] = {
    {"format", -1}, {"printf", -1}, {"trim", 2}, {"ltrim", 2}, {"rtrim", 2}, {"instr", 2}, {"replace", 3},
};

void RefuseCall(sqlite3_context* context, int, sqlite3_value**) {
    const QByteArray why = QStringLiteral("%1() 함수는 이 프로그램의 데이타베이스에서 쓰지 않습니다.")
                               .arg(QString::fromUtf8(static_cast<const char*>(sqlite3_user_data(context))))
                               .toUtf8();
    sqlite3_result_error(context, why.constData(), int(why.size()));
}

// Everything the library is told before the first statement reads the schema.
Status Harden(sqlite3* db, SqliteWatch* watch) {
    int on = -1;
    // No statement may write the file's inner structure, and the schema may call only
    // functions without side effects. Triggers and views are code the file brings, run inside
    // the program's own statements, and one call of a function can keep the library busy for
    // a minute within a single step, past any budget: the program uses neither, so neither
    // runs. (A table's own computing parts are refused by CheckTableComputesNothing.)
    if (sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &on) != SQLITE_OK || on != 1 ||
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &on) != SQLITE_OK || on != 0 ||
        sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &on) != SQLITE_OK || on != 0 ||
        sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, &on) != SQLITE_OK || on != 0)
        return Fail(QStringLiteral("the database library refuses its safe settings"));
    for (const auto& [limit, value] : kLimits) {
        sqlite3_limit(db, limit, value);
        if (sqlite3_limit(db, limit, -1) > value) return Fail(QStringLiteral("the database library keeps a limit"));
    }
    // A virtual table runs its module's code, and the module's own tables with whatever they
    // compute, wherever the library merely looks at it (listing the tables prepares a read of
    // each). The program uses none; without its module, a virtual table in the file is a name
    // that cannot be read. The library's table-valued pragmas come back on their own.
    if (sqlite3_drop_modules(db, nullptr) != SQLITE_OK)
        return Fail(QStringLiteral("the database library keeps its virtual table modules"));
    // Marked as the built-in ones are, so a schema that merely names one reads as before.
    for (const auto& [name, arguments] : kUnavailableFunctions)
        if (sqlite3_create_function_v2(db, name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                       const_cast<char*>(name), RefuseCall, nullptr, nullptr, nullptr) != SQLITE_OK)
            return Fail(QStringLiteral("the database library keeps the function %1").arg(QString::fromUtf8(name)));
    sqlite3_progress_handler(db, kStepsBetweenLooks, Overdue, watch);
    return {};
}

// The database's own words, or, for a statement the budget ended, why it was ended.
QString ErrorText(sqlite3* db, int code, const char* message) {
    if (code == SQLITE_INTERRUPT)
        return QStringLiteral("데이타베이스 작업이 %1초 안에 끝나지 않아 멈췄습니다.")
            .arg(QString::number(kStatementBudgetMs / 1000.0));
    return QString::fromUtf8(message ? message : sqlite3_errmsg(db));
}

// Whether the text of a table's definition holds the keyword CHECK, outside quoted names,
// strings and comments, read as the library's own tokenizer reads them. A column may not be
// called CHECK unquoted, so the word is always the constraint.
bool DeclaresCheck(QStringView sql) {
    const auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() >= 0x80; };
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql[i];
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        if (c == u'\'' || c == u'"' || c == u'`') {
            // A quote inside is written twice.
            for (++i; i < sql.size(); ++i)
                if (sql[i] == c) {
                    if (i + 1 < sql.size() && sql[i + 1] == c) ++i;
                    else break;
                }
            ++i;
        } else if (c == u'[') {
            while (i < sql.size() && sql[i] != u']') ++i;
            ++i;
        } else if (c == u'-' && next == u'-') {
            while (i < sql.size() && sql[i] != u'\n') ++i;
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = sql.indexOf(u"*/", i + 2);
            i = end < 0 ? sql.size() : end + 2;
        } else if (isWordChar(c)) {
            const qsizetype start = i;
            while (i < sql.size() && isWordChar(sql[i])) ++i;
            if (sql.sliced(start, i - start).compare(u"CHECK", Qt::CaseInsensitive) == 0) return true;
        } else {
            ++i;
        }
    }
    return false;
}

// Whether a column's default, as the library gives its text, is a plain value: a number, a
// string, a blob, NULL, TRUE or FALSE. Anything else is an expression, evaluated at every
// insert.
bool IsPlainValue(const QString& text) {
    static const QRegularExpression plain(QStringLiteral(
        "^(?:[+-]?(?:(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eE][+-]?\\d+)?|0[xX][0-9a-fA-F]+)|'(?:[^']|'')*'|"
        "[xX]'[0-9a-fA-F]*'|(?i:null|true|false))$"));
    return plain.match(text.trimmed()).hasMatch();
}

}  // namespace

SqliteWatch::SqliteWatch(std::string fullName) : name(std::move(fullName)) {
    OpenNames& names = TheOpenNames();
    const std::lock_guard lock(names.mutex);
    ++names.count[name];
}

SqliteWatch::~SqliteWatch() {
    OpenNames& names = TheOpenNames();
    const std::lock_guard lock(names.mutex);
    if (const auto it = names.count.find(name); it != names.count.end() && --it->second == 0) names.count.erase(it);
}

SqliteDb::SqliteDb(sqlite3* db, std::shared_ptr<SqliteWatch> watch) : db_(db), watch_(std::move(watch)) {}

SqliteDb::~SqliteDb() {
    if (db_) sqlite3_close_v2(db_);
}

SqliteDb::SqliteDb(SqliteDb&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), watch_(std::move(other.watch_)) {}

SqliteDb& SqliteDb::operator=(SqliteDb&& other) noexcept {
    if (this != &other) {
        if (db_) sqlite3_close_v2(db_);
        db_ = std::exchange(other.db_, nullptr);
        watch_ = std::move(other.watch_);
    }
    return *this;
}

Result<SqliteDb> SqliteDb::Open(const QString& path, OpenMode mode, qint64 maxBytes) {
    // The library would open a pipe and then wait on it for ever.
    if (const std::optional<ReadError> refused = CheckBeforeOpening(path, maxBytes)) return Fail(refused->Describe());
    const std::optional<std::string> fullName = FullName(path);
    if (!fullName) return Fail(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(sqlite3_errstr(SQLITE_CANTOPEN))));
    if (const std::optional<QString> refused = CheckSideFiles(*fullName, maxBytes)) return Fail(*refused);
    if (mode != OpenMode::ReadOnly) {
        if (const std::optional<QString> refused = TextFile::CheckBeforeWriting(path))
            return Fail(QStringLiteral("%1: %2").arg(path, *refused));
        // Written under another name of the same file, the database would change a file
        // anywhere else on the disk.
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && HasOtherNames(st))
            return Fail(QStringLiteral("%1: 하드 링크여서 쓰지 않습니다.").arg(path));
    }
    // Even a database only read gets a log and its shared memory beside it, where the library
    // finds it, links resolved: one reached through a link out of the program folder is not
    // opened at all.
    if (const std::optional<QString> refused = TextFile::CheckInsideProgramFolder(path))
        return Fail(QStringLiteral("%1: %2").arg(path, *refused));
    int flags = SQLITE_OPEN_FULLMUTEX;
    switch (mode) {
    case OpenMode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case OpenMode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case OpenMode::ReadWriteCreate: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    }
    // The name is the library's to open from here on, until the last statement is gone.
    auto watch = std::make_shared<SqliteWatch>(*fullName);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, OwnFilesVfs());
    Status hardened = rc == SQLITE_OK ? Harden(db, watch.get()) : Status();
    if (rc != SQLITE_OK || !hardened) {
        QString why = !hardened ? hardened.error()
                      : db      ? QString::fromUtf8(sqlite3_errmsg(db))
                                : QString::fromUtf8(sqlite3_errstr(rc));
        if (db) sqlite3_close_v2(db);
        return Fail(QStringLiteral("%1: %2").arg(path, why));
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_extended_result_codes(db, 1);
    return SqliteDb(db, std::move(watch));
}

Status SqliteDb::Exec(const QString& sql) {
    char* message = nullptr;
    watch_->Start(Clock::now());
    if (const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message); rc != SQLITE_OK) {
        QString why = ErrorText(db_, rc, message);
        sqlite3_free(message);
        return Fail(why);
    }
    return {};
}

Result<SqliteStatement> SqliteDb::Prepare(const QString& sql) {
    sqlite3_stmt* stmt = nullptr;
    // Preparing reads the schema, with statements of its own.
    watch_->Start(Clock::now());
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return Fail(lastError());
    return SqliteStatement(db_, stmt, watch_);
}

Status SqliteDb::CheckTableComputesNothing(const QString& table) {
    const auto refuse = [&](const QString& part) {
        return Fail(QStringLiteral("%1의 정의에 값을 계산하는 부분이 있어서 읽지 않습니다. (%2)").arg(table, part));
    };
    // Each look runs as a statement of its own, under the budget.
    const auto rows = [&](const QString& sql, int columns) -> Result<QList<QStringList>> {
        auto statement = Prepare(sql);
        if (!statement) return Fail(statement.error());
        if (const Status bound = statement.value().Bind({table}); !bound) return Fail(bound.error());
        QList<QStringList> found;
        for (;;) {
            switch (statement.value().Next()) {
            case SqliteStatement::Step::Row: {
                QStringList row;
                for (int i = 0; i < columns; ++i) row << statement.value().Text(i);
                found << row;
                continue;
            }
            case SqliteStatement::Step::Done: return found;
            case SqliteStatement::Step::Error: return Fail(statement.value().error());
            }
        }
    };
    // What the library takes the table for, whatever blanks or comments its definition has
    // between the words. Listing the tables prepares a read of every view and virtual table of
    // the file, which fails at once: views are off and no virtual table has its module.
    const auto kind = rows(QStringLiteral("SELECT type FROM pragma_table_list "
                                          "WHERE schema = 'main' AND name = ?1 COLLATE NOCASE"),
                           1);
    if (!kind) return Fail(kind.error());
    for (const QStringList& row : kind.value()) {
        if (row[0] == u"view") return refuse(QStringLiteral("뷰"));
        if (row[0] == u"virtual") return refuse(QStringLiteral("가상 표"));
        if (row[0] != u"table") return refuse(QStringLiteral("보통 표가 아닌 %1").arg(row[0]));
    }
    const auto definition = rows(QStringLiteral("SELECT sql FROM main.sqlite_master "
                                                "WHERE type = 'table' AND name = ?1 COLLATE NOCASE"),
                                 1);
    if (!definition) return Fail(definition.error());
    for (const QStringList& row : definition.value())
        if (DeclaresCheck(row[0])) return refuse(QStringLiteral("CHECK 제약"));
    // hidden: 2 and 3 are generated columns, virtual and stored.
    const auto columns = rows(QStringLiteral("SELECT name, hidden, dflt_value IS NULL, dflt_value "
                                             "FROM pragma_table_xinfo(?1)"),
                              4);
    if (!columns) return Fail(columns.error());
    for (const QStringList& column : columns.value()) {
        if (column[1] == u"2" || column[1] == u"3") return refuse(QStringLiteral("계산되는 칸 %1").arg(column[0]));
        if (column[2] == u"0" && !IsPlainValue(column[3]))
            return refuse(QStringLiteral("칸 %1의 기본값 %2").arg(column[0], column[3]));
    }
    // An index column numbered -2 is an expression.
    const auto indexes = rows(QStringLiteral("SELECT il.name, il.partial, EXISTS (SELECT 1 FROM "
                                             "pragma_index_xinfo(il.name) WHERE cid = -2) "
                                             "FROM pragma_index_list(?1) AS il"),
                              3);
    if (!indexes) return Fail(indexes.error());
    for (const QStringList& index : indexes.value()) {
        if (index[1] == u"1") return refuse(QStringLiteral("WHERE가 있는 인덱스 %1").arg(index[0]));
        if (index[2] == u"1") return refuse(QStringLiteral("식에 건 인덱스 %1").arg(index[0]));
    }
    return {};
}

QString SqliteDb::lastError() const {
    return db_ ? ErrorText(db_, sqlite3_extended_errcode(db_), nullptr) : QStringLiteral("no database");
}

int SqliteDb::changes() const { return db_ ? sqlite3_changes(db_) : 0; }

SqliteStatement::~SqliteStatement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

SqliteStatement::SqliteStatement(sqlite3* db, sqlite3_stmt* stmt, std::shared_ptr<SqliteWatch> watch)
    : db_(db), stmt_(stmt), watch_(std::move(watch)) {}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_),
      stmt_(std::exchange(other.stmt_, nullptr)),
      watch_(std::move(other.watch_)),
      spentNs_(std::exchange(other.spentNs_, 0)) {}

Status SqliteStatement::Bind(const QStringList& values) {
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray utf8 = values[i].toUtf8();
        if (sqlite3_bind_text(stmt_, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            return Fail(error());
    }
    return {};
}

SqliteStatement::Step SqliteStatement::Next() {
    const Clock::time_point began = Clock::now();
    watch_->Start(began, std::chrono::nanoseconds(spentNs_));
    const int rc = sqlite3_step(stmt_);
    // A run ends with its last step; the next step starts the statement afresh.
    spentNs_ = rc == SQLITE_ROW ? spentNs_ + std::chrono::nanoseconds(Clock::now() - began).count() : 0;
    switch (rc) {
    case SQLITE_ROW: return Step::Row;
    case SQLITE_DONE: return Step::Done;
    default: return Step::Error;
    }
}

Status SqliteStatement::Run() {
    for (;;) {
        switch (Next()) {
        case Step::Row: continue;
        case Step::Done: return {};
        case Step::Error: return Fail(error());
        }
    }
}

QString SqliteStatement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (!text) return QString();
    return QString::fromUtf8(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt_, column));
}

qint64 SqliteStatement::TextBytes(int column) const {
    (void)sqlite3_column_text(stmt_, column);
    return sqlite3_column_bytes(stmt_, column);
}

QString SqliteStatement::error() const { return ErrorText(db_, sqlite3_extended_errcode(db_), nullptr); }

}  // namespace gaon
