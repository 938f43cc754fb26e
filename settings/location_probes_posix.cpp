// The settings location's questions, answered by a POSIX system.
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "settings/file_store.h"
#include "settings/settings_location.h"

namespace zorvane {

namespace {

constexpr std::size_t kAccountBufferSize = 16384;

std::optional<std::string> AccountHome()
{
    std::vector<char> buffer(kAccountBufferSize);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry can give a zero result with found left null, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    // pw_dir points into buffer, which ends with this function, so the path is copied out.
    return std::string(found->pw_dir);
}

bool StatIs(const std::string& path, mode_t kind)
{
    struct stat st {};
    // stat follows symbolic links, so a link counts as what it points to; a failing call counts as
    // no match.
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

} // namespace

LocationProbes SystemProbes()
{
    LocationProbes p;
    p.environment = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // A variable that is set but empty gives an empty string, distinct from an unset one.
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    p.accountHome = AccountHome;
    p.isReadableFile = [](const std::string& path) {
        // The kind is tested too because access also grants reading on folders.
        return StatIs(path, S_IFREG) && ::access(path.c_str(), R_OK) == 0;
    };
    p.isFolder = [](const std::string& path) { return StatIs(path, S_IFDIR); };
    p.canKeepSettingsAt = CanKeepSettingsAt;
    return p;
}

} // namespace zorvane
