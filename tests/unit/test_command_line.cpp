// The command line as GNU programs read it, and what the program answers
// before any window: the help, the version, a refused line.
#include <gtest/gtest.h>
#include <ostream>

#include "core/options.h"

using namespace zorvane;

namespace {

// A row gives the arguments as ParseCommandLine receives them, without a program name, and what
// must come back. The error is compared whole, and the options are compared as a list, so order
// and repeats both count: "-hh" must yield help twice. A refused row expects an empty list even
// when a good option came before the bad one, as in "-hx".
struct LineCase {
    const char* name;
    std::vector<std::string> args;
    std::string error;                // empty: read
    std::vector<std::string> options; // the long names given, in order
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase. A failing row is then shown by its name.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class Line : public ::testing::TestWithParam<LineCase> {};

TEST_P(Line, ReadsAsGetoptLong)
{
    const LineCase& c = GetParam();
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.error, c.error);
    std::vector<std::string> names;
    // Only the names are gathered here; the values that options carry are checked by the Value
    // tests below.
    for (const auto& [name, value] : line.given)
        names.emplace_back(name);
    EXPECT_EQ(names, c.options);
}

// The lambda at the end makes each row's name a part of the test's name, so names must be unique
// and hold only letters, digits and underscores. "--vers" and "--he" are read because each begins
// just one of the program's long names. After "--" even "--help" is an operand, and a settings
// path is refused as a folder when it ends in a slash.
INSTANTIATE_TEST_SUITE_P(
    Cases, Line,
    ::testing::Values(
        LineCase{"nothing_starts_the_clock", {}, "", {}},
        LineCase{"long_and_short_help", {"--help", "-h"}, "", {"help", "help"}},
        LineCase{"a_prefix_naming_one_option", {"--vers", "--he"}, "", {"version", "help"}},
        LineCase{"bundled_letters", {"-hh"}, "", {"help", "help"}},
        LineCase{"unknown_long_option", {"--version", "--bogus"}, "unrecognized option '--bogus'", {}},
        LineCase{"unknown_long_option_with_a_value", {"--bogus=1"}, "unrecognized option '--bogus'", {}},
        LineCase{"unknown_letter", {"-x"}, "invalid option -- 'x'", {}},
        LineCase{"unknown_letter_in_a_bundle", {"-hx"}, "invalid option -- 'x'", {}},
        LineCase{"an_argument_to_a_flag", {"--help=yes"}, "option '--help' doesn't allow an argument", {}},
        LineCase{"an_operand", {"now"}, "extra operand 'now'", {}},
        LineCase{"a_lone_dash_is_an_operand", {"-"}, "extra operand '-'", {}},
        LineCase{"double_dash_ends_the_options", {"--", "--help"}, "extra operand '--help'", {}},
        LineCase{"double_dash_alone", {"--"}, "", {}}, LineCase{"empty_argument", {""}, "extra operand ''", {}},
        LineCase{"a_settings_file_named_empty", {"--settings", ""}, "option '--settings' requires an argument", {}},
        LineCase{"a_settings_folder",
                 {"--settings", "clocks/"},
                 "option '--settings' needs a file, not a folder: 'clocks/'",
                 {}},
        LineCase{"a_settings_folder_after_equals",
                 {"--settings=/"},
                 "option '--settings' needs a file, not a folder: '/'",
                 {}},
        LineCase{"a_settings_file_in_a_folder", {"--settings", "clocks/x.INI"}, "", {"settings"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The toolkit's "-session ID" (a session saved by an older clock) is taken
// out before the line is read, wherever it is; a "-session" without its ID
// is left to be refused.
TEST(CommandLine, SessionIdIsLeftToTheToolkit)
{
    // The ID is an argument of its own, so two entries go, "-session" and the one after it, while
    // the options on both sides stay in their order.
    const std::vector<std::string> restored{"--settings", "a.INI", "-session", "10d7c9e3a1", "-h"};
    EXPECT_EQ(WithoutSessionId(restored), (std::vector<std::string>{"--settings", "a.INI", "-h"}));
    // With no ID after it the argument stays, and the parser reads it as a bundle of letters. The
    // first of them, 's', is no option, which gives the error expected here.
    const std::vector<std::string> alone{"-session"};
    EXPECT_EQ(ParseCommandLine(WithoutSessionId(alone)).error, "invalid option -- 's'");
}

// A prefix of more than one option is refused with the options it could
// be ("--" alone begins every name).
TEST(CommandLine, AmbiguousPrefixNamesThePossibilities)
{
    // The equals sign is what makes this a prefix: a bare "--" would end the options instead. The
    // name before the sign is empty and so matches every option. The expected text lists them in
    // table order, so an option added to the program's table changes it.
    const std::vector<std::string> args{"--=x"};
    EXPECT_EQ(ParseCommandLine(args).error,
              "option '--' is ambiguous; possibilities: '--help' '--version' '--settings' '--zones'");
}

// Options that take an argument, in a table of the test's own.
constexpr OptionSpec kWithFile[] = {
    {"file", 'f', "FILE", "read FILE"},
    {"flag", 'x', "", "a flag"},
};

// An absent file differs from an empty one: std::nullopt is expected when the option was not given
// and also when the line was refused.
struct ValueCase {
    const char* name;
    std::vector<std::string> args;
    std::string error;
    std::optional<std::string> file; // the last one given
};
void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.name;
}

class Value : public ::testing::TestWithParam<ValueCase> {};

TEST_P(Value, TakesItsArgumentInEveryForm)
{
    const ValueCase& c = GetParam();
    // The second argument replaces the program's own table. There the option that takes a value,
    // --settings, has no letter, so forms such as "-fa.ini" can only be tried with a table like
    // this one.
    const CommandLine line = ParseCommandLine(c.args, kWithFile);
    EXPECT_EQ(line.error, c.error);
    EXPECT_EQ(line.Value("file"), c.file);
}

// In "-xfa.ini" the letter x takes nothing, so reading goes on to f, which takes the rest,
// "a.ini". In "-xf" nothing is left and no argument follows, so the line is refused. An option
// that needs a value takes the next argument whatever it looks like, even "--flag".
INSTANTIATE_TEST_SUITE_P(
    Forms, Value,
    ::testing::Values(ValueCase{"equals", {"--file=a.ini"}, "", "a.ini"},
                      ValueCase{
                          "empty_after_equals", {"--file="}, "option '--file' requires an argument", std::nullopt},
                      ValueCase{"next_argument", {"--file", "a.ini"}, "", "a.ini"},
                      ValueCase{"next_argument_that_looks_like_an_option", {"--file", "--flag"}, "", "--flag"},
                      ValueCase{"prefix_with_equals", {"--fi=a.ini"}, "", "a.ini"},
                      ValueCase{"letter_attached", {"-fa.ini"}, "", "a.ini"},
                      ValueCase{"letter_after_a_flag", {"-xfa.ini"}, "", "a.ini"},
                      ValueCase{"letter_then_next", {"-f", "a.ini"}, "", "a.ini"},
                      ValueCase{"the_last_one_counts", {"--file=a", "-f", "b"}, "", "b"},
                      ValueCase{"none_given", {"-x"}, "", std::nullopt},
                      ValueCase{"long_missing", {"--file"}, "option '--file' requires an argument", std::nullopt},
                      ValueCase{"letter_missing", {"-xf"}, "option requires an argument -- 'f'", std::nullopt},
                      ValueCase{"ambiguous_prefix",
                                {"--f=a"},
                                "option '--f' is ambiguous; possibilities: '--file' '--flag'",
                                std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, OptionsTableShowsWhatAnOptionTakes)
{
    // The longest left part sets the column: "-f, --file=FILE" has 15 characters and two spaces
    // after it, so "-x, --flag" with 10 gets seven.
    EXPECT_EQ(OptionsTable(kWithFile), "  -f, --file=FILE  read FILE\n"
                                       "  -x, --flag       a flag\n");
}

// Fixed texts stand in for the real help and zone list, so a test can tell which of the two was
// asked for. The second member supplies the help and the third the zones.
CommandLineFacts Facts()
{
    return {"1.2",
            [] {
                return EarlyExit{kExitSuccess, "the help\n", ""};
            },
            [] {
                return EarlyExit{kExitSuccess, "the zones\n", ""};
            }};
}

// Runs the arguments through parsing and answering together. An empty result means that nothing
// ends the program early and the clock starts.
std::optional<EarlyExit> Answer(std::vector<std::string> args)
{
    return AnswerCommandLine(ParseCommandLine(args), Facts());
}

TEST(CommandLine, HelpAndVersionAnswerAndExit)
{
    const std::optional<EarlyExit> version = Answer({"--version"});
    ASSERT_TRUE(version);
    EXPECT_EQ(version->status, 0);
    EXPECT_EQ(version->out, "Zorvane 1.2\n");
    EXPECT_EQ(version->err, "");

    const std::optional<EarlyExit> help = Answer({"--version", "-h"});
    ASSERT_TRUE(help);
    EXPECT_EQ(help->out, "the help\n") << "the help comes first, wherever it is given";

    EXPECT_FALSE(Answer({})) << "no options: the clock starts";
}

TEST(CommandLine, ZonesListAndExitAndSettingsStartTheClockOnItsFile)
{
    // A settings file on the same line does not keep --zones from answering and exiting.
    const std::optional<EarlyExit> zones = Answer({"--settings", "tokyo.INI", "--zones"});
    ASSERT_TRUE(zones);
    EXPECT_EQ(zones->status, 0);
    EXPECT_EQ(zones->out, "the zones\n");

    const std::vector<std::string> args{"--settings=tokyo.INI"};
    const CommandLine line = ParseCommandLine(args);
    EXPECT_FALSE(AnswerCommandLine(line, Facts())) << "a settings file alone starts the clock";
    EXPECT_EQ(line.Value("settings"), "tokyo.INI");
}

TEST(CommandLine, RefusedLineNamesItWithTheUsageAndExitsTwo)
{
    // The parser's message follows "zorvane: " on the first line of the error text, then come the
    // usage and the hint. The status is 2, against 0 for the lines that are answered.
    const std::optional<EarlyExit> bogus = Answer({"--help", "--bogus"});
    ASSERT_TRUE(bogus);
    EXPECT_EQ(bogus->status, 2);
    EXPECT_EQ(bogus->out, "") << "a refused line prints no help, even with --help in it";
    EXPECT_EQ(bogus->err, "zorvane: unrecognized option '--bogus'\n"
                          "Usage: zorvane [OPTION]...\n"
                          "Try 'zorvane --help' for more information.\n");
}

TEST(CommandLine, OptionsTableListsEveryOptionInOneColumn)
{
    // Without an argument the program's own table is printed. An option with no letter keeps the
    // letter's place blank, so the long names line up, and "--settings=FILE", the longest, sets
    // where the descriptions start.
    EXPECT_EQ(
        OptionsTable(),
        "  -h, --help           show this help and exit\n"
        "      --version        show the name and version and exit\n"
        "      --settings=FILE  keep this clock's settings in FILE (made at its first save)\n"
        "      --zones          list the zone table as the clock reads it, with each rule's offset now, and exit\n");
}

} // namespace
