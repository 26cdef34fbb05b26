#include "engine/platform/KeyValueStoreFile.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <random>
#include <system_error>
#include <vector>

#include "engine/core/BitCast.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStoreCheck.h"
#include "engine/platform/SaveBackups.h"
#include "engine/platform/SaveFileNames.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps integers and text just as they are bound;
// kind tells how to read them back.
constexpr const char* kCreateSql =
    "CREATE TABLE keyvalues(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

// These numbers are stored in the file's kind column, so changing one would make existing saves
// read wrongly.
int KindOf(const StoreValue& value) {
    if (std::holds_alternative<std::int32_t>(value)) return 0;
    if (std::holds_alternative<float>(value)) return 1;
    return 2;
}

// Joins two 32-bit draws into one 64-bit number. The first is widened before the shift, because
// shifting a 32-bit value by 32 is undefined.
std::int64_t NewStamp() {
    std::random_device device;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(device()) << 32) | device());
}

// What an open creates: the file, its log and index, missing folders. A refused open removes
// them again, deepest first.
class Leftovers {
public:
    // Has to run before the open creates anything, since it records only what is absent at this
    // moment.
    explicit Leftovers(const std::filesystem::path& path) {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::path file = path.string() + suffix;
            if (!std::filesystem::exists(file, ignored)) files_.push_back(std::move(file));
        }
        // Walks up until a folder exists. With only /a present, /a/b/c/save yields /a/b/c and then
        // /a/b, which is the order in which they can be removed.
        for (auto folder = path.parent_path(); !folder.empty() && folder != folder.root_path() &&
                                               !std::filesystem::exists(folder, ignored);
             folder = folder.parent_path())
            folders_.push_back(folder);
    }
    void Remove() const {
        std::error_code ignored;
        for (const auto& file : files_) std::filesystem::remove(file, ignored);
        // Removing a folder that is not empty fails, and the error is ignored, so a folder that
        // has gained other files stays.
        for (const auto& folder : folders_) std::filesystem::remove(folder, ignored);
    }

private:
    std::vector<std::filesystem::path> files_;
    std::vector<std::filesystem::path> folders_;
};

// Puts the newest good backup in place of the save. The copy is locked before it takes the
// save's name, so no other copy of the game gets in between; the file it replaces (with its
// log) is kept under a new name. The lock is then the copy's.
Result<void> RestoreNewestBackup(const std::filesystem::path& path,
                                 std::unique_ptr<SaveFileLock>& lock,
                                 const std::function<void(std::string_view)>& step) {
    const std::optional<std::filesystem::path> backup = NewestGoodBackup(path);
    if (!backup)
        return Fail(fmt::format("STORE: no good backup of save file {} was found beside it",
                                path.string()));
    const std::filesystem::path copy = path.string() + ".restore-in-progress";
    std::error_code ec;
    std::filesystem::copy_file(*backup, copy, std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (ec)
        return Fail(fmt::format("STORE: backup {} cannot be copied to restore save file {} ({})",
                                backup->string(), path.string(), ec.message()));
    Result<std::unique_ptr<SaveFileLock>> copyLock = SaveFileLock::Acquire(copy);
    std::error_code ignored;
    if (!copyLock) {
        std::filesystem::remove(copy, ignored);
        return Fail(std::move(copyLock).error());
    }
    step("backup copied");
    // The file and its log are copied aside first, so that at every
    // moment the save's name holds either the old save or the backup.
    const std::filesystem::path aside = UnusedStampedName(path.string() + ".before-restore");
    const std::filesystem::path log = path.string() + "-wal";
    const bool hasLog = std::filesystem::exists(log, ignored);
    if (hasLog) std::filesystem::copy_file(log, aside.string() + "-wal", ec);
    if (!ec) std::filesystem::copy_file(path, aside, ec);
    if (!ec) {
        step("old save copied aside");
        std::filesystem::rename(copy, path, ec);
    }
    if (ec) {
        std::filesystem::remove(copy, ignored);
        std::filesystem::remove(aside, ignored);
        if (hasLog) std::filesystem::remove(aside.string() + "-wal", ignored);
        return Fail(fmt::format("STORE: save file {} cannot be replaced by backup {} ({})",
                                path.string(), backup->string(), ec.message()));
    }
    step("backup in place");
    std::filesystem::remove(log, ignored);
    std::filesystem::remove(path.string() + "-shm", ignored);
    lock = std::move(copyLock).value();
    Log::Warning(fmt::format(
        "STORE: save file {} was restored from backup {}; the file it replaced is kept as {}",
        path.string(), backup->string(), aside.string()));
    return {};
}

// "\nSTORE: the newest good backup is ..." when there is one, to follow a refusal.
std::string BackupHint(const std::filesystem::path& path) {
    const std::optional<std::filesystem::path> backup = NewestGoodBackup(path);
    if (!backup) return {};
    // Has a value here, because ListBackups only returns names that BackupTime can read.
    const auto made = BackupTime(*backup);
    return fmt::format(
        "\nSTORE: the newest good backup is {} (made {:%Y-%m-%d %H:%M} UTC); start with "
        "--restore-backup to put it in place",
        backup->string(), std::chrono::floor<std::chrono::minutes>(*made));
}

// When the first backup of this run is due: at the first write when the newest is older
// than the interval (or there is none), else once it is.
std::chrono::steady_clock::time_point FirstBackupDue(const std::filesystem::path& path,
                                                     std::chrono::seconds interval) {
    // The due time uses the steady clock, so later changes to the wall clock do not move it. Only
    // the age of the newest backup, whose name holds a wall-clock time, needs the system clock.
    const auto now = std::chrono::steady_clock::now();
    const std::vector<std::filesystem::path> backups = ListBackups(path);
    if (backups.empty()) return now;
    const auto age = std::chrono::system_clock::now() - *BackupTime(backups.front());
    // A negative age means the name lies in the future, as after the clock was set back; waiting
    // for it to age could take very long, so a backup is due at once. With an interval of 3600 s
    // and a newest backup 600 s old, the next is due in 3000 s.
    if (age < std::chrono::seconds(0) || age >= interval) return now;
    return now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(interval - age);
}

// A checkpoint finds the log busy at once, without the busy wait, while another process is
// rebuilding the log's index; it is tried again until `wait` has passed.
int CheckpointWaiting(sqlite3* db, int mode, std::chrono::milliseconds wait) {
    constexpr int kPauseMs = 10;
    const auto until = std::chrono::steady_clock::now() + wait;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_wal_checkpoint_v2(db, "main", mode, nullptr, nullptr)) == SQLITE_BUSY &&
           std::chrono::steady_clock::now() < until)
        sqlite3_sleep(kPauseMs);
    return rc;
}

}  // namespace

