#pragma once
// The command line, read as GNU programs read it (getopt_long): long options
// by their name or any prefix that names only one, "--name=value" or
// "--name value", short ones alone or bundled ("-h"), "--" ending the
// options. The clock takes no operands. Both entries (Qt and Windows) read
// their arguments through here and answer them through AnswerCommandLine.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvane {

// One option of the program; adding an option is one row of kOptions.
struct OptionSpec {
    std::string_view name;     // the long name, without "--"
    char letter = 0;           // the short name, or 0 for none
    std::string_view argument; // what the option takes, as the help names it ("FILE"); empty: nothing
    std::string_view help;     // what it does, for the help's table
};

// What an option that names a file takes: never "" nor a folder ("DIR/").
inline constexpr std::string_view kFileArgument = "FILE";

inline constexpr OptionSpec kOptions[] = {
    {"help", 'h', "", "show this help and exit"},
    {"version", 0, "", "show the name and version and exit"},
    {"settings", 0, kFileArgument, "keep this clock's settings in FILE (made at its first save)"},
    {"zones", 0, "", "list the zone table as the clock reads it, with each rule's offset now, and exit"},
};

// The exit statuses of a run that ends before the clock opens.
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1; // no display, no settings file to name
constexpr int kExitUsage = 2;   // a command line the program does not take

struct CommandLine {
    // Every option given, in order, by its long name, with its argument
    // ("" for an option that takes none).
    std::vector<std::pair<std::string_view, std::string>> given;
    // Why the line was refused ("unrecognized option '--bogus'"); empty
    // when it was read.
    std::string error;

    bool Has(std::string_view name) const;
    // The argument of the last time the option was given, as GNU programs
    // let a later option override an earlier one.
    std::optional<std::string> Value(std::string_view name) const;
};

// The arguments after the program's name, against the program's options.
CommandLine ParseCommandLine(std::span<const std::string> args, std::span<const OptionSpec> options = kOptions);

// The session manager restarts a program with the command it registered;
// the toolkit's own registration was "-session ID", which the toolkit reads
// itself. The arguments without such a pair, so that a session saved that
// way still starts the clock.
inline constexpr std::string_view kSessionOption = "-session";
std::vector<std::string> WithoutSessionId(std::span<const std::string> args);

// What a run that ends before the clock opens prints, and its status.
struct EarlyExit {
    int status = kExitSuccess;
    std::string out; // for standard output
    std::string err; // for standard error
};

struct CommandLineFacts {
    std::string_view version;
    // The help, or the error of a run that cannot name its settings file.
    std::function<EarlyExit()> help;
    // The zone table's listing (--zones), or that error.
    std::function<EarlyExit()> zones;
};

// Nothing when the clock is to start; otherwise what to print and the
// status to exit with (--help, --version, --zones, a refused line).
std::optional<EarlyExit> AnswerCommandLine(const CommandLine& line, const CommandLineFacts& facts);

// The help's table of options, one line each, the descriptions in a column.
std::string OptionsTable(std::span<const OptionSpec> options = kOptions);

} // namespace zorvane
