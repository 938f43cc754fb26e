#pragma once
// Where start-up reads the settings and where the close writes them. Both
// are the same file unless that file cannot be written.
// Paths only: a view that includes it gets no part of the settings file.
#include <string>
#include <string_view>

namespace zorvane {

struct SettingsPaths {
    std::string read;  // the file start-up reads
    std::string write; // the file the close writes; the read file seeds it while it is missing
    // write is in the program's own per-user folder, which is made, with
    // the folders above it, as the XDG rules ask. A file the user named
    // gets only its own folder made, and only by a write.
    bool userFolder = false;
};

// The portable place: the file beside the executable, read and written.
SettingsPaths BesideExecutable(std::string_view executablePath);

// The executable's path with its extension replaced by ".INI" (or ".INI"
// appended). The full path is kept whatever its length.
std::string MakeIniPath(std::string_view executablePath);

} // namespace zorvane
