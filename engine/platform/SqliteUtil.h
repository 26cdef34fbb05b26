#pragma once
// Small helpers over SQLite's C interface for the save file's code.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// SQLite URI for a path: every byte outside the unreserved set is percent-encoded.
std::string SqliteFileUri(const std::filesystem::path& path, std::string_view query);

SqliteStatement SqlitePrepare(sqlite3* db, std::string_view sql, int& rc);

// Run a statement that returns nothing of interest; SQLITE_OK or the error code.
int SqliteExec(sqlite3* db, const char* sql);

// The first column of every row of a query, as text; nullopt when the query failed.
std::optional<std::vector<std::string>> SqliteColumn(sqlite3* db, std::string_view sql, int& rc);

}  // namespace engine
