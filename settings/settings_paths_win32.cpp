/*
 * Picks the read and write paths on Windows. RunningProgramSettingsPaths asks the system for the
 * executable's path; a file the user named is settled there, and otherwise WindowsSettingsPaths
 * chooses between the executable's folder and the user's, by trying to make a file.
 */
#include "settings/settings_paths_win32.h"

#include <windows.h>

#include <shlobj.h>

#include "platform/utf16_win32.h"

#include "settings/folder_of.h"

namespace zorvane {

namespace {

constexpr wchar_t kUserFolder[] = L"\\Zorvane";
constexpr wchar_t kUserFile[] = L"\\zorvane.INI";

// Whether a new file can be made in folder: the test a rename over the
// settings file needs.
bool FolderTakesFiles(const std::wstring& folder)
{
    const bool root = !folder.empty() && (folder.back() == L'\\' || folder.back() == L'/'); // a drive's root
    // The process id keeps two clocks that start together from colliding on one probe name.
    const std::wstring probe = folder + (root ? L"" : L"\\") + L".zorvane-" + std::to_wstring(GetCurrentProcessId()) +
                               L".probe";
    // CREATE_NEW fails on a name already taken, so delete-on-close can remove only a file made
    // here.
    const HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(h);
    return true;
}

} // namespace

SettingsPaths WindowsSettingsPaths(const std::wstring& executablePath, const std::wstring& appData)
{
    SettingsPaths beside = BesideExecutable(Narrow(executablePath));
    // Without an application-data folder there is no second place, so the probe is not even tried.
    if (appData.empty() || FolderTakesFiles(FolderOf(executablePath)))
        return beside;
    const std::wstring folder = appData + kUserFolder;
    CreateDirectoryW(folder.c_str(), nullptr); // an existing folder is fine
    const std::wstring own = folder + kUserFile;
    const bool ownExists = GetFileAttributesW(own.c_str()) != INVALID_FILE_ATTRIBUTES;
    // Only the read side falls back to the file beside the executable; the write side is the
    // user's file from the first run on.
    return {ownExists ? Narrow(own) : beside.read, Narrow(own), true};
}

SettingsPaths RunningProgramSettingsPaths(const std::wstring& chosenFile)
{
    std::wstring exe(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
        // A full buffer means a cut path: 300 characters return 260 from a buffer of 260, then 300
        // from one of 520, which is accepted.
        if (n < exe.size()) {
            exe.resize(n);
            break;
        }
        exe.resize(exe.size() * 2); // a long path: try a larger buffer
    }
    if (!chosenFile.empty()) {
        std::wstring full(MAX_PATH, L'\0');
        for (;;) {
            const DWORD n = GetFullPathNameW(chosenFile.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
            if (n == 0) {
                full = chosenFile;
                break;
            }
            // When the buffer is too small, n is the size needed with the terminator: 301 for a
            // name of 300, and the next call returns 300.
            if (n < full.size()) {
                full.resize(n);
                break;
            }
            full.resize(n);
        }
        const bool exists = GetFileAttributesW(full.c_str()) != INVALID_FILE_ATTRIBUTES;
        // userFolder stays false, so the folder of a named file is not treated as the program's
        // own.
        return {exists ? Narrow(full) : BesideExecutable(Narrow(exe)).read, Narrow(full)};
    }
    // The roaming application-data folder, as the shell names it (%APPDATA%).
    wchar_t appData[MAX_PATH] = L"";
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData)))
        appData[0] = L'\0';
    return WindowsSettingsPaths(exe, appData);
}

} // namespace zorvane
