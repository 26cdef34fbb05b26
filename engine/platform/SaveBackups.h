#pragma once
// Backups beside the save: "<save>.backup.<UTC stamp>-<N>", N counting the backups made (none
// for the first), each a whole SQLite file of its own with a stamp of its own, checked before
// it counts. A handful is kept: the newest few, and the newest of each of a few earlier days.
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/platform/SqliteFailure.h"

struct sqlite3;

namespace engine {

inline constexpr int kRecentBackupsKept = 3;
inline constexpr int kDailyBackupsKept = 3;

// The backups of a save, newest first: by N, then by time. A name that is no real time is
// no backup.
std::vector<std::filesystem::path> ListBackups(const std::filesystem::path& save);

// Of backups newest first, those the keeping rule lets go.
std::vector<std::filesystem::path> BackupsToRemove(
    const std::vector<std::filesystem::path>& newestFirst);

// The newest backup that passes every check of a save; none when there is none.
std::optional<std::filesystem::path> NewestGoodBackup(const std::filesystem::path& save);

// When the backup was made, from its name.
std::optional<std::chrono::system_clock::time_point> BackupTime(
    const std::filesystem::path& backup);

// Copies the open save into a new backup, checks the copy, then lets go of the backups the
// keeping rule no longer wants. On failure nothing new is left behind.
SqliteWrite MakeBackup(sqlite3* save, const std::filesystem::path& savePath);

}  // namespace engine
