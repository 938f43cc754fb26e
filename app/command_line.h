#pragma once
// The command line of the Qt entry: --help and --version answer in the
// terminal without a display; a line the program does not take is refused.
#include <optional>

namespace zorvane {

// Prints what the command line asks for and gives the exit status when the
// run ends here; nothing when the clock is to start.
std::optional<int> AnswerInTerminal(int argc, const char* const* argv);

} // namespace zorvane
