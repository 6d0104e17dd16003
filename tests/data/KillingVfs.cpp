/*
 * Wraps SQLite's default file system so that a test can end the process just before a chosen disk
 * change. install() copies the default file system, replaces its open and delete, and registers
 * the copy as the new default. Files opened through it carry a method table that forwards each
 * call to the real file, with write, truncate and sync passing through count() first. The counter
 * and the kill position are shared by all files, so install() must run before the databases under
 * test are opened.
 */
#include "KillingVfs.h"

#include <sqlite3.h>

#include <csignal>
#include <unistd.h>

namespace KillingVfs {

namespace {

// Null until the first install(), so it also tells whether the wrapper is registered.
sqlite3_vfs* real = nullptr;
sqlite3_vfs counting;
int64_t killAt_ = kNever;
int64_t operations_ = 0;

// Our file: the real file follows it in the same allocation.
struct File {
    // Must stay the first member: SQLite handles the file as a sqlite3_file pointer, which inner()
    // casts back to File.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* inner(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

void count() {
    // The old value is compared, so killAt 0 strikes before the first operation, and kNever (-1)
    // matches no count. SIGKILL cannot be caught, so no exit handler gets to tidy up the files.
    if (operations_++ == killAt_) ::kill(::getpid(), SIGKILL);
}

// Version 3 promises SQLite the shared-memory and memory-mapping entries as well. The entries are
// positional, so their order must follow the struct in sqlite3.h.
const sqlite3_io_methods methods = {
    3,
    [](sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); },
    [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
        return inner(f)->pMethods->xRead(inner(f), p, n, at);
    },
    [](sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        count();
        return inner(f)->pMethods->xWrite(inner(f), p, n, at);
    },
    [](sqlite3_file* f, sqlite3_int64 size) {
        count();
        return inner(f)->pMethods->xTruncate(inner(f), size);
    },
    [](sqlite3_file* f, int flags) {
        count();
        return inner(f)->pMethods->xSync(inner(f), flags);
    },
    [](sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); },
    [](sqlite3_file* f, int lock) { return inner(f)->pMethods->xLock(inner(f), lock); },
    [](sqlite3_file* f, int lock) { return inner(f)->pMethods->xUnlock(inner(f), lock); },
    [](sqlite3_file* f, int* out) { return inner(f)->pMethods->xCheckReservedLock(inner(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return inner(f)->pMethods->xFileControl(inner(f), op, arg); },
    [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); },
    [](sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); },
    [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
        return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
    },
    [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); },
    [](sqlite3_file* f, int remove) { return inner(f)->pMethods->xShmUnmap(inner(f), remove); },
    [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
        return inner(f)->pMethods->xFetch(inner(f), at, n, out);
    },
    [](sqlite3_file* f, sqlite3_int64 at, void* p) { return inner(f)->pMethods->xUnfetch(inner(f), at, p); },
};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    // The real file lives directly behind our struct, in the room that szOsFile asks SQLite to
    // allocate.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // SQLite calls xClose on a file whose methods are set, even after a failed open. Ours
    // therefore follow the real file: null unless the real open set its own.
    file->base.pMethods = nullptr;
    // Only an open that may create the file counts as a change on disk.
    if (flags & SQLITE_OPEN_CREATE) count();
    int rc = real->xOpen(real, name, file->real, flags, outFlags);
    if (file->real->pMethods) file->base.pMethods = &methods;
    return rc;
}

int remove(sqlite3_vfs*, const char* name, int syncDir) {
    count();
    return real->xDelete(real, name, syncDir);
}

} // namespace

void install(int64_t killAt) {
    killAt_ = killAt;
    operations_ = 0;
    // A second call just restarts the count. Looking up the default again would find our own
    // wrapper, and open would then call itself without end.
    if (real) return;
    real = sqlite3_vfs_find(nullptr);
    counting = *real;
    counting.zName = "killing";
    // Room for our struct plus whatever the real file system needs for its own file.
    counting.szOsFile = int(sizeof(File)) + real->szOsFile;
    counting.xOpen = open;
    counting.xDelete = remove;
    sqlite3_vfs_register(&counting, 1);
}

int64_t operations() {
    return operations_;
}

} // namespace KillingVfs
