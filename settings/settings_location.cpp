#include "settings/settings_location.h"

#include <filesystem>

#include "settings/folder_of.h"
#include "settings/settings_paths.h"

namespace zorvane {

namespace {

constexpr std::string_view kConfigFolder = "zorvane";

std::string_view FileNameOf(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Only an absolute path counts, as the XDG rules say of their variables.
std::optional<std::string> Absolute(std::optional<std::string> path)
{
    if (path && !path->empty() && path->front() == '/')
        return path;
    return std::nullopt;
}

// The name made absolute, its "." parts and doubled slashes dropped. A
// ".." stays: after a symbolic link it leads out of the link's target, as
// the system and every other program read it, not back out of the link.
std::string WithoutDotParts(std::string_view file)
{
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(file), ec);
    if (ec)
        return std::string(file);
    std::filesystem::path kept;
    for (const std::filesystem::path& part : absolute)
        if (part != "." && !part.empty())
            kept /= part;
    return kept.string();
}

} // namespace

std::string InstalledDataFolder(std::string_view executablePath)
{
    return FolderOf(executablePath) + "/../share/zorvane";
}

std::string StarterTablePath(std::string_view executablePath)
{
    return InstalledDataFolder(executablePath) + "/zorvane.INI";
}

std::optional<std::string> UserSettingsPath(std::string_view fileName, const LocationProbes& probes)
{
    std::optional<std::string> base = Absolute(probes.environment("XDG_CONFIG_HOME"));
    if (!base) {
        std::optional<std::string> home = Absolute(probes.environment("HOME"));
        if (!home)
            home = Absolute(probes.accountHome());
        if (!home)
            return std::nullopt;
        base = *home + (home->back() == '/' ? "" : "/") + ".config";
    }
    if (base->back() != '/')
        *base += '/';
    return *base + std::string(kConfigFolder) + "/" + std::string(fileName);
}

SettingsPaths ResolveSettingsPaths(std::string_view executablePath, const LocationProbes& probes)
{
    const std::string beside = MakeIniPath(executablePath);
    const bool installed = probes.isFolder(InstalledDataFolder(executablePath));
    if (!installed && probes.canKeepSettingsAt(beside))
        return BesideExecutable(executablePath);

    const std::optional<std::string> user = UserSettingsPath(FileNameOf(beside), probes);
    if (!user) // no home at all: the file beside is the only place left, and says so when it fails
        return {beside, beside};

    // A file is read as it is found; the close then keeps the bytes read,
    // so a user's file starts as the administrator's file or the starter
    // table, with the eight values written over it.
    for (const std::string& candidate : {*user, beside, StarterTablePath(executablePath)})
        if (probes.isReadableFile(candidate))
            return {candidate, *user, true};
    return {*user, *user, true};
}

SettingsPaths ChosenSettingsPaths(std::string_view file, std::string_view executablePath, const LocationProbes& probes)
{
    const std::string own = WithoutDotParts(file);
    if (probes.isReadableFile(own))
        return {own, own};
    for (const std::string& seed : {MakeIniPath(executablePath), StarterTablePath(executablePath)})
        if (probes.isReadableFile(seed))
            return {seed, own};
    return {own, own};
}

} // namespace zorvane
