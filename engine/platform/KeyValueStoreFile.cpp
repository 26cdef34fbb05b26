#include "engine/platform/KeyValueStoreFile.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

void SqliteCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqliteFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

namespace {

constexpr const char* kTable = "keyvalues";
constexpr int kLayoutVersion = 1;  // PRAGMA user_version of the files this code writes

// The kind column: which alternative of StoreValue the row holds. Floats are kept as their
// 32-bit pattern in an integer, because SQLite turns NaN into NULL and -0.0 into 0.
enum Kind : int { KindInt = 0, KindFloat = 1, KindString = 2 };

int KindOf(const StoreValue& value) {
    if (std::holds_alternative<std::int32_t>(value)) return KindInt;
    if (std::holds_alternative<float>(value)) return KindFloat;
    return KindString;
}

constexpr const char* kCreateSql =
    "CREATE TABLE keyvalues(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

std::string Refusal(const std::filesystem::path& path, std::string_view what) {
    return fmt::format("STORE: save file {} {}; it was left untouched", path.string(), what);
}

// SQLite URI for a path: every byte outside the unreserved set is percent-encoded.
std::string FileUri(const std::filesystem::path& path, std::string_view query) {
    std::string uri = "file:";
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

SqliteStatement Prepare(sqlite3* db, std::string_view sql, int& rc) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    return SqliteStatement(statement);
}

// Run a statement that returns nothing of interest; SQLITE_OK or the error code.
int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The first column of every row of a query, as text; nullopt when the query failed.
std::optional<std::vector<std::string>> Column(sqlite3* db, std::string_view sql, int& rc) {
    SqliteStatement statement = Prepare(db, sql, rc);
    if (rc != SQLITE_OK) return std::nullopt;
    std::vector<std::string> rows;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (rc != SQLITE_DONE) return std::nullopt;
    rc = SQLITE_OK;
    return rows;
}

// How a failed read of the file is put to the player.
std::string ReadFailure(const std::filesystem::path& path, sqlite3* db, int rc) {
    std::string reason = sqlite3_errmsg(db);
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
            return Refusal(path, fmt::format("is not a Barnstack save ({})", reason));
        case SQLITE_CORRUPT:
            return Refusal(path, fmt::format("is damaged ({})", reason));
        default:
            return Refusal(path, fmt::format("cannot be read ({})", reason));
    }
}

