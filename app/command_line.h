#pragma once
// The program's one option: --help (or -h) prints what it is and which
// settings file it uses, without a display.
#include <string_view>

namespace zorvane {

bool AsksForHelp(int argc, const char* const* argv);

// Prints the help text with this run's settings file; the exit status.
int PrintHelp();

} // namespace zorvane
