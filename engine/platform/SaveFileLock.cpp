/*
 * Opens the save file, creating it if missing, and takes an exclusive flock on it; the descriptor
 * then belongs to the returned object, whose destructor closes it and so gives up the lock.
 */
#include "engine/platform/SaveFileLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

Result<std::unique_ptr<SaveFileLock>> SaveFileLock::Acquire(const std::filesystem::path& save) {
    // O_CLOEXEC keeps a program started from the game from inheriting the descriptor, which would
    // hold the lock on after this object is gone.
    int fd = open(save.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only file can still be locked; opening it for writing is refused later, by name.
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = open(save.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Fail(fmt::format("STORE: cannot create save file {} ({})", save.string(),
                                std::strerror(errno)));
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close(), which may overwrite errno.
        const int cause = errno;
        close(fd);
        if (cause == EWOULDBLOCK)
            return Fail(fmt::format("STORE: save file {} is in use by another copy of the game",
                                    save.string()));
        return Fail(fmt::format("STORE: save file {} cannot be locked for this game ({})",
                                save.string(), std::strerror(cause)));
    }
    return std::unique_ptr<SaveFileLock>(new SaveFileLock(fd));
}

SaveFileLock::SaveFileLock(int fd) : fd_(fd) {}

SaveFileLock::~SaveFileLock() {
    close(fd_);
}

}  // namespace engine
