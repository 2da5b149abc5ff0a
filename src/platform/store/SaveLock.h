#pragma once

#include <filesystem>
#include <optional>

namespace mh {

/// Keeps a second game off a save that one is already using: each instance writes back the
/// values it loaded, so two on one file would undo each other's progress. The lock is an
/// advisory flock on "FILE.lock" beside the save (the save itself may be moved aside when
/// damaged, which would leave a lock on it behind), held until the object goes away.
class SaveLock {
public:
    /// Takes the lock of `save`, or logs one line naming the file and returns nullopt when
    /// another process holds it or the lock file cannot be used.
    static std::optional<SaveLock> acquire(const std::filesystem::path& save);

    ~SaveLock();
    SaveLock(SaveLock&& other) noexcept;
    SaveLock& operator=(SaveLock&& other) noexcept;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    explicit SaveLock(int fd) : fd_(fd) {}

    int fd_ = -1;
};

} // namespace mh