// A row's value as its kind says, or nullopt when the row does not hold that kind.
std::optional<StoreValue> ReadValue(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
    const int kind = sqlite3_column_int(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == KindInt && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return StoreValue(static_cast<std::int32_t>(value));
    }
    if (kind == KindFloat && type == SQLITE_INTEGER) {
        const sqlite3_int64 bits = sqlite3_column_int64(row, 2);
        if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        return StoreValue(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    }
    if (kind == KindString && type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        return StoreValue(
            std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
    }
    return std::nullopt;
}

struct CheckedContents {
    std::string error;  // set when the file is refused
    bool hasTable = false;
    StoreKeyMap<StoreValue> values;
};

// Look at the file without the power to change it: integrity, layout, then every row.
CheckedContents CheckReadOnly(const std::filesystem::path& path) {
    CheckedContents result;
    // NOTE: with no -wal beside the file the main file is the whole save, so it is opened as
    // immutable: SQLite then creates no -wal or -shm next to a file that may turn out damaged.
    std::error_code ignored;
    const bool walExists = std::filesystem::exists(path.string() + "-wal", ignored);
    const std::string uri = FileUri(path, walExists ? "mode=ro" : "immutable=1");
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    SqliteConnection db(raw);
    if (rc != SQLITE_OK) {
        result.error = Refusal(path, fmt::format("cannot be opened ({})",
                                                 raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
        return result;
    }

    auto integrity = Column(db.get(), "PRAGMA quick_check", rc);
    if (!integrity) {
        result.error = ReadFailure(path, db.get(), rc);
        return result;
    }
    if (integrity->size() != 1 || integrity->front() != "ok") {
        result.error = Refusal(
            path,
            fmt::format("is damaged ({})", integrity->empty() ? "no result" : integrity->front()));
        return result;
    }

    auto tables =
        Column(db.get(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", rc);
    if (!tables) {
        result.error = ReadFailure(path, db.get(), rc);
        return result;
    }
    if (tables->empty()) return result;  // an empty database: a save that was never written
    if (std::find(tables->begin(), tables->end(), kTable) == tables->end()) {
        result.error =
            Refusal(path, fmt::format("is not a Barnstack save (it holds other tables: {})",
                                      fmt::join(*tables, ", ")));
        return result;
    }
    auto version = Column(db.get(), "PRAGMA user_version", rc);
    if (!version) {
        result.error = ReadFailure(path, db.get(), rc);
        return result;
    }
    if (version->size() != 1 || version->front() != std::to_string(kLayoutVersion)) {
        result.error = Refusal(path, fmt::format("has an unknown layout (version {})",
                                                 version->empty() ? "?" : version->front()));
        return result;
    }
    auto columns = Column(db.get(), "SELECT name FROM pragma_table_info('keyvalues')", rc);
    if (!columns) {
        result.error = ReadFailure(path, db.get(), rc);
        return result;
    }
    if (*columns != std::vector<std::string>{"key", "kind", "value"}) {
        result.error =
            Refusal(path, fmt::format("has the wrong layout (table {} has the columns {})", kTable,
                                      fmt::join(*columns, ", ")));
        return result;
    }

    SqliteStatement rows = Prepare(db.get(), "SELECT key, kind, value FROM keyvalues", rc);
    if (rc != SQLITE_OK) {
        result.error = ReadFailure(path, db.get(), rc);
        return result;
    }
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        std::string keyText(key ? key : "",
                            static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 0)));
        std::optional<StoreValue> value = ReadValue(rows.get());
        if (!value) {
            Log::Warning(
                fmt::format("STORE: key \"{}\" in save file {} holds a damaged value; it reads "
                            "as the default until it is written again",
                            keyText, path.string()));
            continue;
        }
        result.values.insert_or_assign(std::move(keyText), std::move(*value));
    }
    if (rc != SQLITE_DONE) {
        result.values.clear();
        result.error = ReadFailure(path, db.get(), rc);
        return result;
    }
    result.hasTable = true;
    return result;
}

}  // namespace

KeyValueStoreFile::KeyValueStoreFile(std::filesystem::path path, SqliteConnection db)
    : path_(std::move(path)), db_(std::move(db)) {}

StoreFileOpening KeyValueStoreFile::Open(const std::filesystem::path& path) {
    StoreFileOpening opening;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    const bool existed = std::filesystem::exists(status);
    if (existed && !std::filesystem::is_regular_file(status)) {
        opening.error = Refusal(path, "is not a regular file");
        return opening;
    }

    CheckedContents contents;
    if (existed) {
        contents = CheckReadOnly(path);
        if (!contents.error.empty()) {
            opening.error = std::move(contents.error);
            return opening;
        }
    } else if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            opening.error = fmt::format("STORE: cannot create save file {} (folder {}: {})",
                                        path.string(), path.parent_path().string(), ec.message());
            return opening;
        }
    }

    // Only now, with the file known to be sound (or absent), open it for writing.
    // `problem` completes "save file X ..." for an existing file; a new one just names the reason.
    auto failure = [&](std::string_view problem, std::string_view reason) {
        return existed
                   ? Refusal(path, fmt::format("{} ({})", problem, reason))
                   : fmt::format("STORE: cannot create save file {} ({})", path.string(), reason);
    };
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE);
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    SqliteConnection db(raw);
    if (rc != SQLITE_OK) {
        opening.error =
            failure("cannot be opened for writing", raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return opening;
    }
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        opening.error = failure("cannot be written", "the file is read-only");
        return opening;
    }
    sqlite3_busy_timeout(db.get(), 2000);
    auto journal = Column(db.get(), "PRAGMA journal_mode=WAL", rc);
    if (!journal || journal->size() != 1 || journal->front() != "wal") {
        opening.error =
            failure("cannot be written",
                    fmt::format("no write-ahead log can be kept next to it: {}",
                                journal ? "the folder refused it" : sqlite3_errmsg(db.get())));
        return opening;
    }
    rc = Exec(db.get(), "PRAGMA synchronous=NORMAL");
    // Creating the table (or, for an existing save, an empty write) proves the file and its
    // folder take writes before the game relies on them.
    if (rc == SQLITE_OK) rc = Exec(db.get(), "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && !contents.hasTable) {
        rc = Exec(db.get(), kCreateSql);
        if (rc == SQLITE_OK)
            rc = Exec(db.get(), fmt::format("PRAGMA user_version={}", kLayoutVersion).c_str());
    }
    if (rc == SQLITE_OK) rc = Exec(db.get(), "COMMIT");
    if (rc != SQLITE_OK) {
        opening.error = failure("cannot be written", sqlite3_errmsg(db.get()));
        return opening;
    }

    std::unique_ptr<KeyValueStoreFile> file(new KeyValueStoreFile(path, std::move(db)));
    file->upsert_ =
        Prepare(file->db_.get(),
                "INSERT OR REPLACE INTO keyvalues(key, kind, value) VALUES(?1, ?2, ?3)", rc);
    if (rc == SQLITE_OK)
        file->erase_ = Prepare(file->db_.get(), "DELETE FROM keyvalues WHERE key = ?1", rc);
    if (rc == SQLITE_OK) file->clear_ = Prepare(file->db_.get(), "DELETE FROM keyvalues", rc);
    if (rc != SQLITE_OK) {
        opening.error = failure("cannot be written", sqlite3_errmsg(file->db_.get()));
        return opening;
    }
    opening.file = std::move(file);
    opening.values = std::move(contents.values);
    return opening;
}

