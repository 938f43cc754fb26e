#pragma once
// The program's options: --help (or -h) prints what it is and which
// settings file it uses, without a display; --settings FILE runs a clock on
// that settings file.
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

bool AsksForHelp(int argc, const char* const* argv);

// The file of --settings FILE (or --settings=FILE); nothing when the option
// is not given, an empty text when its file is missing.
std::optional<std::string> SettingsOption(int argc, const char* const* argv);

// Prints the help text with this run's settings file; the exit status.
int PrintHelp(const std::optional<std::string>& settingsFile);

} // namespace zorvane
