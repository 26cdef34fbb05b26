/*
 * Serves reads from a map in memory and gathers changes in a batch that goes to the writer at
 * intervals, on Save and at destruction. A set goes through Put and, when there is a writer, on
 * into MarkDirty; without one the batch stays empty. One static slot holds the current store, and
 * SetCurrent destroys the previous store before telling the watcher. A reference from Current must
 * therefore not be kept across a replacement.
 */
#include "engine/platform/KeyValueStore.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStoreFile.h"
#include "engine/platform/KeyValueStoreWriter.h"

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& CurrentSlot() {
    // NOTE: the log is touched first so that it is built before this slot and so outlives
    // it: a store closed at exit flushes, and a failed flush logs.
    static std::unique_ptr<KeyValueStore> slot = [] {
        Log::Captured();
        return KeyValueStore::OpenInMemory();
    }();
    return slot;
}

struct InstallWatcher {
    std::uint64_t id = 0;
    std::function<void(KeyValueStore&)> installed;
};
InstallWatcher& Watcher() {
    static InstallWatcher watcher;
    return watcher;
}

std::filesystem::path HomeFolder() {
    // An unset or empty HOME falls through to the user database. The entry found there points into
    // buffer, so its folder is turned into a path before buffer goes away.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    return {};
}

}  // namespace

KeyValueStore::KeyValueStore(StoreKeyMap<StoreValue> values,
                             std::unique_ptr<KeyValueStoreWriter> writer,
                             std::filesystem::path path)
    : values_(std::move(values)),
      writer_(std::move(writer)),
      path_(std::move(path)),
      lastFlush_(std::chrono::steady_clock::now()) {}

KeyValueStore::~KeyValueStore() {
    // Submitted in the body because dirty_ and writer_ are destroyed only after it. The outcome is
    // not reported here, so a caller who must know of a failure calls Save first.
    if (writer_) writer_->Submit(std::exchange(dirty_, {}), WaitForDisk::Yes);
}

Result<std::unique_ptr<KeyValueStore>> KeyValueStore::OpenFile(const std::filesystem::path& path,
                                                               const StoreOpenOptions& options) {
    if (path.empty()) return Fail("STORE: no save file was named");
    ENGINE_TRY_ASSIGN(StoreFileOpening opening, KeyValueStoreFile::Open(path, options));
    auto writer = std::make_unique<KeyValueStoreWriter>(std::move(opening.file));
    return std::unique_ptr<KeyValueStore>(
        new KeyValueStore(std::move(opening.values), std::move(writer), path));
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore({}, nullptr, {}));
}

std::filesystem::path KeyValueStore::DefaultSavePath() {
    // Relative values of the variable are to be ignored, as the XDG rules say.
    std::filesystem::path dataHome;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        dataHome = xdg;
    } else {
        std::filesystem::path home = HomeFolder();
        // OpenFile refuses an empty path, so an unknown home does not turn into a file relative to
        // the working folder.
        if (home.empty()) return {};
        dataHome = home / ".local" / "share";
    }
    return dataHome / "barnstack" / "save.db";
}

KeyValueStore& KeyValueStore::Current() {
    return *CurrentSlot();
}

void KeyValueStore::SetCurrent(std::unique_ptr<KeyValueStore> store) {
    assert(store && "SetCurrent needs a store; use ResetCurrentForTests for a fresh in-memory one");
    CurrentSlot() = std::move(store);
    if (Watcher().installed) Watcher().installed(*CurrentSlot());
}

StoreInstallWatch KeyValueStore::WatchInstalls(std::function<void(KeyValueStore&)> installed) {
    InstallWatcher& watcher = Watcher();
    watcher.installed = std::move(installed);
    // Ids start at 1, which leaves 0 to mean a watch that holds nothing.
    return StoreInstallWatch(++watcher.id);
}

StoreInstallWatch::StoreInstallWatch(StoreInstallWatch&& other) noexcept
    : id_(std::exchange(other.id_, 0)) {}

