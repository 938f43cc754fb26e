#pragma once
// Whether another running clock of this user already keeps a settings file.
// A clock holds the lock of its file for as long as it runs; the system
// lets it go however the clock ends, so a crashed clock never blocks its
// file. The lock is a small file of its own beside the settings file
// (NAME.lock): the settings file itself is replaced at every write, and a
// lock on it would stay with the replaced copy.
#include <memory>
#include <string>

namespace zorvane {

// A lock taken; let go when destroyed.
class HeldLock {
public:
    virtual ~HeldLock() = default;
};

enum class LockAnswer {
    Held,        // taken: no other clock uses the file
    InUse,       // another running clock holds it
    Unavailable, // no lock can be had there (a folder that takes no file, a
                 // network share without locks): nothing can be told
};

struct LockAttempt {
    LockAnswer answer = LockAnswer::Unavailable;
    std::unique_ptr<HeldLock> lock; // set when Held
};

// What the choice of a file asks of the platform; tests answer from tables.
class SettingsLocks {
public:
    virtual ~SettingsLocks() = default;
    // Tries to take the lock of the settings file at path, without waiting.
    virtual LockAttempt TryLock(const std::string& settingsPath) = 0;
};

// The lock file of a settings file.
std::string LockPathFor(const std::string& settingsPath);

// The running system's locks: flock on Linux, LockFileEx on Windows.
std::unique_ptr<SettingsLocks> SystemSettingsLocks();

} // namespace zorvane
