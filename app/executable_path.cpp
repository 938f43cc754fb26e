/*
 * Finds the running program's file by reading a symbolic link, and works out the run's settings
 * paths from it. The program's own path comes first, because both ways of choosing the settings
 * take it as input.
 */
#include "app/executable_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include "settings/settings_location.h"

namespace zorvane {

namespace {

constexpr std::size_t kFirstBufferSize = 4096;
constexpr std::size_t kLongestPath = 1 << 20;
constexpr std::string_view kDeleted = " (deleted)"; // the kernel's mark of an unlinked file

bool Exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

} // namespace

std::optional<std::string> ExecutablePath(const char* link)
{
    for (std::size_t size = kFirstBufferSize; size <= kLongestPath; size *= 2) {
        std::string buffer(size, '\0');
        const ssize_t n = ::readlink(link, buffer.data(), buffer.size());
        if (n < 0)
            return std::nullopt;
        // readlink cuts silently: 4096 bytes in a 4096-byte buffer may be the whole path or only
        // its start, so 8192 is tried next, up to 1 MiB.
        if (static_cast<std::size_t>(n) == buffer.size())
            continue; // perhaps cut: try a larger buffer
        buffer.resize(static_cast<std::size_t>(n));
        if (buffer.empty() || buffer.front() != '/')
            return std::nullopt;
        // A file really named "/opt/x (deleted)" exists and keeps its name; otherwise the ending
        // is the mark, and "/opt/x" remains.
        if (buffer.ends_with(kDeleted) && !Exists(buffer))
            buffer.resize(buffer.size() - kDeleted.size());
        return buffer;
    }
    return std::nullopt;
}

std::optional<SettingsPaths> SystemSettingsPaths(const std::optional<std::string>& chosenFile)
{
    const std::optional<std::string> exe = ExecutablePath();
    if (!exe)
        return std::nullopt;
    if (chosenFile)
        return ChosenSettingsPaths(*chosenFile, *exe, SystemProbes());
    return ResolveSettingsPaths(*exe, SystemProbes());
}

} // namespace zorvane
