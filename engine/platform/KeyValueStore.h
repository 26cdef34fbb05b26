#pragma once
// The persistent key-value store: one int, float or string per key, the kind remembered.
//
// Reads and writes work on memory only. Written and deleted keys are marked dirty and reach
// the save file (SQLite, write-ahead log) in one transaction per flush: FlushIfDue, which the
// host calls every frame, hands them to a writer thread at most once a second; Save writes
// them now and waits for the disk. A crash loses at most the writes since the last flush.
//
// Main thread only, like the game: the writer thread never touches the memory copy.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/platform/KeyValueStoreBatch.h"
#include "engine/platform/KeyValueStoreFile.h"

namespace engine {

class KeyValueStore;
class KeyValueStoreWriter;

// Hears of each store installed as the current one while it lives (KeyValueStore::WatchInstalls).
class [[nodiscard]] StoreInstallWatch {
public:
    StoreInstallWatch() = default;
    StoreInstallWatch(StoreInstallWatch&& other) noexcept;
    StoreInstallWatch& operator=(StoreInstallWatch&& other) noexcept;
    ~StoreInstallWatch();

private:
    friend class KeyValueStore;
    explicit StoreInstallWatch(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

class KeyValueStore {
public:
    using SteadyTime = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::seconds kFlushInterval{1};

    // Open (or create, with its folders) a save file and load it whole. A file that cannot be
    // opened, is no Barnstack save or is damaged is refused ("STORE: ..." naming the file) and
    // left as it is.
    static Result<std::unique_ptr<KeyValueStore>> OpenFile(const std::filesystem::path& path,
                                                           const StoreOpenOptions& options = {});
    // A store that keeps everything in memory and never touches a file.
    static std::unique_ptr<KeyValueStore> OpenInMemory();
    // $XDG_DATA_HOME/barnstack/save.db, else ~/.local/share/barnstack/save.db; empty when
    // neither that variable (absolute) nor a home folder is known.
    static std::filesystem::path DefaultSavePath();

    // The process-wide store the game's save facade uses: an in-memory store until the host
    // installs another one.
    static KeyValueStore& Current();
    // Install a store as the current one; the previous one flushes and closes.
    static void SetCurrent(std::unique_ptr<KeyValueStore> store);
    // Tests: replace the current store by a fresh in-memory one.
    static void ResetCurrentForTests();
    // `installed` is told of each store SetCurrent installs, before anything else reads it:
    // a recording keeps the save a session starts from, a replay puts it back. One watch at
    // a time (a new one replaces the old); it ends with the returned object.
    static StoreInstallWatch WatchInstalls(std::function<void(KeyValueStore&)> installed);

    // Flushes what is dirty and waits for the writer to finish.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A key written with another kind, or absent, gives the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    // The value with its kind, or none when the key is absent (tools that show any key).
    std::optional<StoreValue> Get(std::string_view key) const;
    // Every key held, in key order (a save exported whole).
    std::vector<std::string> Keys() const;

    // A write replaces the key's value and kind; writing what is already there changes nothing.
    // NOTE: keys and strings go to the file as they are; they are expected to be UTF-8.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Per frame: when a flush interval has passed since the last flush and something is
    // dirty (or a failed write awaits its retry), hand it to the writer. True when it did.
    // Costs a clock read when nothing is due, and moving one map when something is.
    bool FlushIfDue();
    bool FlushIfDue(SteadyTime now);
    // Seconds until FlushIfDue hands something over, or none while nothing waits for the file.
    std::optional<double> SecondsUntilFlushDue(SteadyTime now) const;
    // Write everything dirty now and wait until it would survive a power cut. A failed write
    // says why ("STORE: cannot write to save file ..."); its changes stay queued for the next
    // flush. The writer also logs a run of failures, flushes' included, once.
    Result<void> Save();
    // Save, tried `attempts` times with `pause` between while it fails (a full disk may get
    // room); the last try's failure when none worked.
    Result<void> SaveWithRetries(int attempts, std::chrono::milliseconds pause);

    // How many hand-overs to the writer (FlushIfDue or Save) are known to be in the file.
    std::uint64_t FlushesWritten() const;
    // How the last write went (Writing for an in-memory store).
    StoreWriteState WriteState() const;
    // The save file; empty for an in-memory store.
    const std::filesystem::path& Path() const { return path_; }

private:
    KeyValueStore(StoreKeyMap<StoreValue> values, std::unique_ptr<KeyValueStoreWriter> writer,
                  std::filesystem::path path);
    void Put(std::string_view key, StoreValue value);
    void MarkDirty(std::string_view key, std::optional<StoreValue> change);
    const StoreValue* Find(std::string_view key) const;

    StoreKeyMap<StoreValue> values_;
    StoreBatch dirty_;
    std::unique_ptr<KeyValueStoreWriter> writer_;  // null for an in-memory store
    std::filesystem::path path_;
    SteadyTime lastFlush_;
};

}  // namespace engine
