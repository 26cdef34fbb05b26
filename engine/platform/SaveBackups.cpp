/*
 * Makes, finds and thins out the backups that lie beside a save, using the time in their names as
 * the only record of their age. MakeBackup copies the live database under a temporary name, checks
 * and syncs the copy, and renames it only then, so an unfinished copy is never listed as a backup.
 * Afterwards it lists the backups again and deletes those that BackupsToRemove picks. ListBackups
 * admits only names that BackupTime can read, and the sorting and the callers depend on that.
 */
#include "engine/platform/SaveBackups.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <system_error>

#include "engine/platform/KeyValueStoreCheck.h"
#include "engine/platform/SaveFileNames.h"
#include "engine/platform/SqliteUtil.h"

namespace engine {
namespace {

std::string BackupPrefix(const std::filesystem::path& save) {
    return save.filename().string() + ".backup.";
}

// When the backup was made, then which of that second (a name without "-N" is the first).
std::optional<std::pair<std::chrono::system_clock::time_point, int>> OrderOf(
    const std::filesystem::path& backup) {
    const auto time = BackupTime(backup);
    if (!time) return std::nullopt;
    const std::string name = backup.filename().string();
    // The 8 is the length of ".backup.". The time takes the first 15 characters, as in
    // YYYYMMDD-HHMMSS, and a number may follow the dash at index 15: for YYYYMMDD-HHMMSS-3,
    // reading from index 16 gives 3.
    const std::string stamp = name.substr(name.rfind(".backup.") + 8);
    int n = 1;
    if (stamp.size() > 15) n = std::atoi(stamp.c_str() + 16);
    return std::make_pair(*time, n);
}

// Called before the rename, so that a backup gets its final name only once its contents are on the
// disk. A file that cannot be opened counts as not synced.
bool SyncFile(const std::filesystem::path& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

}  // namespace

std::vector<std::filesystem::path> ListBackups(const std::filesystem::path& save) {
    std::vector<std::filesystem::path> found;
    const std::string prefix = BackupPrefix(save);
    std::error_code ec;
    const std::filesystem::path folder =
        save.has_parent_path() ? save.parent_path() : std::filesystem::path(".");
    // If the folder cannot be read, the iterator starts at its end and the list comes back empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && BackupTime(entry.path()) && entry.is_regular_file(ec))
            found.push_back(entry.path());
    }
    // Newest first. Comparing the number as an integer puts "-10" after "-2" in age, which
    // comparing the names as text would not.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return *OrderOf(a) > *OrderOf(b); });
    return found;
}

std::optional<std::chrono::system_clock::time_point> BackupTime(
    const std::filesystem::path& backup) {
    const std::string name = backup.filename().string();
    const auto dot = name.rfind(".backup.");
    if (dot == std::string::npos) return std::nullopt;
    std::tm parts{};
    char end = 0;
    const int read =
        std::sscanf(name.c_str() + dot + 8, "%4d%2d%2d-%2d%2d%2d%c", &parts.tm_year, &parts.tm_mon,
                    &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &end);
    // Six fields mean a plain name. A seventh match is the character after the seconds, and only
    // the dash before a number is accepted there.
    if (read < 6 || (read == 7 && end != '-')) return std::nullopt;
    // The clock's nanoseconds end in 2262.
    if (parts.tm_year < 1970 || parts.tm_year > 2200) return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so 2024 becomes 124 and March becomes 2.
    // timegm then reads the parts as UTC, where mktime would shift them by the local time zone.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return std::chrono::system_clock::from_time_t(timegm(&parts));
}

// Keeps the newest kRecentBackupsKept whatever their day, then the newest of each further UTC day
// up to kDailyBackupsKept. If the limits were 2 and 1, backups from days 10, 10, 10, 9 and 8 would
// lose the third, whose day is covered, and the last, as the daily place is taken.
std::vector<std::filesystem::path> BackupsToRemove(
    const std::vector<std::filesystem::path>& newestFirst) {
    using Days = std::chrono::duration<long, std::ratio<86400>>;
    std::vector<std::filesystem::path> removed;
    std::set<long> daysKept;
    int dailyKept = 0;
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        const auto time = BackupTime(newestFirst[i]);
        const long day = time ? std::chrono::floor<Days>(time->time_since_epoch()).count() : -1;
        if (static_cast<int>(i) < kRecentBackupsKept) {
            daysKept.insert(day);
        } else if (dailyKept < kDailyBackupsKept && daysKept.insert(day).second) {
            ++dailyKept;
        } else {
            removed.push_back(newestFirst[i]);
        }
    }
    return removed;
}

