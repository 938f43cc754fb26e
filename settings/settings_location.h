#pragma once
// Which settings file a run uses. The file beside the executable comes
// first, as it always has, wherever it can be kept (a portable copy, the
// build tree). An installed program's folder belongs to no user: there each
// user has a file of their own in the XDG configuration folder, started from
// an administrator's file beside the executable or from the starter zone
// table installed with the program. Nothing is ever written into the
// installation.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_paths.h"

namespace zorvane {

// What the choice asks of the system; tests answer from tables.
struct LocationProbes {
    // An environment variable's value; nothing when it is not set.
    std::function<std::optional<std::string>(const char* name)> environment;
    // The user's home folder from the account database, for a missing HOME.
    std::function<std::optional<std::string>()> accountHome;
    std::function<bool(const std::string& path)> isReadableFile; // a regular file that can be read
    std::function<bool(const std::string& path)> isFolder;
    std::function<bool(const std::string& path)> canKeepSettingsAt; // see CanKeepSettingsAt
};

// The probes of the running system.
LocationProbes SystemProbes();

// The installation's own folder for the program's data, beside its bin/
// folder: <prefix>/share/zorvane. Its presence marks an installed program.
std::string InstalledDataFolder(std::string_view executablePath);

// The starter zone table installed with the program.
std::string StarterTablePath(std::string_view executablePath);

// $XDG_CONFIG_HOME/zorvane/<name> (a relative or empty XDG_CONFIG_HOME
// does not count), else ~/.config/zorvane/<name>; nothing without any
// home folder.
std::optional<std::string> UserSettingsPath(std::string_view fileName, const LocationProbes& probes);

// Where start-up reads and the close writes, for the program at
// executablePath (its full path, as bytes).
SettingsPaths ResolveSettingsPaths(std::string_view executablePath, const LocationProbes& probes);

// A file the user named (--settings; a relative name is taken from the
// current folder): read and written there. While it is not there yet, the
// first start reads what a user's own file starts from (the file beside
// the executable, else the starter zone table), and the first save makes it.
SettingsPaths ChosenSettingsPaths(std::string_view file, std::string_view executablePath, const LocationProbes& probes);

} // namespace zorvane
