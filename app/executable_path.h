#pragma once
// The running program's own file, as the kernel names it. File names are
// bytes, not text: a folder named in Latin-1 is kept as it is.
#include <optional>
#include <string>

#include "settings/settings_paths.h"

namespace zorvane {

// The target of link (the kernel's link to the running executable by
// default); nothing when it cannot be read or is not an absolute path. A
// file replaced while the program runs (an upgrade) keeps its name.
std::optional<std::string> ExecutablePath(const char* link = "/proc/self/exe");

// The settings files of this run (of chosenFile, when the user named one);
// nothing when the program cannot find its own file, and so neither its
// settings nor its starter table.
std::optional<SettingsPaths> SystemSettingsPaths(const std::optional<std::string>& chosenFile = std::nullopt);

} // namespace zorvane