// Goes from newest to oldest and stops at the first that passes its check, so a damaged newest
// backup does not hide an older good one.
std::optional<std::filesystem::path> NewestGoodBackup(const std::filesystem::path& save) {
    for (const auto& backup : ListBackups(save))
        if (CheckSaveFileAlone(backup)) return backup;
    return std::nullopt;
}

SqliteWrite MakeBackup(sqlite3* save, const std::filesystem::path& savePath) {
    const std::filesystem::path copy = savePath.string() + ".backup-in-progress";
    std::error_code ignored;
    auto discard = [&] {
        std::filesystem::remove(copy, ignored);
        std::filesystem::remove(copy.string() + "-journal", ignored);
    };
    // Clears away what an interrupted earlier attempt may have left under the temporary name.
    discard();
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection db(raw);
    std::optional<SqliteFailure> failure;
    if (rc == SQLITE_OK) {
        // The destination comes first in this call, and SQLite records errors on that connection,
        // so they are read from db and not from save.
        sqlite3_backup* backup = sqlite3_backup_init(db.get(), "main", save, "main");
        if (!backup) {
            rc = sqlite3_errcode(db.get());
        } else {
            // -1 copies all pages in a single step. SQLITE_DONE is the success code, and finish
            // has to run either way to release the backup object.
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
    }
    // A file of its own: no log beside it, and a stamp no log of the save carries.
    if (rc == SQLITE_OK) SqliteColumn(db.get(), "PRAGMA journal_mode=DELETE", rc);
    if (rc == SQLITE_OK) rc = SqliteExec(db.get(), "UPDATE savestamp SET stamp = random()");
    // The reason is read here because the connection is closed next, before the copy is checked
    // and renamed.
    if (rc != SQLITE_OK) failure = DescribeSqliteFailure(db ? db.get() : nullptr, rc);
    db.reset();
    if (!failure) {
        if (Result<CheckedContents> check = CheckSaveFileAlone(copy); !check)
            failure = SqliteFailure{"the copy failed its check: " + check.error().message};
    }
    if (!failure && !SyncFile(copy)) failure = SqliteFailure{"the copy could not be synced"};
    // Named after the newest of its second, so the names keep the order they were made in.
    const auto now = std::chrono::system_clock::now();
    const std::string stamp = savePath.string() + ".backup." + UtcFileStamp(now);
    int taken = 0;
    for (const auto& existing : ListBackups(savePath)) {
        const auto order = OrderOf(existing);
        // Finds the highest number used in this second. None gives the plain name, a plain name
        // alone counts as 1 and leads to "-2", and with "-2" present the next is "-3". A free name
        // matters because rename would replace an existing file.
        if (existing.string().rfind(stamp, 0) == 0) taken = std::max(taken, order->second);
    }
    const std::filesystem::path backup =
        taken == 0 ? stamp : fmt::format("{}-{}", stamp, taken + 1);
    std::error_code ec;
    if (!failure) std::filesystem::rename(copy, backup, ec);
    if (ec) failure = SqliteFailure{ec.message()};
    if (failure) {
        discard();
        return Fail(std::move(*failure));
    }
    // Runs only after the new backup has its name, so it counts among the newest. A file that
    // cannot be deleted is considered again after the next backup.
    for (const auto& old : BackupsToRemove(ListBackups(savePath)))
        std::filesystem::remove(old, ignored);
    return {};
}

}  // namespace engine
