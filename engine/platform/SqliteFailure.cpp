#include "engine/platform/SqliteFailure.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <filesystem>

namespace engine {

namespace {

// Whether the folder of the connection's file has next to no room left.
bool FolderIsFull(sqlite3* db) {
    const char* file = sqlite3_db_filename(db, "main");
    if (!file || !*file) return false;
    struct statvfs space {};
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (statvfs(folder.c_str(), &space) != 0) return false;
    return static_cast<unsigned long long>(space.f_bavail) * space.f_frsize < 64 * 1024;
}

}  // namespace

SqliteFailure DescribeSqliteFailure(sqlite3* db, int rc) {
    // SQLite says "disk I/O error" for a full disk met while growing its index file, and the
    // errno it keeps may be a later call's: the room left tells.
    const int systemError = db ? sqlite3_system_errno(db) : 0;
    const bool full = (rc & 0xff) == SQLITE_FULL || systemError == ENOSPC ||
                      systemError == EDQUOT || systemError == EFBIG ||
                      ((rc & 0xff) == SQLITE_IOERR && db && FolderIsFull(db));
    if (full) return {"the disk is full", true};
    return {db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), false};
}

}  // namespace engine
