#include "engine/platform/KeyValueStoreCheck.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/BitCast.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveFileNames.h"
#include "engine/platform/SqliteUtil.h"

namespace engine {
namespace {

constexpr const char* kTable = "keyvalues";
// The kind column: which alternative of StoreValue the row holds. Floats are kept as their
// 32-bit pattern in an integer, because SQLite turns NaN into NULL and -0.0 into 0.
enum Kind : int { KindInt = 0, KindFloat = 1, KindString = 2 };

// Whether the view includes the write-ahead log beside the file.
enum class View { MainFileOnly, WithLog };

// Why a read-only look at the file failed. Only what the file holds counts as damage: a file
// that is busy or cannot be read just now says nothing about the log beside it.
struct CheckFailure {
    std::string message;
    bool damage = true;
};
using Checked = Result<CheckedContents, CheckFailure>;

Failure<CheckFailure> Damaged(std::string message) {
    return Fail(CheckFailure{std::move(message), true});
}

// How a failed read of the file is put to the player.
Failure<CheckFailure> ReadFailure(const std::filesystem::path& path, sqlite3* db, int rc) {
    std::string reason = sqlite3_errmsg(db);
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
            return Damaged(SaveRefusal(path, fmt::format("is not a Barnstack save ({})", reason)));
        case SQLITE_CORRUPT:
            return Damaged(SaveRefusal(path, fmt::format("is damaged ({})", reason)));
        default:
            return Fail(
                CheckFailure{SaveRefusal(path, fmt::format("cannot be read ({})", reason)), false});
    }
}

// A row's value as its kind says, or nullopt when the row does not hold that kind.
std::optional<StoreValue> ReadValue(sqlite3_stmt* row) {
    // SQLite columns may hold any type whatever their declaration, and the column readers convert
    // silently. The types are therefore checked before a value is read.
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
    const int kind = sqlite3_column_int(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == KindInt && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        // Read as 64 bits so that a number such as 2147483648 is rejected here and not cut down to
        // a wrong int.
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return StoreValue(static_cast<std::int32_t>(value));
    }
    if (kind == KindFloat && type == SQLITE_INTEGER) {
        const sqlite3_int64 bits = sqlite3_column_int64(row, 2);
        if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        // The integer is a bit pattern, not a number to convert: 1065353216 gives 1.0f and
        // 2147483648 gives -0.0f.
        return StoreValue(BitCast<float>(static_cast<std::uint32_t>(bits)));
    }
    if (kind == KindString && type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        // The explicit length keeps zero bytes inside the text. The string must be copied now,
        // since SQLite's pointer does not outlast the next step.
        return StoreValue(
            std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
    }
    return std::nullopt;
}

SqliteConnection OpenReadOnly(const std::filesystem::path& path, View view,
                              std::chrono::milliseconds busyWait, int& rc) {
    // NOTE: immutable reads the main file alone and creates no -wal or -shm next to a file
    // that may turn out damaged.
    const std::string uri = SqliteFileUri(path, view == View::WithLog ? "mode=ro" : "immutable=1");
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // Another process reading the save (a backup tool, a file manager) may be rebuilding the
    // log's index just then.
    if (raw) sqlite3_busy_timeout(raw, static_cast<int>(busyWait.count()));
    return SqliteConnection(raw);
}

std::optional<std::int64_t> ReadStamp(sqlite3* db) {
    int rc = SQLITE_OK;
    SqliteStatement query = SqlitePrepare(db, "SELECT stamp FROM savestamp WHERE id = 0", rc);
    // A missing stamp table makes the prepare fail and a missing row ends the step early; both
    // read as no stamp.
    if (rc != SQLITE_OK || sqlite3_step(query.get()) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(query.get(), 0);
}

// The stamp of the main file alone, without checking the rest of it.
std::optional<std::int64_t> ReadMainFileStamp(const std::filesystem::path& path) {
    int rc = SQLITE_OK;
    SqliteConnection db = OpenReadOnly(path, View::MainFileOnly, {}, rc);
    return rc == SQLITE_OK ? ReadStamp(db.get()) : std::nullopt;
}

// Integrity, layout, then every row.
Checked CheckReadOnly(const std::filesystem::path& path, View view,
                      std::chrono::milliseconds busyWait) {
    CheckedContents result;
    int rc = SQLITE_OK;
    SqliteConnection db = OpenReadOnly(path, view, busyWait, rc);
    if (rc != SQLITE_OK)
        return Fail(CheckFailure{
            SaveRefusal(path, fmt::format("cannot be opened ({})",
                                          db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc))),
            false});

    auto integrity = SqliteColumn(db.get(), "PRAGMA quick_check", rc);
    if (!integrity) return ReadFailure(path, db.get(), rc);
    if (integrity->size() != 1 || integrity->front() != "ok")
        return Damaged(SaveRefusal(
            path,
            fmt::format("is damaged ({})", integrity->empty() ? "no result" : integrity->front())));

    auto tables = SqliteColumn(
        db.get(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", rc);
    if (!tables) return ReadFailure(path, db.get(), rc);
    if (tables->empty()) return result;  // an empty database: a save that was never written
    if (std::find(tables->begin(), tables->end(), kTable) == tables->end())
        return Damaged(
            SaveRefusal(path, fmt::format("is not a Barnstack save (it holds other tables: {})",
                                          fmt::join(*tables, ", "))));
    auto version = SqliteColumn(db.get(), "PRAGMA user_version", rc);
    if (!version) return ReadFailure(path, db.get(), rc);
    if (version->size() != 1 || version->front() != std::to_string(kSaveLayoutVersion))
        return Damaged(SaveRefusal(path, fmt::format("has an unknown layout (version {})",
                                                     version->empty() ? "?" : version->front())));
    auto columns = SqliteColumn(db.get(), "SELECT name FROM pragma_table_info('keyvalues')", rc);
    if (!columns) return ReadFailure(path, db.get(), rc);
    if (*columns != std::vector<std::string>{"key", "kind", "value"})
        return Damaged(
            SaveRefusal(path, fmt::format("has the wrong layout (table {} has the columns {})",
                                          kTable, fmt::join(*columns, ", "))));

    SqliteStatement rows = SqlitePrepare(db.get(), "SELECT key, kind, value FROM keyvalues", rc);
    if (rc != SQLITE_OK) return ReadFailure(path, db.get(), rc);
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
    if (rc != SQLITE_DONE) return ReadFailure(path, db.get(), rc);
    result.hasTable = true;
    result.stamp = ReadStamp(db.get());
    return result;
}

std::uintmax_t FileSize(const std::filesystem::path& path) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(path, missing);
    return missing ? 0 : size;
}

// SQLite reads a file too short for its header as an empty database, which a first write
// would then replace.
bool StartsAsDatabase(const std::filesystem::path& path) {
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero
    char head[sizeof kMagic] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(head, sizeof head);
    // All 16 bytes must have been read: a 10-byte file gives a count of 10 and a missing one 0,
    // and both answer false.
    return in.gcount() == sizeof head && std::equal(head, head + sizeof head, kMagic);
}

// Whether a write-ahead log beside the file holds any commit (its header alone is 32 bytes).
bool LogHoldsFrames(const std::filesystem::path& path) {
    return FileSize(path.string() + "-wal") > 32;
}

// Values compared as stored: a float by its bits, so that NaN equals itself.
bool SameContents(const CheckedContents& a, const CheckedContents& b) {
    auto same = [](const StoreValue& x, const StoreValue& y) {
        const auto* fx = std::get_if<float>(&x);
        const auto* fy = std::get_if<float>(&y);
        if (fx && fy) return BitCast<std::uint32_t>(*fx) == BitCast<std::uint32_t>(*fy);
        return x == y;
    };
    return a.values.size() == b.values.size() &&
           std::all_of(a.values.begin(), a.values.end(), [&](const auto& entry) {
               const auto found = b.values.find(entry.first);
               return found != b.values.end() && same(entry.second, found->second);
           });
}

Result<CheckedContents> Plain(Checked checked) {
    if (!checked) return Fail(std::move(checked).error().message);
    return std::move(checked).value();
}

void SetLogAside(const std::filesystem::path& path, std::string_view why) {
    const std::filesystem::path log = path.string() + "-wal";
    const std::filesystem::path aside = UnusedStampedName(path.string() + "-wal.foreign");
    std::error_code ec;
    std::filesystem::rename(log, aside, ec);
    // The index file describes the log that is gone.
    std::error_code ignored;
    std::filesystem::remove(path.string() + "-shm", ignored);
    Log::Warning(fmt::format(
        "STORE: the write-ahead log {} was not written on top of save file {} ({}); {}",
        log.string(), path.string(), why,
        ec ? fmt::format("it could not be set aside ({}) and is left out", ec.message())
           : fmt::format("it was set aside as {} and the save opened without it", aside.string())));
}

}  // namespace

std::string SaveRefusal(const std::filesystem::path& path, std::string_view what) {
    return fmt::format("STORE: save file {} {}; it was left untouched", path.string(), what);
}

Result<CheckedContents> CheckSaveFileAlone(const std::filesystem::path& path) {
    if (FileSize(path) > 0 && !StartsAsDatabase(path))
        return Fail(SaveRefusal(path, "is not a Barnstack save (file is not a database)"));
    return Plain(CheckReadOnly(path, View::MainFileOnly, {}));
}

Result<CheckedContents> CheckSave(const std::filesystem::path& path,
                                  std::chrono::milliseconds busyWait) {
    // A log beside an empty file is that of a first start cut short.
    if (!LogHoldsFrames(path) || (FileSize(path) > 0 && !StartsAsDatabase(path)))
        return CheckSaveFileAlone(path);

    Checked withLog = CheckReadOnly(path, View::WithLog, busyWait);
    if (!withLog && !withLog.error().damage) return Plain(std::move(withLog));
    const std::optional<std::int64_t> mainStamp = ReadMainFileStamp(path);
    if (withLog && withLog->stamp == mainStamp) return Plain(std::move(withLog));

    Checked mainOnly = CheckReadOnly(path, View::MainFileOnly, {});
    if (withLog) {
        // A file that reads as sound only through its log needs it: a checkpoint was cut short.
        // A log that changes nothing but the stamp is that of a start cut short after stamping.
        if (!mainOnly || SameContents(*withLog, *mainOnly)) return Plain(std::move(withLog));
        SetLogAside(path, "it carries another stamp");
        return Plain(std::move(mainOnly));
    }
    if (!mainOnly) return Plain(std::move(withLog));
    SetLogAside(path,
                fmt::format("through it the save reads as damaged: {}", withLog.error().message));
    return Plain(std::move(mainOnly));
}

}  // namespace engine
