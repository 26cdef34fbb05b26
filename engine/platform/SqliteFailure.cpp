#include "engine/platform/SqliteFailure.h"

#include <sqlite3.h>

#include <cerrno>

namespace engine {

SqliteFailure DescribeSqliteFailure(sqlite3* db, int rc) {
    // SQLite says "disk I/O error" for a full disk met while growing its index file.
    const int systemError = db ? sqlite3_system_errno(db) : 0;
    const bool full = (rc & 0xff) == SQLITE_FULL || systemError == ENOSPC ||
                      systemError == EDQUOT || systemError == EFBIG;
    if (full) return {"the disk is full", true};
    return {db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), false};
}

}  // namespace engine
