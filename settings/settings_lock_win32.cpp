// LockFileEx on NAME.lock: the system lets the lock go when the handle is
// closed, and so when the process ends in any way. A share that cannot
// lock answers an error, and the clock goes on without a lock.
#include <windows.h>

#include "platform/utf16_win32.h"

#include "settings/settings_lock.h"

namespace zorvane {

namespace {

class FileLockHeld : public HeldLock {
public:
    explicit FileLockHeld(HANDLE file) : file_(file) {}
    ~FileLockHeld() override { CloseHandle(file_); }

private:
    HANDLE file_;
};

HANDLE OpenLockFile(const std::wstring& path)
{
    return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

class LockFileLocks : public SettingsLocks {
public:
    LockAttempt TryLock(const std::string& settingsPath) override
    {
        const std::string lockPath = LockPathFor(settingsPath);
        const std::wstring path = Widen(lockPath);
        // A folder that is not there yet has no lock to be had: the
        // program's own is made before, and a folder the user named only
        // by a write.
        HANDLE file = OpenLockFile(path);
        if (file == INVALID_HANDLE_VALUE)
            return {};
        OVERLAPPED at{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
            return {LockAnswer::Held, std::make_unique<FileLockHeld>(file)};
        const DWORD error = GetLastError();
        CloseHandle(file);
        const bool inUse = error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING;
        return {inUse ? LockAnswer::InUse : LockAnswer::Unavailable, nullptr};
    }
};

} // namespace

std::unique_ptr<SettingsLocks> SystemSettingsLocks()
{
    return std::make_unique<LockFileLocks>();
}

} // namespace zorvane