KeyValueStoreFile::KeyValueStoreFile(std::filesystem::path path, std::unique_ptr<SaveFileLock> lock,
                                     SqliteConnection db, std::int64_t stamp)
    : path_(std::move(path)), lock_(std::move(lock)), db_(std::move(db)), stamp_(stamp) {}

// Members are destroyed in reverse order of declaration: the statements go before db_, and db_
// before lock_. Reordering them in the class would change that.
KeyValueStoreFile::~KeyValueStoreFile() = default;

Result<StoreFileOpening> KeyValueStoreFile::Open(const std::filesystem::path& path,
                                                 const StoreOpenOptions& options) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return Fail(SaveRefusal(path, "is not a regular file"));
    }
    const Leftovers leftovers(path);
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            leftovers.Remove();
            return Fail(fmt::format("STORE: cannot create save file {} (folder {}: {})",
                                    path.string(), path.parent_path().string(), ec.message()));
        }
    }
    // An empty file is a save not yet written, like a missing one.
    bool existed = std::filesystem::exists(path, ec);
    // Taken before the file is looked at: another copy may be writing it.
    Result<std::unique_ptr<SaveFileLock>> locked = SaveFileLock::Acquire(path);
    if (!locked) {
        leftovers.Remove();
        return Fail(std::move(locked).error());
    }
    std::unique_ptr<SaveFileLock> lock = std::move(locked).value();
    auto step = [&options](std::string_view name) {
        if (options.afterStep) options.afterStep(name);
    };
    step("locked");
    SqliteConnection db;
    auto refuse = [&](std::string error) {
        db.reset();
        leftovers.Remove();
        lock.reset();
        return Fail(std::move(error));
    };

    if (options.restoreNewestBackup) {
        if (Result<void> restored = RestoreNewestBackup(path, lock, step); !restored)
            return refuse(std::move(restored).error().message);
        existed = true;
    }

    CheckedContents contents;
    if (existed) {
        Result<CheckedContents> checked = CheckSave(path, options.busyWait);
        if (!checked) return refuse(checked.error().message + BackupHint(path));
        contents = std::move(checked).value();
        step("checked");
    }

    // Only now, with the file known to be sound (or absent), open it for writing.
    auto failure = [&](std::string_view problem, const SqliteFailure& why) {
        return existed ? SaveRefusal(path, fmt::format("{} ({})", problem, why.reason))
                       : fmt::format("STORE: cannot create save file {} ({})", path.string(),
                                     why.reason);
    };
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    db.reset(raw);
    step("opened for writing");
    if (rc != SQLITE_OK)
        return refuse(failure("cannot be opened for writing", DescribeSqliteFailure(raw, rc)));
    if (sqlite3_db_readonly(db.get(), "main") == 1)
        return refuse(failure("cannot be written", {"the file is read-only"}));
    sqlite3_busy_timeout(db.get(), static_cast<int>(options.busyWait.count()));
    auto journal = SqliteColumn(db.get(), "PRAGMA journal_mode=WAL", rc);
    if (!journal || journal->size() != 1 || journal->front() != "wal") {
        SqliteFailure why = DescribeSqliteFailure(db.get(), rc);
        if (!why.diskFull)
            why.reason = fmt::format("no write-ahead log can be kept next to it: {}",
                                     journal ? "the folder refused it" : why.reason);
        return refuse(failure("cannot be written", why));
    }
    step("log kept");
    rc = SqliteExec(db.get(), "PRAGMA synchronous=NORMAL");
    // What the log holds goes into the file first, so that the new stamp is all a log that
    // is lost before the next checkpoint can take with it.
    if (rc == SQLITE_OK)
        rc = CheckpointWaiting(db.get(), SQLITE_CHECKPOINT_TRUNCATE, options.busyWait);
    if (rc == SQLITE_OK) step("log folded in");
    // Creating the tables and stamping the file prove that it and its folder take writes
    // before the game relies on them.
    if (rc == SQLITE_OK) rc = SqliteExec(db.get(), "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && !contents.hasTable) {
        rc = SqliteExec(db.get(), kCreateSql);
        if (rc == SQLITE_OK)
            rc = SqliteExec(db.get(),
                            fmt::format("PRAGMA user_version={}", kSaveLayoutVersion).c_str());
    }
    if (rc == SQLITE_OK) rc = SqliteExec(db.get(), kCreateStampTableSql);
    SqliteStatement writeStamp;
    if (rc == SQLITE_OK) writeStamp = SqlitePrepare(db.get(), kWriteStampSql, rc);
    const std::int64_t stamp = NewStamp();
    if (rc == SQLITE_OK) {
        sqlite3_bind_int64(writeStamp.get(), 1, stamp);
        rc = sqlite3_step(writeStamp.get());
        sqlite3_reset(writeStamp.get());
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc == SQLITE_OK) rc = SqliteExec(db.get(), "COMMIT");
    if (rc == SQLITE_OK) step("stamped");
    if (rc == SQLITE_OK)
        rc = CheckpointWaiting(db.get(), SQLITE_CHECKPOINT_TRUNCATE, options.busyWait);
    if (rc == SQLITE_OK) step("stamp folded in");
    if (rc != SQLITE_OK) {
        writeStamp.reset();
        return refuse(failure("cannot be written", DescribeSqliteFailure(db.get(), rc)));
    }

    std::unique_ptr<KeyValueStoreFile> file(
        new KeyValueStoreFile(path, std::move(lock), std::move(db), stamp));
    file->writeStamp_ = std::move(writeStamp);
    file->backupInterval_ = options.backupInterval;
    file->busyWait_ = options.busyWait;
    file->nextBackup_ = FirstBackupDue(path, options.backupInterval);
    file->upsert_ =
        SqlitePrepare(file->db_.get(),
                      "INSERT OR REPLACE INTO keyvalues(key, kind, value) VALUES(?1, ?2, ?3)", rc);
    if (rc == SQLITE_OK)
        file->erase_ = SqlitePrepare(file->db_.get(), "DELETE FROM keyvalues WHERE key = ?1", rc);
    if (rc == SQLITE_OK) file->clear_ = SqlitePrepare(file->db_.get(), "DELETE FROM keyvalues", rc);
    if (rc != SQLITE_OK)
        return Fail(failure("cannot be written", DescribeSqliteFailure(file->db_.get(), rc)));
    return StoreFileOpening{std::move(file), std::move(contents.values)};
}

