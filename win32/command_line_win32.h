#pragma once
// The command line of the Windows entry, read as the Qt entry reads it:
// --help and --version answer on the console or the standard handles the
// program was given, a line the program does not take is refused.
#include <optional>

namespace zorvane::win32 {

// Prints what the command line asks for and gives the exit status when the
// run ends here; nothing when the clock is to start.
std::optional<int> AnswerInTerminal();

} // namespace zorvane::win32
