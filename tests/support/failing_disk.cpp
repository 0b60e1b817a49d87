/*
 * Puts a shim in front of SQLite's default VFS so that a test can make one database file fail as
 * if its disk were broken. Opening a file builds a ShimFile with the real file right behind it,
 * and its calls are passed on to that real file. Writes, truncations and syncs first ask doomed()
 * and return an I/O error for the chosen path or its rollback journal. The state is global, so one
 * FailingDisk may exist at a time, and connections must be opened while it lives to pass through
 * it.
 */
#include "support/failing_disk.h"

#include <sqlite3.h>
#include <string>

namespace tandril::test {

namespace {

struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
    std::string* name;
};

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_shim;
std::string g_doomed;

sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<ShimFile*>(f)->real;
}

bool doomed(sqlite3_file* f) {
    const std::string& name = *reinterpret_cast<ShimFile*>(f)->name;
    // An empty g_doomed means that nothing fails. Without that test nameless temporary files,
    // stored under an empty name, would match it.
    return !g_doomed.empty() && (name == g_doomed || name == g_doomed + "-journal");
}

int shimClose(sqlite3_file* f) {
    auto* shim = reinterpret_cast<ShimFile*>(f);
    const int rc = shim->real->pMethods->xClose(shim->real);
    // The name alone is freed, since the memory of the ShimFile belongs to SQLite.
    delete shim->name;
    shim->name = nullptr;
    return rc;
}
int shimRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}
int shimWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (doomed(f)) {
        return SQLITE_IOERR_WRITE;
    }
    return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (doomed(f)) {
        return SQLITE_IOERR_TRUNCATE;
    }
    return real(f)->pMethods->xTruncate(real(f), size);
}
int shimSync(sqlite3_file* f, int flags) {
    if (doomed(f)) {
        return SQLITE_IOERR_FSYNC;
    }
    return real(f)->pMethods->xSync(real(f), flags);
}
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int shimLock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xLock(real(f), level);
}
int shimUnlock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xUnlock(real(f), level);
}
int shimCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int shimFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int shimSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int shimDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}

// Version 1: no shared memory and no mapped reads, so every page goes through xRead/xWrite.
const sqlite3_io_methods g_methods = {
    1,
    shimClose,
    shimRead,
    shimWrite,
    shimTruncate,
    shimSync,
    shimFileSize,
    shimLock,
    shimUnlock,
    shimCheckReservedLock,
    shimFileControl,
    shimSectorSize,
    shimDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(f);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    // SQLite calls xClose on a file whose pMethods is set, even after a failed open. It stays null
    // until the name exists, so shimClose does not run on a half-built ShimFile.
    shim->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
    if (rc != SQLITE_OK || shim->real->pMethods == nullptr) {
        return rc;
    }
    shim->name = new std::string(name != nullptr ? name : "");
    shim->base.pMethods = &g_methods;
    return rc;
}

} // namespace

FailingDisk::FailingDisk() {
    g_real = sqlite3_vfs_find(nullptr);
    g_shim = *g_real;
    g_shim.zName = "tandril-failing-disk";
    g_shim.pNext = nullptr;
    // SQLite allocates this many bytes per file, enough for the shim and the real file behind it.
    // A ShimFile of 24 bytes counts as 32, while the real file starts at byte 24.
    g_shim.szOsFile = int(sizeof(ShimFile) + 8 - sizeof(ShimFile) % 8) + g_real->szOsFile;
    g_shim.xOpen = shimOpen;
    sqlite3_vfs_register(&g_shim, 1);
}

FailingDisk::~FailingDisk() {
    g_doomed.clear();
    sqlite3_vfs_unregister(&g_shim);
}

// The path must equal, character for character, the full name SQLite opens. Files already open are
// affected at once, because doomed() compares on each call.
void FailingDisk::failWritesTo(const QString& path) {
    g_doomed = path.toStdString();
}

void FailingDisk::heal() {
    g_doomed.clear();
}

} // namespace tandril::test
