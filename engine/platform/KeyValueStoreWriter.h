#pragma once
// The thread that owns the save file: it takes batches from the game's thread and writes
// them, so the frame never waits for SQLite or the disk. In the browser (no threads) each
// batch is written on the spot instead; the file is in memory there until the page copies
// it to IndexedDB.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Result.h"
#include "engine/platform/KeyValueStoreFile.h"

namespace engine {

class KeyValueStoreWriter {
public:
    explicit KeyValueStoreWriter(std::unique_ptr<KeyValueStoreFile> file);
    // Writes whatever is still queued, then stops the thread.
    ~KeyValueStoreWriter();
    KeyValueStoreWriter(const KeyValueStoreWriter&) = delete;
    KeyValueStoreWriter& operator=(const KeyValueStoreWriter&) = delete;

    // Queue a batch (it may be empty: that retries a failed write or syncs). Returns its
    // ticket, counting from 1. Never waits for the disk.
    std::uint64_t Submit(StoreBatch batch, WaitForDisk wait);
    // Block until the ticket's batch was tried: written with all before it, or why not
    // ("STORE: cannot write to save file ...").
    Result<void> WaitFor(std::uint64_t ticket);
    // Every batch up to this ticket is in the file.
    std::uint64_t WrittenThrough() const;
    // A write failed and its changes wait for the next try.
    bool HasUnwritten() const { return hasUnwritten_.load(std::memory_order_relaxed); }
    StoreWriteState State() const { return state_.load(std::memory_order_relaxed); }

private:
    struct Queued {
        StoreBatch batch;
        WaitForDisk wait;
        std::uint64_t ticket;
    };
    void Run();
    // Writes what is queued (and what failed before); `lock` holds mutex_ on entry and exit.
    void WriteQueued(std::unique_lock<std::mutex>& lock);
    void Report(const SqliteWrite& written, std::size_t keyCount);

#ifdef __EMSCRIPTEN__
    static constexpr bool kWriterThread = false;
#else
    static constexpr bool kWriterThread = true;
#endif

    std::unique_ptr<KeyValueStoreFile> file_;
    StoreBatch pending_;  // writer only: what is not in the file yet, failed tries included
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable tried_;
    std::deque<Queued> queue_;
    bool stopping_ = false;
    std::uint64_t nextTicket_ = 1;
    std::uint64_t triedThrough_ = 0;
    std::uint64_t writtenThrough_ = 0;
    std::atomic<bool> hasUnwritten_{false};
    std::atomic<StoreWriteState> state_{StoreWriteState::Writing};
    std::string lastFailure_;  // guarded by mutex_
    std::thread thread_;
};

}  // namespace engine