std::string KeyValueStoreFile::Write(const StoreBatch& batch, WaitForDisk wait) {
    int moved = 0;
    if (sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
        moved)
        return "the file was removed or replaced while the game ran";
    if (batch.Empty()) return wait == WaitForDisk::Yes && unsynced_ ? Sync() : std::string();

    // synchronous=FULL syncs the log at commit, which also covers every earlier commit.
    if (wait == WaitForDisk::Yes) Exec(db_.get(), "PRAGMA synchronous=FULL");
    std::string error = Apply(batch);
    if (wait == WaitForDisk::Yes) Exec(db_.get(), "PRAGMA synchronous=NORMAL");
    if (error.empty()) unsynced_ = wait == WaitForDisk::No;
    return error;
}

std::string KeyValueStoreFile::Apply(const StoreBatch& batch) {
    sqlite3* db = db_.get();
    auto step = [db](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    };
    int rc = Exec(db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && batch.clearAll) rc = step(clear_.get());
    for (auto it = batch.changes.begin(); rc == SQLITE_OK && it != batch.changes.end(); ++it) {
        const std::string& key = it->first;
        const std::optional<StoreValue>& value = it->second;
        sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
        sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (value) {
            sqlite3_bind_int(statement, 2, KindOf(*value));
            if (const auto* number = std::get_if<std::int32_t>(&*value))
                sqlite3_bind_int(statement, 3, *number);
            else if (const auto* real = std::get_if<float>(&*value))
                sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(*real));
            else {
                const std::string& text = std::get<std::string>(*value);
                sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC,
                                    SQLITE_UTF8);
            }
        }
        rc = step(statement);
    }
    if (rc == SQLITE_OK) rc = Exec(db, "COMMIT");
    if (rc == SQLITE_OK) return {};
    std::string error = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    return error;
}

std::string KeyValueStoreFile::Sync() {
    // A checkpoint syncs the log before it copies it into the main file.
    if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                  nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db_.get());
    unsynced_ = false;
    return {};
}

}  // namespace engine
