#pragma once
// The save file: an SQLite database holding one table of keys with their kinds and values.
// Opening checks the file read-only and loads it whole; only a sound Barnstack save is then
// opened for writing, so a file that fails the checks is never changed.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/KeyValueStoreBatch.h"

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

// Whether a write returns only once it would survive a power cut, not just a crash.
enum class WaitForDisk { No, Yes };

class KeyValueStoreFile;

struct StoreFileOpening {
    std::unique_ptr<KeyValueStoreFile> file;  // null when the file was refused
    StoreKeyMap<StoreValue> values;           // everything the file holds
    std::string error;                        // "STORE: ..." naming the file, when refused
};

class KeyValueStoreFile {
public:
    // Folders are created as needed; a missing file becomes a new, empty save.
    static StoreFileOpening Open(const std::filesystem::path& path);

    // Apply the batch in one transaction (an empty batch with WaitForDisk::Yes only syncs
    // what earlier writes left unsynced). Returns an empty string on success, else what went
    // wrong; the transaction is then rolled back and the file is as before.
    std::string Write(const StoreBatch& batch, WaitForDisk wait);

    const std::filesystem::path& Path() const { return path_; }

private:
    KeyValueStoreFile(std::filesystem::path path, SqliteConnection db);
    std::string Apply(const StoreBatch& batch);
    std::string Sync();

    std::filesystem::path path_;
    SqliteConnection db_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    SqliteStatement clear_;
    bool unsynced_ = false;  // commits made with synchronous=NORMAL since the last sync
};

}  // namespace engine