StoreInstallWatch& StoreInstallWatch::operator=(StoreInstallWatch&& other) noexcept {
    if (this != &other) {
        // The old id moves into a local whose destructor ends that watch. In watch =
        // WatchInstalls(f), the old id 1 no longer matches the current id 2, so the new callback
        // stays.
        StoreInstallWatch ended(std::move(*this));
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

StoreInstallWatch::~StoreInstallWatch() {
    // Only the latest watch may clear the callback; one that was replaced or moved from leaves it
    // alone.
    if (id_ != 0 && Watcher().id == id_) Watcher().installed = nullptr;
}

void KeyValueStore::ResetCurrentForTests() {
    // This goes round SetCurrent, so the install watcher is not told.
    CurrentSlot() = OpenInMemory();
}

const StoreValue* KeyValueStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const StoreValue* value = Find(key);
    // Kinds are not converted: an int 3 read with GetFloat gives the default.
    const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr;
    return number ? *number : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const StoreValue* value = Find(key);
    const auto* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const StoreValue* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::optional<StoreValue> KeyValueStore::Get(std::string_view key) const {
    const StoreValue* value = Find(key);
    return value ? std::optional<StoreValue>(*value) : std::nullopt;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void KeyValueStore::Put(std::string_view key, StoreValue value) {
    auto it = values_.find(key);
    // Returning before MarkDirty keeps an unchanged value from causing a flush.
    if (it != values_.end() && SameStoreValue(it->second, value)) return;
    if (!writer_) {
        if (it != values_.end())
            it->second = std::move(value);
        else
            values_.emplace(std::string(key), std::move(value));
        return;
    }
    if (it != values_.end())
        it->second = value;
    else
        values_.emplace(std::string(key), value);
    MarkDirty(key, std::move(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    // Marked even when absent from memory: the file may hold a damaged value under the key.
    if (writer_) MarkDirty(key, std::nullopt);
}

// Keeps one entry per key, the latest change winning: a set followed by a delete before the next
// flush leaves just the delete.
void KeyValueStore::MarkDirty(std::string_view key, std::optional<StoreValue> change) {
    auto it = dirty_.changes.find(key);
    if (it != dirty_.changes.end())
        it->second = std::move(change);
    else
        dirty_.changes.emplace(std::string(key), std::move(change));
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    if (!writer_) return;
    // The clear is applied before the changes, so earlier ones are pointless and would bring
    // deleted keys back. Setting a, deleting all and setting b hands over clearAll with b alone.
    dirty_.changes.clear();
    dirty_.clearAll = true;
}

bool KeyValueStore::FlushIfDue() {
    return FlushIfDue(std::chrono::steady_clock::now());
}

bool KeyValueStore::FlushIfDue(SteadyTime now) {
    if (!writer_ || now - lastFlush_ < kFlushInterval) return false;
    // With nothing dirty, an empty batch is still submitted while the writer holds unwritten
    // changes, so that they get another try.
    if (dirty_.Empty() && !writer_->HasUnwritten()) return false;
    // A plain move would leave clearAll set in dirty_, and the next batch would empty the table
    // again; the exchange puts a fresh batch in its place.
    writer_->Submit(std::exchange(dirty_, {}), WaitForDisk::No);
    lastFlush_ = now;
    return true;
}

std::optional<double> KeyValueStore::SecondsUntilFlushDue(SteadyTime now) const {
    if (!writer_ || (dirty_.Empty() && !writer_->HasUnwritten())) return std::nullopt;
    const std::chrono::duration<double> left = lastFlush_ + kFlushInterval - now;
    // With the last flush at 10.0 s, a now of 10.75 gives 0.25; at 12.0 the difference is -1 and
    // is raised to 0.
    return std::max(left.count(), 0.0);
}

Result<void> KeyValueStore::Save() {
    if (!writer_) return {};
    const std::uint64_t ticket = writer_->Submit(std::exchange(dirty_, {}), WaitForDisk::Yes);
    // The interval restarts whether or not the write succeeds.
    lastFlush_ = std::chrono::steady_clock::now();
    return writer_->WaitFor(ticket);
}

Result<void> KeyValueStore::SaveWithRetries(int attempts, std::chrono::milliseconds pause) {
    for (int attempt = 1;; ++attempt) {
        Result<void> saved = Save();
        // One try is made even when attempts is 0 or less. With 3 there are at most two pauses,
        // each blocking the calling thread.
        if (saved || attempt >= attempts) return saved;
        std::this_thread::sleep_for(pause);
    }
}

std::uint64_t KeyValueStore::FlushesWritten() const {
    return writer_ ? writer_->WrittenThrough() : 0;
}

StoreWriteState KeyValueStore::WriteState() const {
    return writer_ ? writer_->State() : StoreWriteState::Writing;
}

}  // namespace engine
