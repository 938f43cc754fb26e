// What the settings object asks of the disk besides the bytes, on POSIX.
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

#include "settings/file_store.h"

namespace zorvane {

namespace {

constexpr mode_t kOwnerOnly = 0700; // configuration folders are their owner's alone

} // namespace

bool IsMissing(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool CreateFolder(const std::string& folder)
{
    struct stat st {};
    if (::mkdir(folder.c_str(), kOwnerOnly) != 0 && errno != EEXIST)
        return false;
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateFolders(const std::string& folder)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    std::filesystem::path sofar;
    for (const std::filesystem::path& part : std::filesystem::path(folder)) {
        sofar /= part;
        if (::mkdir(sofar.c_str(), kOwnerOnly) != 0 && errno != EEXIST)
            break; // the last check below tells
    }
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace zorvane
