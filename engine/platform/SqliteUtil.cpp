/*
 * Wraps SQLite handles in owning pointers and runs simple statements through them. SqliteColumn
 * builds on SqlitePrepare, and both hand the result code back through rc.
 */
#include "engine/platform/SqliteUtil.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {

void SqliteCloser::operator()(sqlite3* db) const {
    // The v2 call accepts a connection that still has unfinalized statements and frees it once the
    // last one is finalized.
    sqlite3_close_v2(db);
}
void SqliteFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::string SqliteFileUri(const std::filesystem::path& path, std::string_view query) {
    std::string uri = "file:";
    // Read as unsigned, so a byte above 127 gives two hex digits. A '?' in the path becomes %3F
    // and cannot start the query early.
    for (unsigned char c : path.string()) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain)
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    uri += '?';
    uri += query;
    return uri;
}

SqliteStatement SqlitePrepare(sqlite3* db, std::string_view sql, int& rc) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    return SqliteStatement(statement);
}

int SqliteExec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::optional<std::vector<std::string>> SqliteColumn(sqlite3* db, std::string_view sql, int& rc) {
    SqliteStatement statement = SqlitePrepare(db, sql, rc);
    if (rc != SQLITE_OK) return std::nullopt;
    std::vector<std::string> rows;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        // Copied at once, because the next step invalidates the text; NULL becomes an empty
        // string.
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (rc != SQLITE_DONE) return std::nullopt;
    // The normal end, SQLITE_DONE, is reported as SQLITE_OK.
    rc = SQLITE_OK;
    return rows;
}

}  // namespace engine
