#include "settings/settings_claim.h"

#include "settings/file_store.h"
#include "settings/folder_of.h"

namespace zorvane {

std::string LockPathFor(const std::string& settingsPath)
{
    return settingsPath + ".lock";
}

std::string NumberedSibling(std::string_view path, int n)
{
    const std::size_t nameStart = path.find_last_of("/\\") + 1; // npos + 1 == 0
    std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot <= nameStart) // no extension, or a hidden name's dot
        dot = path.size();
    std::string sibling(path.substr(0, dot));
    sibling += '-';
    sibling += std::to_string(n);
    sibling += path.substr(dot);
    return sibling;
}

ClaimedSettings ClaimSettingsFile(const SettingsPaths& wanted, SettingsLocks& locks,
                                  const std::function<bool(const std::string&)>& exists)
{
    LockAttempt first = locks.TryLock(wanted.write);
    if (first.answer != LockAnswer::InUse)
        return {wanted, std::move(first.lock), {}, false};
    const bool userFolder = wanted.userFolder;

    for (int n = 2; n <= kMostClocks; ++n) {
        const std::string own = NumberedSibling(wanted.write, n);
        LockAttempt attempt = locks.TryLock(own);
        if (attempt.answer == LockAnswer::InUse)
            continue;
        if (attempt.answer == LockAnswer::Unavailable)
            break;
        if (exists(own))
            return {{own, own, userFolder}, std::move(attempt.lock), wanted.write, false};
        // The other clock's file as it is on disk at the first save; its
        // seed while it has none of its own yet.
        const std::string seed = exists(wanted.write) ? wanted.write : wanted.read;
        return {{seed, own, userFolder}, std::move(attempt.lock), wanted.write, true};
    }
    return {wanted, nullptr, {}, false}; // shared, as it always was
}

ClaimedSettings ClaimSettingsFile(const SettingsPaths& wanted)
{
    // The program's own folder is made now, so that its lock can be had
    // from the first run on; a folder the user named is never made here.
    if (wanted.userFolder)
        CreateFolders(FolderOf(wanted.write));
    return ClaimSettingsFile(wanted, *SystemSettingsLocks(), [](const std::string& path) { return !IsMissing(path); });
}

} // namespace zorvane
