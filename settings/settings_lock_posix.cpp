// flock(2) on NAME.lock: held by the open file, so the kernel lets it go when
// the process ends in any way. On NFS the Linux client maps it to a POSIX
// lock through the server's lock manager; a share without one answers
// ENOLCK, and the clock goes on without a lock.
#include "settings/settings_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "settings/file_store.h"
#include "settings/folder_of.h"

namespace zorvane {

namespace {

class FlockHeld : public HeldLock {
public:
    explicit FlockHeld(int fd) : fd_(fd) {}
    ~FlockHeld() override { ::close(fd_); }

private:
    int fd_;
};

int OpenLockFile(const std::string& path)
{
    constexpr mode_t kOwnerOnly = 0600;
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, kOwnerOnly);
}

class FlockLocks : public SettingsLocks {
public:
    LockAttempt TryLock(const std::string& settingsPath) override
    {
        const std::string lockPath = LockPathFor(settingsPath);
        int fd = OpenLockFile(lockPath);
        // A user's folder that is not there yet is made now, as the first
        // save would make it.
        if (fd < 0 && errno == ENOENT && CreateFolders(FolderOf(lockPath)))
            fd = OpenLockFile(lockPath);
        if (fd < 0)
            return {};
        int result;
        do
            result = ::flock(fd, LOCK_EX | LOCK_NB);
        while (result != 0 && errno == EINTR);
        if (result == 0)
            return {LockAnswer::Held, std::make_unique<FlockHeld>(fd)};
        const bool inUse = errno == EWOULDBLOCK;
        ::close(fd);
        return {inUse ? LockAnswer::InUse : LockAnswer::Unavailable, nullptr};
    }
};

} // namespace

std::unique_ptr<SettingsLocks> SystemSettingsLocks()
{
    return std::make_unique<FlockLocks>();
}

} // namespace zorvane
