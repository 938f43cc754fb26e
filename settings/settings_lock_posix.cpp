// flock(2) on NAME.lock: held by the open file, so the kernel lets it go when
// the process ends in any way. On NFS the Linux client maps it to a POSIX
// lock through the server's lock manager; a share without one answers
// ENOLCK, and the clock goes on without a lock.
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/file_store.h"
#include "settings/settings_lock.h"

namespace zorvane {

namespace {

// The lock of the file's name, and the lock of the file itself (-1: none).
class FlockHeld : public HeldLock {
public:
    FlockHeld(int nameFd, int fileFd) : nameFd_(nameFd), fileFd_(fileFd) {}
    ~FlockHeld() override
    {
        ::close(nameFd_);
        if (fileFd_ >= 0)
            ::close(fileFd_);
    }

private:
    int nameFd_;
    int fileFd_;
};

// A regular file of this user's only: a lock file planted by another user
// in a shared folder (or anything else in its place) tells nothing of this
// user's clocks.
bool OwnRegularFile(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

LockAnswer Flock(int fd)
{
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return LockAnswer::Held;
    return errno == EWOULDBLOCK ? LockAnswer::InUse : LockAnswer::Unavailable;
}

// Opens what is at path and takes its lock when it is this user's regular
// file; -1 with the answer otherwise (Unavailable: nothing to be told).
int OpenAndLock(const std::string& path, int flags, LockAnswer& answer)
{
    constexpr mode_t kOwnerOnly = 0600;
    answer = LockAnswer::Unavailable;
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, kOwnerOnly);
    if (fd < 0)
        return -1;
    if (OwnRegularFile(fd))
        answer = Flock(fd);
    if (answer == LockAnswer::Held)
        return fd;
    ::close(fd);
    return -1;
}

// The lock belongs to the file a write replaces, not to the name it was
// given: a symbolic link, or a folder reached through one, is the file it
// leads to. A hard link is a second name of the same file, which only the
// file itself can tell: it is locked too, for as long as this clock runs.
// (The first save puts a new file in the name's place; the old one, locked
// still, is what another name of it leads to.)
class FlockLocks : public SettingsLocks {
public:
    LockAttempt TryLock(const std::string& settingsPath) override
    {
        const std::string target = ResolvedTarget(settingsPath);
        LockAnswer answer;
        const int nameFd = OpenAndLock(LockPathFor(target), O_RDWR | O_CREAT, answer);
        if (nameFd < 0)
            return {answer, nullptr};
        LockAnswer fileAnswer;
        const int fileFd = OpenAndLock(target, O_RDONLY, fileAnswer);
        if (fileAnswer == LockAnswer::InUse) {
            ::close(nameFd);
            return {LockAnswer::InUse, nullptr};
        }
        return {LockAnswer::Held, std::make_unique<FlockHeld>(nameFd, fileFd)};
    }
};

} // namespace

std::unique_ptr<SettingsLocks> SystemSettingsLocks()
{
    return std::make_unique<FlockLocks>();
}

} // namespace zorvane
