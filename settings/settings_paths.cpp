/*
 * Derives the settings path from the executable's path as text, without asking the disk.
 */
#include "settings/settings_paths.h"

namespace zorvane {

SettingsPaths BesideExecutable(std::string_view executablePath)
{
    std::string path = MakeIniPath(executablePath);
    return {path, path};
}

std::string MakeIniPath(std::string_view executablePath)
{
    std::string path(executablePath);
    const std::size_t nameStart = path.find_last_of("/\\") + 1; // npos + 1 == 0
    const std::size_t dot = path.rfind('.');
    // A dot before nameStart belongs to a folder: /opt/v1.2/clock becomes /opt/v1.2/clock.INI.
    if (dot != std::string::npos && dot >= nameStart)
        path.erase(dot);
    return path + ".INI";
}

} // namespace zorvane
