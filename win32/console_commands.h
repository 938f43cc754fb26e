#pragma once
// The commands that print instead of showing the clock: "--help" and
// "--zones". A GUI program has no console of its own, so the text goes to
// the standard output it was given (a pipe or a file), or else to the
// console of the program that started it (cmd.exe).
#include <optional>

namespace zorvane::win32 {

// The exit status when the command line asks for one of the commands;
// nothing when the clock is to be shown.
std::optional<int> RunConsoleCommand();

} // namespace zorvane::win32
