/*
 * Takes an exclusive flock on a lock file beside the save and holds it through one open
 * descriptor. acquire opens, checks and locks the file; the returned object then owns the
 * descriptor, moves hand it on, and the destructor closes it. The lock file is left in place,
 * since the flock and not the file's presence marks the save as taken.
 */
#include "platform/store/SaveLock.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace mh {

std::optional<SaveLock> SaveLock::acquire(const std::filesystem::path& save) {
    std::filesystem::path lockFile = save;
    lockFile += ".lock";
    std::error_code ec;
    // The result is not checked here: if the folder is still absent, the open below fails and
    // reports it.
    if (save.has_parent_path()) std::filesystem::create_directories(save.parent_path(), ec);
    // Non-blocking, so a FIFO put there cannot hang the start.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        Log::error("The save " + save.string() + " cannot be locked: " + lockFile.string() +
                   " cannot be opened (" + std::strerror(errno) + ").");
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Log::error("The save " + save.string() + " cannot be locked: " + lockFile.string() +
                   " is not a regular file.");
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK)
            Log::error("The save " + save.string() +
                       " is in use by another running game; close that one first.");
        else
            Log::error("The save " + save.string() + " cannot be locked (" + std::strerror(why) +
                       ").");
        return std::nullopt;
    }
    return SaveLock(fd);
}

SaveLock::~SaveLock() {
    if (fd_ >= 0) ::close(fd_); // closing the last descriptor lets go of the lock
}

// The -1 marks the moved-from object as owning nothing, so its destructor cannot close the new
// owner's descriptor.
SaveLock::SaveLock(SaveLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

} // namespace mh
