#include "sqlite_db.h"

#include "file_read.h"
#include "text_file.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <utility>

#include <sys/stat.h>

namespace gaon {
namespace {

// The files the library opens beside a database, by their suffix.
constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

sqlite3_vfs* systemVfs = nullptr;

// Opens a file for the library only when the name holds nothing yet or a regular file. The
// library opens a journal it finds beside the database to read it, and a pipe there would
// hold that open, or the first read, for ever; a link would take the journal's writes to
// another file. lstat() neither follows the link nor waits on the pipe.
int OpenRegularFilesOnly(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    struct stat st {};
    if (name && ::lstat(name, &st) == 0 && !S_ISREG(st.st_mode)) {
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    return systemVfs->xOpen(systemVfs, name, file, flags, outFlags);
}

// The system's own file layer with the open above in its place, registered once. Every other
// call stays the system's: they read the layer's private data, which the copy shares.
const char* RegularFilesVfs() {
    static const char* const name = [] {
        static constexpr char kName[] = "gaon-regular-files";
        systemVfs = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs vfs = *systemVfs;
        vfs.zName = kName;
        vfs.pNext = nullptr;
        vfs.xOpen = OpenRegularFilesOnly;
        sqlite3_vfs_register(&vfs, 0);
        return kName;
    }();
    return name;
}

// Why a file the library would open beside the database may not be opened, if any. The library
// opens the shared memory file by itself, past the layer above, so all of them are looked at
// before the database is opened.
std::optional<ReadError> CheckSideFiles(const QString& path) {
    // The library keeps them beside the file a link points to.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString base = canonical.isEmpty() ? path : canonical;
    for (const char* suffix : kSideFiles) {
        const QString side = base + QLatin1String(suffix);
        struct stat st {};
        if (::lstat(QFile::encodeName(side).constData(), &st) == 0 && !S_ISREG(st.st_mode))
            return ReadError{ReadFault::NotRegularFile, side, 0, {}};
    }
    return std::nullopt;
}

}  // namespace

SqliteDb::~SqliteDb() {
    if (db_) sqlite3_close_v2(db_);
}

SqliteDb::SqliteDb(SqliteDb&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

SqliteDb& SqliteDb::operator=(SqliteDb&& other) noexcept {
    if (this != &other) {
        if (db_) sqlite3_close_v2(db_);
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

Result<SqliteDb> SqliteDb::Open(const QString& path, OpenMode mode, qint64 maxBytes) {
    // The library would open a pipe and then wait on it for ever.
    if (const std::optional<ReadError> refused = CheckBeforeOpening(path, maxBytes)) return Fail(refused->Describe());
    if (const std::optional<ReadError> refused = CheckSideFiles(path)) return Fail(refused->Describe());
    if (mode != OpenMode::ReadOnly)
        if (const std::optional<QString> refused = TextFile::CheckBeforeWriting(path))
            return Fail(QStringLiteral("%1: %2").arg(path, *refused));
    int flags = SQLITE_OPEN_FULLMUTEX;
    switch (mode) {
    case OpenMode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case OpenMode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case OpenMode::ReadWriteCreate: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, RegularFilesVfs());
    if (rc != SQLITE_OK) {
        QString why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        if (db) sqlite3_close_v2(db);
        return Fail(QStringLiteral("%1: %2").arg(path, why));
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_extended_result_codes(db, 1);
    return SqliteDb(db);
}

Status SqliteDb::Exec(const QString& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        QString why = message ? QString::fromUtf8(message) : lastError();
        sqlite3_free(message);
        return Fail(why);
    }
    return {};
}

Result<SqliteStatement> SqliteDb::Prepare(const QString& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return Fail(lastError());
    return SqliteStatement(db_, stmt);
}

QString SqliteDb::lastError() const {
    return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("no database");
}

int SqliteDb::changes() const { return db_ ? sqlite3_changes(db_) : 0; }

SqliteStatement::~SqliteStatement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

Status SqliteStatement::Bind(const QStringList& values) {
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray utf8 = values[i].toUtf8();
        if (sqlite3_bind_text(stmt_, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            return Fail(error());
    }
    return {};
}

SqliteStatement::Step SqliteStatement::Next() {
    switch (sqlite3_step(stmt_)) {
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

QString SqliteStatement::error() const { return QString::fromUtf8(sqlite3_errmsg(db_)); }

}  // namespace gaon
