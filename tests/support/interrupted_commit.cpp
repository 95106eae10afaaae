// Another program writing two databases in one transaction, killed in the middle of the
// commit: it attaches the second database to the first, runs the statements given, and ends
// at once, as a crash or a power cut would end it, at the chosen write to one of the two
// database files after the library has written the transaction's super-journal. What it
// leaves (both databases, their journals naming the super-journal, the super-journal) is
// what the next program to open either database has to recover from.
//
//   gaon_interrupted_commit MAIN ATTACHED main|attached N SQL
//
// Exit status: kCrashed when it ended at that write, 0 when the commit finished without
// reaching it, 1 on an error. The library is used with its own defaults.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

constexpr int kCrashed = 3;

sqlite3_vfs* systemVfs = nullptr;
std::string crashFile;  // the full name of the database file whose write ends the program
long crashAtWrite = 0;  // which of its writes, counted from 1 after the super-journal
long writesSinceSuper = 0;
bool superWritten = false;

// A file of the system's layer, with the writes to the chosen database counted.
struct CountedFile {
    sqlite3_file base;
    bool counted;
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

CountedFile* Self(sqlite3_file* file) { return reinterpret_cast<CountedFile*>(file); }
sqlite3_file* Inner(sqlite3_file* file) { return Self(file)->inner(); }

int Close(sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return Inner(f)->pMethods->xRead(Inner(f), p, n, o); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
    if (Self(f)->counted && superWritten && ++writesSinceSuper == crashAtWrite) _exit(kCrashed);
    return Inner(f)->pMethods->xWrite(Inner(f), p, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 s) { return Inner(f)->pMethods->xTruncate(Inner(f), s); }
int Sync(sqlite3_file* f, int flags) { return Inner(f)->pMethods->xSync(Inner(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* s) { return Inner(f)->pMethods->xFileSize(Inner(f), s); }
int Lock(sqlite3_file* f, int l) { return Inner(f)->pMethods->xLock(Inner(f), l); }
int Unlock(sqlite3_file* f, int l) { return Inner(f)->pMethods->xUnlock(Inner(f), l); }
int CheckReservedLock(sqlite3_file* f, int* r) { return Inner(f)->pMethods->xCheckReservedLock(Inner(f), r); }
int FileControl(sqlite3_file* f, int op, void* a) { return Inner(f)->pMethods->xFileControl(Inner(f), op, a); }
int SectorSize(sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f)); }
int ShmMap(sqlite3_file* f, int i, int s, int e, void volatile** p) {
    return Inner(f)->pMethods->xShmMap(Inner(f), i, s, e, p);
}
int ShmLock(sqlite3_file* f, int o, int n, int fl) { return Inner(f)->pMethods->xShmLock(Inner(f), o, n, fl); }
void ShmBarrier(sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); }
int ShmUnmap(sqlite3_file* f, int d) { return Inner(f)->pMethods->xShmUnmap(Inner(f), d); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Inner(f)->pMethods->xFetch(Inner(f), o, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Inner(f)->pMethods->xUnfetch(Inner(f), o, p); }

const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    CountedFile* self = Self(file);
    self->counted = name && (flags & SQLITE_OPEN_MAIN_DB) && crashFile == name;
    const int rc = systemVfs->xOpen(systemVfs, name, self->inner(), flags, outFlags);
    if (rc != SQLITE_OK) {
        if (self->inner()->pMethods) self->inner()->pMethods->xClose(self->inner());
        file->pMethods = nullptr;
        return rc;
    }
    // The commit creates the super-journal before it writes any database file.
    if (flags & SQLITE_OPEN_SUPER_JOURNAL && flags & SQLITE_OPEN_CREATE) superWritten = true;
    file->pMethods = &kMethods;
    return SQLITE_OK;
}

int Fail(sqlite3* db, const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, db ? sqlite3_errmsg(db) : "no database");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s MAIN ATTACHED main|attached N SQL\n", argv[0]);
        return 1;
    }
    systemVfs = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs vfs = *systemVfs;
    vfs.zName = "interrupted-commit";
    vfs.szOsFile = int(sizeof(CountedFile)) + systemVfs->szOsFile;
    vfs.xOpen = Open;
    sqlite3_vfs_register(&vfs, 0);

    const char* crashPath = std::strcmp(argv[3], "main") == 0 ? argv[1] : argv[2];
    std::string full(size_t(systemVfs->mxPathname) + 1, '\0');
    if ((systemVfs->xFullPathname(systemVfs, crashPath, int(full.size()), full.data()) & 0xff) != SQLITE_OK)
        return Fail(nullptr, "full name");
    crashFile = full.c_str();
    crashAtWrite = std::strtol(argv[4], nullptr, 10);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs.zName) != SQLITE_OK)
        return Fail(db, "open");
    sqlite3_stmt* attach = nullptr;
    if (sqlite3_prepare_v2(db, "ATTACH ?1 AS other", -1, &attach, nullptr) != SQLITE_OK) return Fail(db, "attach");
    sqlite3_bind_text(attach, 1, argv[2], -1, SQLITE_TRANSIENT);
    if (sqlite3_step(attach) != SQLITE_DONE) return Fail(db, "attach");
    sqlite3_finalize(attach);
    char* message = nullptr;
    if (sqlite3_exec(db, argv[5], nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "statements: %s\n", message ? message : "");
        return 1;
    }
    sqlite3_close(db);
    return 0;
}
