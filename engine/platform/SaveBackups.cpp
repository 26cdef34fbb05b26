/*
 * Copies the open save into a side file, checks and syncs it, renames it to a dated backup name,
 * then deletes the backups the keeping rule drops. The file name is the sole record of a backup's
 * age and order: ReadBackupName decodes it, ListBackups filters and sorts by it, and both the
 * removal rule and the search for a good backup walk that sorted list. Nothing is remembered
 * between calls, so the folder is read anew each time.
 */
#include "engine/platform/SaveBackups.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <set>
#include <string_view>
#include <system_error>
#include <tuple>

#include "engine/platform/KeyValueStoreCheck.h"
#include "engine/platform/SaveFileNames.h"
#include "engine/platform/SqliteUtil.h"

namespace engine {
namespace {

// For a save named game.db this ends in ".backup." with the dot, which keeps the unfinished
// game.db.backup-in-progress out of ListBackups.
std::string BackupPrefix(const std::filesystem::path& save) {
    return save.filename().string() + ".backup.";
}

// What a backup's name says: when it was made, and its place in the order backups were made
// in ("-N"; a name without it is the first). The clock can be set back, so the place ranks
// first.
struct BackupName {
    std::chrono::system_clock::time_point made;
    long long place = 1;
};

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "YYYYMMDD-HHMMSS" or "YYYYMMDD-HHMMSS-N", a real UTC time from 1970 to 2200 (the clock's
// nanoseconds end in 2262).
std::optional<BackupName> ReadBackupName(const std::filesystem::path& backup) {
    const std::string name = backup.filename().string();
    const auto dot = name.rfind(".backup.");
    if (dot == std::string::npos) return std::nullopt;
    const std::string_view stamp = std::string_view(name).substr(dot + 8);
    if (stamp.size() < 15 || !AllDigits(stamp.substr(0, 8)) || stamp[8] != '-' ||
        !AllDigits(stamp.substr(9, 6)))
        return std::nullopt;
    BackupName read;
    if (stamp.size() > 15) {
        const std::string_view place = stamp.substr(16);
        // A bare trailing dash leaves an empty place, which AllDigits turns down before place[0]
        // is read. At most eighteen digits keep stoll within a long long.
        if (stamp[15] != '-' || !AllDigits(place) || place.size() > 18 || place[0] == '0')
            return std::nullopt;
        read.place = std::stoll(std::string(place));
    }
    auto number = [&](std::size_t at, std::size_t digits) {
        return std::stoi(std::string(stamp.substr(at, digits)));
    };
    std::tm parts{};
    parts.tm_year = number(0, 4) - 1900;
    parts.tm_mon = number(4, 2) - 1;
    parts.tm_mday = number(6, 2);
    parts.tm_hour = number(9, 2);
    parts.tm_min = number(11, 2);
    parts.tm_sec = number(13, 2);
    if (parts.tm_year < 70 || parts.tm_year > 300) return std::nullopt;
    // timegm rewrites parts in place, so the fields as read are kept to compare with: 20250230
    // comes back as 2 March, the month no longer matches and the name is refused.
    const std::tm asked = parts;
    const std::time_t time = timegm(&parts);
    // timegm carries a day 32 or a second 60 into the next field: such a name is no time.
    if (parts.tm_mon != asked.tm_mon || parts.tm_mday != asked.tm_mday ||
        parts.tm_hour != asked.tm_hour || parts.tm_min != asked.tm_min ||
        parts.tm_sec != asked.tm_sec)
        return std::nullopt;
    read.made = std::chrono::system_clock::from_time_t(time);
    return read;
}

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
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The BackupTime test is what lets the sort below dereference ReadBackupName unchecked: no
        // unreadable name gets into the list.
        if (name.rfind(prefix, 0) == 0 && BackupTime(entry.path()) && entry.is_regular_file(ec))
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        const BackupName x = *ReadBackupName(a);
        const BackupName y = *ReadBackupName(b);
        return std::tie(x.place, x.made) > std::tie(y.place, y.made);
    });
    return found;
}

std::optional<std::chrono::system_clock::time_point> BackupTime(
    const std::filesystem::path& backup) {
    const std::optional<BackupName> name = ReadBackupName(backup);
    if (!name) return std::nullopt;
    return name->made;
}

std::vector<std::filesystem::path> BackupsToRemove(
    const std::vector<std::filesystem::path>& newestFirst) {
    using Days = std::chrono::duration<long, std::ratio<86400>>;
    std::vector<std::filesystem::path> removed;
    std::set<long> daysKept;
    int dailyKept = 0;
    // With days 10, 10, 10, 10, 9, 9, 8, 7, 6 the first three stay as recent. The fourth 10 goes,
    // its day being in the set already; 9, 8 and 7 stay as daily ones, the second 9 goes, and 6
    // goes because three daily ones are kept by then.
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
    // A copy left by a run that was cut short would otherwise be opened as an existing database.
    discard();
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand back a handle even when opening fails, so it is owned before rc is looked at
    // and gets closed either way.
    SqliteConnection db(raw);
    std::optional<SqliteFailure> failure;
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(db.get(), "main", save, "main");
        if (!backup) {
            rc = sqlite3_errcode(db.get());
        } else {
            // -1 copies all the pages in one step. Success is SQLITE_DONE, turned into SQLITE_OK
            // for the checks that follow.
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
    }
    // A file of its own: no log beside it, and a stamp no log of the save carries.
    if (rc == SQLITE_OK) SqliteColumn(db.get(), "PRAGMA journal_mode=DELETE", rc);
    if (rc == SQLITE_OK) rc = SqliteExec(db.get(), "UPDATE savestamp SET stamp = random()");
    // Has to come before the reset below, since the message is read from the open connection.
    if (rc != SQLITE_OK) failure = DescribeSqliteFailure(db ? db.get() : nullptr, rc);
    db.reset();
    if (!failure) {
        if (Result<CheckedContents> check = CheckSaveFileAlone(copy); !check)
            failure = SqliteFailure{"the copy failed its check: " + check.error().message};
    }
    // Synced before the rename, so that the backup name is not given to contents still waiting to
    // reach the disk.
    if (!failure && !SyncFile(copy)) failure = SqliteFailure{"the copy could not be synced"};
    // Placed after every backup there is, whatever the clock says.
    const std::string stamp =
        savePath.string() + ".backup." + UtcFileStamp(std::chrono::system_clock::now());
    const std::vector<std::filesystem::path> existing = ListBackups(savePath);
    // The list is sorted by place, so its front holds the highest: after places 3, 2 and 1 the new
    // name ends in -4. The first backup gets no suffix, which reads back as 1.
    const long long place = existing.empty() ? 1 : ReadBackupName(existing.front())->place + 1;
    const std::filesystem::path backup = place == 1 ? stamp : fmt::format("{}-{}", stamp, place);
    std::error_code ec;
    if (!failure) std::filesystem::rename(copy, backup, ec);
    if (ec) failure = SqliteFailure{ec.message()};
    if (failure) {
        discard();
        return Fail(std::move(*failure));
    }
    // Listed again to take in the new backup, which now stands first and so is among the recent
    // ones kept. A file that can't be removed doesn't undo the backup; the next call meets it
    // again.
    for (const auto& old : BackupsToRemove(ListBackups(savePath)))
        std::filesystem::remove(old, ignored);
    return {};
}

}  // namespace engine
