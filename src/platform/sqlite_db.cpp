#include "sqlite_db.h"

#include "file_read.h"
#include "text_file.h"

#include <QFile>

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

enum class Owner { Nobody, Database, SideFile };

// Whose file the library asks for: an open database's own, one of the files beside it, or
// none of them.
Owner OwnerOf(std::string_view name) {
    OpenNames& names = TheOpenNames();
    const std::lock_guard lock(names.mutex);
    if (names.count.contains(name)) return Owner::Database;
    for (const std::string_view suffix : kSideFiles)
        if (name.ends_with(suffix) && names.count.contains(name.substr(0, name.size() - suffix.size())))
            return Owner::SideFile;
    return Owner::Nobody;
}

// A file with more than one name may be a file anywhere else on the same disk: what the
// library wrote to it would land there.
bool HasOtherNames(const struct stat& st) { return S_ISREG(st.st_mode) && st.st_nlink > 1; }

// Opens a file for the library only when it is the database or a file beside it, and its name
// holds nothing yet or a regular file of that one name. The library opens a journal it finds
// beside the database to read it, and a pipe there would hold that open, or the first read,
// for ever; a link would take the journal's writes to another file. lstat() neither follows
// the link nor waits on the pipe. A file without a name (a temporary one) is the library's own.
int OpenOwnFilesOnly(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    if (name) {
        const Owner owner = OwnerOf(name);
        struct stat st {};
        const bool found = ::lstat(name, &st) == 0;
        if (owner == Owner::Nobody || (found && !S_ISREG(st.st_mode)) ||
            (found && owner == Owner::SideFile && HasOtherNames(st))) {
            file->pMethods = nullptr;
            return SQLITE_CANTOPEN;
        }
    }
    return systemVfs->xOpen(systemVfs, name, file, flags, outFlags);
}

// A file that is no database's own is not there for the library: a journal naming another
// file as its super-journal is then no longer hot, and that file is never looked at.
int AccessOwnFilesOnly(sqlite3_vfs*, const char* name, int flags, int* resOut) {
    if (OwnerOf(name) == Owner::Nobody) {
        *resOut = 0;
        return SQLITE_OK;
    }
    return systemVfs->xAccess(systemVfs, name, flags, resOut);
}

int DeleteOwnFilesOnly(sqlite3_vfs*, const char* name, int syncDir) {
    if (OwnerOf(name) == Owner::Nobody) return SQLITE_IOERR_DELETE;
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
// before the database is opened.
std::optional<QString> CheckSideFiles(const std::string& database) {
    for (const char* suffix : kSideFiles) {
        const std::string side = database + suffix;
        struct stat st {};
        if (::lstat(side.c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode))
            return ReadError{ReadFault::NotRegularFile, QString::fromStdString(side), 0, {}}.Describe();
        if (HasOtherNames(st))
            return QStringLiteral("하드 링크여서 열지 않습니다. %1").arg(QString::fromStdString(side));
    }
    return std::nullopt;
}

int Overdue(void* watch) { return Clock::now() > static_cast<SqliteWatch*>(watch)->deadline; }

// Everything the library is told before the first statement reads the schema.
Status Harden(sqlite3* db, SqliteWatch* watch) {
    int on = -1;
    // No statement may write the file's inner structure, and the schema (its triggers, views,
    // generated columns) may call only functions without side effects.
    if (sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &on) != SQLITE_OK || on != 1 ||
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &on) != SQLITE_OK || on != 0)
        return Fail(QStringLiteral("the database library refuses its safe settings"));
    for (const auto& [limit, value] : kLimits) {
        sqlite3_limit(db, limit, value);
        if (sqlite3_limit(db, limit, -1) > value) return Fail(QStringLiteral("the database library keeps a limit"));
    }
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
    if (const std::optional<QString> refused = CheckSideFiles(*fullName)) return Fail(*refused);
    if (mode != OpenMode::ReadOnly) {
        if (const std::optional<QString> refused = TextFile::CheckBeforeWriting(path))
            return Fail(QStringLiteral("%1: %2").arg(path, *refused));
        // Written under another name of the same file, the database would change a file
        // anywhere else on the disk.
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && HasOtherNames(st))
            return Fail(QStringLiteral("%1: 하드 링크여서 쓰지 않습니다.").arg(path));
    }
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
