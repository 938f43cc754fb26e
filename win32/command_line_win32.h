#pragma once
// The command line of the Windows entry, read as the Qt entry reads it:
// --help, --version and --zones answer on the console or the standard
// handles the program was given, a line the program does not take is
// refused, --settings FILE names the clock's settings file.
#include <optional>

#include "core/options.h"

namespace zorvane::win32 {

// The program's arguments, against the program's options.
CommandLine ReadCommandLine();

// Prints what the command line asks for and gives the exit status when the
// run ends here; nothing when the clock is to start.
std::optional<int> AnswerInTerminal(const CommandLine& line);

} // namespace zorvane::win32