SqliteWrite KeyValueStoreFile::Write(const StoreBatch& batch, WaitForDisk wait) {
    int moved = 0;
    // Without this check, writes would go on into a file that no longer has the save's name, and
    // would be lost without an error. If the control is not supported, the file counts as unmoved.
    if (sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
        moved)
        return Fail(SqliteFailure{"the file was removed or replaced while the game ran"});
    if (batch.Empty()) return wait == WaitForDisk::Yes && unsynced_ ? Sync() : SqliteWrite{};

    // synchronous=FULL syncs the log at commit, which also covers every earlier commit.
    if (wait == WaitForDisk::Yes) SqliteExec(db_.get(), "PRAGMA synchronous=FULL");
    SqliteWrite written = Apply(batch);
    if (wait == WaitForDisk::Yes) SqliteExec(db_.get(), "PRAGMA synchronous=NORMAL");
    // A synced commit clears the flag for earlier commits too. A failed write leaves it alone,
    // because those earlier commits are still unsynced.
    if (written) unsynced_ = wait == WaitForDisk::No;
    return written;
}

SqliteWrite KeyValueStoreFile::Apply(const StoreBatch& batch) {
    sqlite3* db = db_.get();
    // Resets the statement whatever the outcome, so it can be bound and run again, and turns
    // SQLITE_DONE into SQLITE_OK so that one rc can run through the whole method.
    auto step = [](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    };
    int rc = SqliteExec(db, "BEGIN IMMEDIATE");
    // Clearing comes before the changes, so keys set in the same batch survive it.
    if (rc == SQLITE_OK && batch.clearAll) rc = step(clear_.get());
    for (auto it = batch.changes.begin(); rc == SQLITE_OK && it != batch.changes.end(); ++it) {
        const std::string& key = it->first;
        const std::optional<StoreValue>& value = it->second;
        // A change without a value means that the key is to be erased; erasing a key that is not
        // there is no error.
        sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
        // SQLITE_STATIC makes SQLite use the string in place. That holds because the batch
        // outlives the step below, and the key is bound anew before each later run.
        sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (value) {
            sqlite3_bind_int(statement, 2, KindOf(*value));
            // A float is stored as its bit pattern, which brings back exactly the same value: 1.0f
            // becomes 1065353216. The 64-bit bind keeps patterns above the signed 32-bit range
            // positive, such as 3212836864 for -1.0f.
            if (const auto* number = std::get_if<std::int32_t>(&*value))
                sqlite3_bind_int(statement, 3, *number);
            else if (const auto* real = std::get_if<float>(&*value))
                sqlite3_bind_int64(statement, 3, BitCast<std::uint32_t>(*real));
            else {
                const std::string& text = std::get<std::string>(*value);
                sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC,
                                    SQLITE_UTF8);
            }
        }
        rc = step(statement);
    }
    // Every commit carries the stamp, so every log frame set shows which file it belongs to.
    if (rc == SQLITE_OK) {
        sqlite3_bind_int64(writeStamp_.get(), 1, stamp_);
        rc = step(writeStamp_.get());
    }
    if (rc == SQLITE_OK) rc = SqliteExec(db, "COMMIT");
    if (rc == SQLITE_OK) return {};
    // Read before the rollback, which would overwrite the connection's last error.
    SqliteFailure failure = DescribeSqliteFailure(db, rc);
    // Some errors, such as a full disk, can make SQLite roll back by itself. Autocommit is then on
    // again and a second ROLLBACK would fail.
    if (!sqlite3_get_autocommit(db)) SqliteExec(db, "ROLLBACK");
    return Fail(std::move(failure));
}

// nextBackup_ moves only after a success, so a failed backup stays due and the next call tries
// again. backupFailing_ limits the log to the first failure in a row: three failures give one
// warning, and a success arms it again.
void KeyValueStoreFile::BackUpIfDue() {
    const auto now = Clock::now();
    if (now < nextBackup_) return;
    const SqliteWrite made = MakeBackup(db_.get(), path_);
    if (!made && !backupFailing_)
        Log::Warning(
            fmt::format("STORE: no backup of save file {} could be made ({}); tried "
                        "again after the next write",
                        path_.string(), made.error().reason));
    backupFailing_ = !made;
    if (made) nextBackup_ = now + backupInterval_;
}

SqliteWrite KeyValueStoreFile::Sync() {
    // A checkpoint syncs the log before it copies it into the main file.
    const int rc = CheckpointWaiting(db_.get(), SQLITE_CHECKPOINT_PASSIVE, busyWait_);
    if (rc != SQLITE_OK) return Fail(DescribeSqliteFailure(db_.get(), rc));
    unsynced_ = false;
    return {};
}

}  // namespace engine
