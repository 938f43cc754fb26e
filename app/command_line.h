#pragma once
// The command line of the Qt entry: --help, --version and --zones answer in
// the terminal without a display; a line the program does not take is
// refused; --settings FILE names the clock's settings file. The toolkit's
// own "-session ID" is left to the toolkit.
#include <optional>

#include "core/options.h"

namespace zorvane {

// The arguments after the program's name, against the program's options.
CommandLine ReadCommandLine(int argc, const char* const* argv);

// Prints what the command line asks for and gives the exit status when the
// run ends here; nothing when the clock is to start.
std::optional<int> AnswerInTerminal(const CommandLine& line);

} // namespace zorvane
