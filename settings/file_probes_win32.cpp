// What the settings object asks of the disk besides the bytes, on Windows.
#include <windows.h>

#include "platform/utf16_win32.h"

#include "settings/file_store.h"

namespace zorvane {

namespace {

bool IsFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

bool IsMissing(const std::string& path)
{
    if (GetFileAttributesW(Widen(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool CreateFolders(const std::string& folder)
{
    const std::wstring wide = Widen(folder);
    if (IsFolder(wide))
        return true;
    for (std::size_t i = wide.find_first_of(L"\\/"); i != std::wstring::npos; i = wide.find_first_of(L"\\/", i + 1))
        if (i > 0 && wide[i - 1] != L':')
            CreateDirectoryW(wide.substr(0, i).c_str(), nullptr); // an existing folder is fine
    CreateDirectoryW(wide.c_str(), nullptr);
    return IsFolder(wide);
}

bool CreateFolder(const std::string& folder)
{
    const std::wstring wide = Widen(folder);
    CreateDirectoryW(wide.c_str(), nullptr); // an existing folder is fine
    return IsFolder(wide);
}

} // namespace zorvane
