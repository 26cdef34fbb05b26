/*
 * Puts a layer between SQLite and its real VFS that charges file growth to one shared counter and
 * refuses what the counter cannot cover. The constructor registers the layer as the default, and
 * Open then gives each file a method table that forwards to the real file stored right behind the
 * wrapper. Write, Truncate, ShmMap and Delete adjust the counter; the other calls leave it alone.
 * The state is global, so only one SmallDisk may live at a time: a second would find this layer as
 * the default and wrap it around itself.
 */
#include "tests/engine/platform/SmallDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>

namespace storetest {
namespace {

std::mutex gMutex;           // the writer thread and the test both write
std::int64_t gFree = 0;      // guarded by gMutex
std::atomic<int> gErrno{0};  // what the last refused write would have set
sqlite3_vfs* gReal = nullptr;

// The base must stay the first member, because SQLite passes back a sqlite3_file pointer that Of
// casts to this type. The real VFS's file begins directly after the struct, in the extra bytes
// that szOsFile asks for.
struct File {
    sqlite3_file base;
    int shmRegions;  // index regions this file has mapped, each taking room
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* Of(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}
sqlite3_file* Real(sqlite3_file* f) {
    return Of(f)->real();
}

// Takes `bytes` of room, or fails as the disk would.
bool Take(std::int64_t bytes) {
    // One lock covers the test and the subtraction, so two threads cannot spend the same room.
    // With 100 free, taking 60 leaves 40, and a second 60 is refused and leaves 40.
    std::lock_guard lock(gMutex);
    if (bytes > gFree) {
        gErrno = ENOSPC;
        return false;
    }
    gFree -= bytes;
    return true;
}
void GiveBack(std::int64_t bytes) {
    std::lock_guard lock(gMutex);
    gFree += bytes;
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
// Charges only for bytes past the current end. In a file of 8192 bytes, writing 4096 at offset
// 4096 costs nothing and works even with no room left, while the same write at 8192 costs 4096.
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    sqlite3_int64 size = 0;
    Real(f)->pMethods->xFileSize(Real(f), &size);
    if (!Take(std::max<sqlite3_int64>(0, offset + amount - size))) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 newSize) {
    sqlite3_int64 size = 0;
    Real(f)->pMethods->xFileSize(Real(f), &size);
    if (newSize > size && !Take(newSize - size)) return SQLITE_FULL;
    if (newSize < size) GiveBack(size - newSize);
    return Real(f)->pMethods->xTruncate(Real(f), newSize);
}
int Sync(sqlite3_file* f, int flags) {
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
// Charges for index regions this file has not mapped yet. With one mapped, extending to region 2
// at 32768 bytes each takes (2 + 1 - 1) * 32768 = 65536. Mapping a known region again is free.
int ShmMap(sqlite3_file* f, int region, int regionSize, int extend, void volatile** out) {
    File* file = Of(f);
    if (extend && region >= file->shmRegions) {
        if (!Take(static_cast<std::int64_t>(region + 1 - file->shmRegions) * regionSize))
            return SQLITE_IOERR_SHMSIZE;
        file->shmRegions = region + 1;
    }
    return Real(f)->pMethods->xShmMap(Real(f), region, regionSize, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    // No memory-mapped reads: every write goes through Write.
    *out = nullptr;
    (void)f, (void)offset, (void)amount;
    // Success with a null page tells SQLite to fall back to xRead.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    (void)f, (void)offset, (void)page;
    return SQLITE_OK;
}

// Filled by position, so the order must match sqlite3_io_methods; version 3 is the one that
// includes Fetch and Unfetch.
const sqlite3_io_methods kMethods = {
    3,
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
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = Of(f);
    // SQLite calls xClose on any file whose pMethods is set, even after a failed open, so it stays
    // null until the real file is open.
    file->base.pMethods = nullptr;
    file->shmRegions = 0;
    const int rc = gReal->xOpen(gReal, name, file->real(), flags, outFlags);
    if (rc == SQLITE_OK && file->real()->pMethods) file->base.pMethods = &kMethods;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    std::error_code missing;
    // The size has to be read before the file is gone. The error code keeps a missing file from
    // throwing, and then no room is given back.
    const auto size = std::filesystem::file_size(name, missing);
    const int rc = gReal->xDelete(gReal, name, syncDir);
    if (rc == SQLITE_OK && !missing) GiveBack(static_cast<std::int64_t>(size));
    return rc;
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return gReal->xAccess(gReal, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return gReal->xFullPathname(gReal, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return gReal->xRandomness(gReal, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return gReal->xSleep(gReal, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return gReal->xCurrentTime(gReal, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    // Reading clears the stored error, so one refusal is reported once and later questions reach
    // the real VFS.
    if (const int refused = gErrno.exchange(0)) return refused;
    return gReal->xGetLastError(gReal, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return gReal->xCurrentTimeInt64(gReal, out);
}

sqlite3_vfs gVfs;

}  // namespace

SmallDisk::SmallDisk(std::int64_t freeBytes) {
    sqlite3_initialize();
    gReal = sqlite3_vfs_find(nullptr);
    gFree = freeBytes;
    gVfs = {};
    // Version 2 adds xCurrentTimeInt64 and stops short of the system call hooks of version 3.
    gVfs.iVersion = 2;
    gVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
    gVfs.mxPathname = gReal->mxPathname;
    gVfs.zName = "small-disk";
    gVfs.xOpen = Open;
    gVfs.xDelete = Delete;
    gVfs.xAccess = Access;
    gVfs.xFullPathname = FullPathname;
    gVfs.xDlOpen = nullptr;
    gVfs.xRandomness = Randomness;
    gVfs.xSleep = Sleep;
    gVfs.xCurrentTime = CurrentTime;
    gVfs.xGetLastError = GetLastError;
    gVfs.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(&gVfs, /*makeDflt=*/1);
}

SmallDisk::~SmallDisk() {
    sqlite3_vfs_unregister(&gVfs);
    // Registering a VFS that is already known just makes it the default again.
    sqlite3_vfs_register(gReal, /*makeDflt=*/1);
}

// Sets the room left from now on, whatever the files already hold; it does not add to the old
// figure.
void SmallDisk::SetFree(std::int64_t freeBytes) {
    std::lock_guard lock(gMutex);
    gFree = freeBytes;
}

std::int64_t SmallDisk::Free() const {
    std::lock_guard lock(gMutex);
    return gFree;
}

}  // namespace storetest
