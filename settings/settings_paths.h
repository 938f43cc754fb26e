#pragma once
// Where start-up reads the settings and where the close writes them. Both
// are the same file unless that file cannot be written.
#include <string>
#include <string_view>

#include "settings_keys.h"

namespace zorvane {

struct SettingsPaths {
    std::string read;  // the file start-up reads
    std::string write; // the file the close writes; the read file seeds it while it is missing
};

// The portable place: the file beside the executable, read and written.
inline SettingsPaths BesideExecutable(std::string_view executablePath)
{
    std::string path = MakeIniPath(executablePath);
    return {path, path};
}

} // namespace zorvane
