#pragma once
// Looking at a save file without the power to change it: its integrity, its layout, every
// row, and whether the write-ahead log beside it was written on top of it.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/platform/KeyValueStoreBatch.h"

namespace engine {

inline constexpr int kSaveLayoutVersion = 1;  // PRAGMA user_version of the files we write

// A random stamp, new each time the save is opened for writing and written again with every
// commit: a write-ahead log whose commits carry another stamp than the main file was not
// written on top of it.
inline constexpr const char* kCreateStampTableSql =
    "CREATE TABLE IF NOT EXISTS savestamp(id INTEGER PRIMARY KEY CHECK (id = 0), "
    "stamp INTEGER NOT NULL)";
inline constexpr const char* kWriteStampSql =
    "INSERT OR REPLACE INTO savestamp(id, stamp) VALUES(0, ?1)";

// What a sound file holds; a refused one gives the reason instead.
struct CheckedContents {
    bool hasTable = false;
    std::optional<std::int64_t> stamp;
    StoreKeyMap<StoreValue> values;
};

// "STORE: save file X <what>; it was left untouched".
std::string SaveRefusal(const std::filesystem::path& path, std::string_view what);

// The checks of a file that stands alone, such as a backup: nothing beside it is looked at
// and nothing is changed.
Result<CheckedContents> CheckSaveFileAlone(const std::filesystem::path& path);

// The whole check of an existing file. A write-ahead log that does not belong to it, or through
// which the file reads as damaged, is renamed out of the way (and said so in the log); the file
// is then read without it. A file busy for longer than `busyWait` is refused, left as it is.
Result<CheckedContents> CheckSave(const std::filesystem::path& path,
                                  std::chrono::milliseconds busyWait);

}  // namespace engine
