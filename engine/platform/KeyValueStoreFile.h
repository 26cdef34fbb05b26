#pragma once
// The save file: an SQLite database holding one table of keys with their kinds and values.
// Opening locks the save for this process, checks the file read-only and loads it whole; only
// a sound Barnstack save is then opened for writing, so a file that fails the checks is never
// changed, and a refused open leaves nothing behind.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/platform/KeyValueStoreBatch.h"
#include "engine/platform/SaveFileLock.h"
#include "engine/platform/SqliteFailure.h"
#include "engine/platform/SqliteUtil.h"

namespace engine {

// Whether a write returns only once it would survive a power cut, not just a crash.
enum class WaitForDisk { No, Yes };

struct StoreOpenOptions {
    // Put the newest good backup in place first; the file it replaces is kept, renamed.
    bool restoreNewestBackup = false;
    // A backup is made at the first write once this much time has passed since the newest.
    std::chrono::seconds backupInterval{3600};
    // How long a save that another process holds for a moment is waited for before the open
    // is refused.
    std::chrono::milliseconds busyWait{5000};
    // Called after each step of the open that leaves the files in a new state, with the
    // step's name: tests end the process there to show that a kill at any step is safe.
    std::function<void(std::string_view step)> afterStep;
};

class KeyValueStoreFile;

struct StoreFileOpening {
    std::unique_ptr<KeyValueStoreFile> file;
    StoreKeyMap<StoreValue> values;  // everything the file holds
};

class KeyValueStoreFile {
public:
    // Folders are created as needed; a missing file becomes a new, empty save. A refusal says
    // "STORE: ..." naming the file.
    static Result<StoreFileOpening> Open(const std::filesystem::path& path,
                                         const StoreOpenOptions& options = {});
    ~KeyValueStoreFile();

    // Apply the batch in one transaction (an empty batch with WaitForDisk::Yes only syncs
    // what earlier writes left unsynced). On failure the transaction is rolled back and the
    // file is as before.
    SqliteWrite Write(const StoreBatch& batch, WaitForDisk wait);
    // After a write that worked: a backup when one is due (a failed one is logged and tried
    // again after the next write).
    void BackUpIfDue();

    const std::filesystem::path& Path() const { return path_; }

private:
    KeyValueStoreFile(std::filesystem::path path, std::unique_ptr<SaveFileLock> lock,
                      SqliteConnection db, std::int64_t stamp);
    SqliteWrite Apply(const StoreBatch& batch);
    using Clock = std::chrono::steady_clock;
    SqliteWrite Sync();

    std::filesystem::path path_;
    std::unique_ptr<SaveFileLock> lock_;  // let go of only after the connection is closed
    SqliteConnection db_;
    std::int64_t stamp_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    SqliteStatement clear_;
    SqliteStatement writeStamp_;
    bool unsynced_ = false;  // commits made with synchronous=NORMAL since the last sync
    std::chrono::seconds backupInterval_{0};
    std::chrono::milliseconds busyWait_{0};
    Clock::time_point nextBackup_;
    bool backupFailing_ = false;  // logged once per run of failures
};

}  // namespace engine
