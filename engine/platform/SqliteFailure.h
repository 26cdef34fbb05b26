#pragma once
// How a failed SQLite call on the save is put into words, telling a full disk apart.
#include <string>

#include "engine/core/Result.h"

struct sqlite3;

namespace engine {

struct SqliteFailure {
    std::string reason;
    bool diskFull = false;  // no room left for the file (or it may not grow)
};

// A write to the save that worked, or how it failed.
using SqliteWrite = Result<void, SqliteFailure>;

// `rc` is the failed call's result code; the connection's errno tells what the disk said.
SqliteFailure DescribeSqliteFailure(sqlite3* db, int rc);

}  // namespace engine
