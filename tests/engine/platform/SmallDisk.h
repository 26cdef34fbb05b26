#pragma once
// While alive, every SQLite file opened from now on lives on a pretend disk with `freeBytes`
// of room: a write that would grow a file past it fails as on a full disk (SQLITE_FULL, and
// ENOSPC from the index file), until Grow gives room again. Files shrink and deletions give
// room back. Works by installing a wrapping VFS as SQLite's default.
#include <cstdint>

namespace storetest {

class SmallDisk {
public:
    explicit SmallDisk(std::int64_t freeBytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    void SetFree(std::int64_t freeBytes);
    std::int64_t Free() const;
};

}  // namespace storetest
