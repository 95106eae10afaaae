#pragma once
// A small wrapper over SQLite for the databases of the data folder. Every value reaches a
// statement as a bound parameter; every call reports the database's own error text.
#include "result.h"

#include <QString>
#include <QStringList>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace gaon {

class SqliteStatement;

class SqliteDb {
public:
    enum class OpenMode { ReadWrite, ReadWriteCreate, ReadOnly };

    SqliteDb() = default;
    ~SqliteDb();
    SqliteDb(SqliteDb&& other) noexcept;
    SqliteDb& operator=(SqliteDb&& other) noexcept;
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Opens a database file by the platform's rule: a path that names anything but a regular
    // file (a pipe, a device, a folder) is refused before the library touches it, as is a file
    // larger than maxBytes (-1: any size). A missing file is left to the mode. The files the
    // library keeps beside it (journal, write-ahead log, shared memory) are held to the same
    // rule before the open, and a journal or log the library opens later is refused as well
    // when it is not a regular file. A database opened for writing is refused when its name is
    // a symbolic link.
    static Result<SqliteDb> Open(const QString& path, OpenMode mode, qint64 maxBytes = -1);

    bool isOpen() const { return db_ != nullptr; }
    // Runs statements without parameters (schema, transactions).
    Status Exec(const QString& sql);
    Result<SqliteStatement> Prepare(const QString& sql);
    QString lastError() const;
    int changes() const;

private:
    explicit SqliteDb(sqlite3* db) : db_(db) {}
    sqlite3* db_ = nullptr;
};

class SqliteStatement {
public:
    enum class Step { Row, Done, Error };

    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    SqliteStatement(const SqliteStatement&) = delete;

    // Binds the texts to the parameters 1, 2, ... in order.
    Status Bind(const QStringList& values);
    Step Next();
    // Runs a statement that returns no rows.
    Status Run();
    // The text of a column of the current row; a column without value reads as empty.
    QString Text(int column) const;
    QString error() const;

private:
    friend class SqliteDb;
    SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace gaon
