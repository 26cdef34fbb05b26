#pragma once
// One game per save: an exclusive lock on the save file, held for as long as the object lives.
// The lock is the kernel's (flock, apart from SQLite's own locks), so a copy of the game that
// is killed lets go of it. A missing save is created empty to be locked.
#include <filesystem>
#include <memory>

#include "engine/core/Result.h"

namespace engine {

class SaveFileLock {
public:
    // Takes the lock, or says why not ("STORE: ..." naming the save).
    static Result<std::unique_ptr<SaveFileLock>> Acquire(const std::filesystem::path& save);
    // NOTE: to be destroyed only after every SQLite connection to the file is closed: closing
    // a descriptor of a file drops the process's POSIX locks on it, SQLite's included.
    ~SaveFileLock();
    SaveFileLock(const SaveFileLock&) = delete;
    SaveFileLock& operator=(const SaveFileLock&) = delete;

private:
    explicit SaveFileLock(int fd);
    int fd_;
};

}  // namespace engine
