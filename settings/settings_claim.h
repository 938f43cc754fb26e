#pragma once
// Several clocks side by side: a clock started on a settings file that
// another running clock of this user keeps takes a file of its own beside
// it (zorvane-2.INI, then zorvane-3.INI, ...), made at its first save from
// the first file's bytes, zone table included. Started again later while
// the first clock runs, it finds that file first, so each clock comes back
// with its own choices. Where no lock can be had (a share without locks),
// the file is used as it always was: each write is still a whole, atomic
// replacement, so two clocks on it lose choices, never the file.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "settings/settings_lock.h"
#include "settings/settings_paths.h"

namespace zorvane {

// How many clocks may keep files beside one another.
inline constexpr int kMostClocks = 99;

struct ClaimedSettings {
    SettingsPaths paths;
    std::unique_ptr<HeldLock> lock; // held for the run; none where no lock could be had
    std::string inUse;              // the file another clock keeps, when this one took another
    bool newCopy = false;           // paths.write is not there yet: made from that clock's file
};

// path with "-n" put before the extension of its file name (or appended).
std::string NumberedSibling(std::string_view path, int n);

// The file this clock keeps, from the files it would use alone.
ClaimedSettings ClaimSettingsFile(const SettingsPaths& wanted, SettingsLocks& locks,
                                  const std::function<bool(const std::string&)>& exists);

// The same on the running system.
ClaimedSettings ClaimSettingsFile(const SettingsPaths& wanted);

} // namespace zorvane
