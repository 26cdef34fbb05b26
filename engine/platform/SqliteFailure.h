#pragma once
// How a failed SQLite call on the save is put into words, telling a full disk apart.
#include <string>

struct sqlite3;

namespace engine {

struct SqliteFailure {
    std::string reason;     // empty when nothing failed
    bool diskFull = false;  // no room left for the file (or it may not grow)

    explicit operator bool() const { return !reason.empty(); }
};

// `rc` is the failed call's result code; the connection's errno tells what the disk said.
SqliteFailure DescribeSqliteFailure(sqlite3* db, int rc);

}  // namespace engine
