/*
 * Passes batches from callers to the save file through a queue, with a worker thread where threads
 * exist and inside Submit where they do not. Submit numbers each batch, and WriteQueued merges
 * everything queued into pending_ and writes it as one transaction. A failed write leaves pending_
 * filled, so its changes go out with the next attempt. The mutex guards the queue, the ticket
 * counters and lastFailure_, while pending_ and the file are used with it released.
 */
#include "engine/platform/KeyValueStoreWriter.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

KeyValueStoreWriter::KeyValueStoreWriter(std::unique_ptr<KeyValueStoreFile> file)
    : file_(std::move(file)) {
    if (kWriterThread) thread_ = std::thread([this] { Run(); });
}

KeyValueStoreWriter::~KeyValueStoreWriter() {
    if (!kWriterThread) return;
    {
        // Set under the mutex so that Run cannot miss the wake-up between testing its condition
        // and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::uint64_t KeyValueStoreWriter::Submit(StoreBatch batch, WaitForDisk wait) {
    std::uint64_t ticket;
    {
        // Numbering and queueing under one lock keep the queue in ticket order, which WriteQueued
        // relies on when it reports the last ticket.
        std::lock_guard lock(mutex_);
        ticket = nextTicket_++;
        queue_.push_back({std::move(batch), wait, ticket});
    }
    if (kWriterThread) {
        wake_.notify_one();
    } else {
        std::unique_lock lock(mutex_);
        WriteQueued(lock);
    }
    return ticket;
}

Result<void> KeyValueStoreWriter::WaitFor(std::uint64_t ticket) {
    std::unique_lock lock(mutex_);
    tried_.wait(lock, [&] { return triedThrough_ >= ticket; });
    // Success is judged by the state now, not by the first attempt: if ticket 3 failed but was
    // written along with ticket 4, writtenThrough_ is 4 and waiting for 3 succeeds. Otherwise the
    // latest attempt failed, and lastFailure_ is its reason.
    if (writtenThrough_ >= ticket) return {};
    return Fail(fmt::format("STORE: cannot write to save file {} ({})", file_->Path().string(),
                            lastFailure_));
}

std::uint64_t KeyValueStoreWriter::WrittenThrough() const {
    std::lock_guard lock(mutex_);
    return writtenThrough_;
}

void KeyValueStoreWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and everything handed over was tried
        WriteQueued(lock);
    }
}

// The queue must not be empty on entry, since the last ticket is read from it at the end. The lock
// is released while SQLite works, so Submit can go on queueing.
void KeyValueStoreWriter::WriteQueued(std::unique_lock<std::mutex>& lock) {
    std::deque<Queued> taken;
    taken.swap(queue_);
    lock.unlock();

    WaitForDisk wait = WaitForDisk::No;
    // Merged oldest first, on top of what failed before, so later changes win. One batch that
    // wants to wait makes the whole write wait.
    for (Queued& queued : taken) {
        pending_.Absorb(std::move(queued.batch));
        if (queued.wait == WaitForDisk::Yes) wait = WaitForDisk::Yes;
    }
    const SqliteWrite written = file_->Write(pending_, wait);
    Report(written, pending_.changes.size());
    if (written) {
        const bool wroteSomething = !pending_.Empty();
        pending_ = StoreBatch{};
        if (wroteSomething) file_->BackUpIfDue();
    }
    hasUnwritten_.store(!pending_.Empty(), std::memory_order_relaxed);

    lock.lock();
    lastFailure_ = written ? std::string() : written.error().reason;
    triedThrough_ = taken.back().ticket;
    if (written) writtenThrough_ = triedThrough_;
    tried_.notify_all();
}

void KeyValueStoreWriter::Report(const SqliteWrite& written, std::size_t keyCount) {
    const std::string& path = file_->Path().string();
    const StoreWriteState before = state_.load(std::memory_order_relaxed);
    const StoreWriteState now = written                    ? StoreWriteState::Writing
                                : written.error().diskFull ? StoreWriteState::DiskFull
                                                           : StoreWriteState::Failing;
    // Logged when a run of failures starts or changes its cause, and when it ends.
    if (!written && now != before) {
        std::string kept;
        // A failed sync has no changed keys, so this part is left out then.
        if (keyCount > 0)
            kept = fmt::format("; {} changed {} kept in memory and tried again on the next flush",
                               keyCount, keyCount == 1 ? "key is" : "keys are");
        Log::Error(fmt::format("STORE: cannot write to save file {} ({}){}", path,
                               written.error().reason, kept));
    } else if (written && before != StoreWriteState::Writing) {
        Log::Info(fmt::format("STORE: save file {} takes writes again", path));
    }
    state_.store(now, std::memory_order_relaxed);
}

}  // namespace engine
