/*
 * Turns the argument strings into a CommandLine and decides whether the run ends before the clock
 * opens. ParseCommandLine runs one Reader over the arguments; Long and Short look up the option,
 * pass a value to Take where one is needed, and record into the same line_. The first error stops
 * the reading and discards the options already recorded. AnswerCommandLine tests that error before
 * it looks at an option. WithoutSessionId works on the raw arguments, so it only has an effect
 * when it runs before the parse.
 */
#include "core/options.h"

#include <algorithm>

#include "core/messages.h"

namespace zorvane {

namespace {

bool IsSeparator(char c)
{
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    // Outside Windows a backslash is an ordinary character of a file name.
    return c == '/';
#endif
}

const OptionSpec* ByLetter(std::span<const OptionSpec> options, char letter)
{
    // The test for 0 keeps options without a short name from matching a null character inside an
    // argument.
    for (const OptionSpec& o : options)
        if (o.letter != 0 && o.letter == letter)
            return &o;
    return nullptr;
}

// The option a long name names: the one of that name, else the only one it
// begins. Sets the error when there is none or more than one.
const OptionSpec* ByName(std::span<const OptionSpec> options, std::string_view name, std::string_view written,
                         std::string& error)
{
    std::vector<const OptionSpec*> begun;
    // An exact name returns at once, even after longer names were collected, so the table's order
    // does not matter: with "zone" and "zones" in it, "zone" finds the first and "zon" is
    // ambiguous.
    for (const OptionSpec& o : options) {
        if (o.name == name)
            return &o;
        if (o.name.starts_with(name))
            begun.push_back(&o);
    }
    if (begun.size() == 1)
        return begun.front();
    if (begun.empty()) {
        error = messages::UnrecognizedOption(written);
    } else {
        std::string possibilities;
        for (const OptionSpec* o : begun)
            possibilities.append(" '--").append(o->name).append("'");
        error = messages::AmbiguousOption(written, possibilities);
    }
    return nullptr;
}

// Good for one Read, which moves line_ out at its end. It holds only views, so the arguments and
// the option table have to outlive it.
class Reader {
public:
    Reader(std::span<const std::string> args, std::span<const OptionSpec> options) : args_(args), options_(options) {}

    CommandLine Read()
    {
        bool optionsEnd = false;
        // i_ is a member because Long and Short advance it when they take the next string as a
        // value; the step here then passes that string.
        for (i_ = 0; i_ < args_.size() && line_.error.empty(); ++i_) {
            const std::string& arg = args_[i_];
            if (optionsEnd || arg == "-" || !arg.starts_with('-'))
                line_.error = messages::ExtraOperand(arg);
            else if (arg == "--")
                optionsEnd = true;
            else if (arg.starts_with("--"))
                Long(arg);
            else
                Short(arg);
        }
        // In "-hx" the "h" is already recorded when an unknown "x" is refused, so a refused line
        // has to be emptied.
        if (!line_.error.empty())
            line_.given.clear();
        return std::move(line_);
    }

private:
    void Long(const std::string& arg)
    {
        const std::size_t equals = arg.find('=');
        // Only the first "=" splits: "--settings=a=b" gives the value "a=b". Without one, equals
        // is npos and substr keeps the whole argument.
        const std::string_view written = std::string_view(arg).substr(0, equals);
        const OptionSpec* o = ByName(options_, written.substr(2), written, line_.error);
        if (!o)
            return;
        const std::string longName = std::string("--").append(o->name);
        if (o->argument.empty()) {
            if (equals != std::string::npos)
                line_.error = messages::TakesNoArgument(longName);
            else
                line_.given.emplace_back(o->name, "");
        } else if (equals != std::string::npos) {
            Take(*o, longName, arg.substr(equals + 1));
        } else if (i_ + 1 < args_.size()) {
            // The next string is taken whatever it looks like: "--settings --help" names a file
            // called "--help".
            Take(*o, longName, args_[++i_]);
        } else {
            line_.error = messages::NeedsArgument(longName);
        }
    }

    // An argument that names a file names one: "" names none (the shell's
    // --settings "" as much as --settings=), and "DIR/" a folder, where
    // every save would fail.
    void Take(const OptionSpec& o, const std::string& longName, std::string value)
    {
        // The empty test has to come first, since back() needs at least one character.
        if (value.empty())
            line_.error = messages::NeedsArgument(longName);
        else if (o.argument == kFileArgument && IsSeparator(value.back()))
            line_.error = messages::NamesAFolder(longName, value);
        else
            line_.given.emplace_back(o.name, std::move(value));
    }

    // "-h", bundled flags ("-hx"), and an argument attached ("-sFILE") or next.
    void Short(const std::string& arg)
    {
        for (std::size_t at = 1; at < arg.size(); ++at) {
            const OptionSpec* o = ByLetter(options_, arg[at]);
            if (!o) {
                line_.error = messages::InvalidOption(arg[at]);
                return;
            }
            if (o->argument.empty()) {
                line_.given.emplace_back(o->name, "");
                continue;
            }
            // An option that takes an argument ends the bundle: the rest of the string is its
            // value, even if those letters are options too.
            const std::string longName = std::string("--").append(o->name);
            if (at + 1 < arg.size())
                Take(*o, longName, arg.substr(at + 1));
            else if (i_ + 1 < args_.size())
                Take(*o, longName, args_[++i_]);
            else
                line_.error = messages::NeedsArgument(o->letter);
            return;
        }
    }

    std::span<const std::string> args_;
    std::span<const OptionSpec> options_;
    std::size_t i_ = 0;
    CommandLine line_;
};

} // namespace

bool CommandLine::Has(std::string_view name) const
{
    return std::any_of(given.begin(), given.end(), [&](const auto& g) { return g.first == name; });
}

std::optional<std::string> CommandLine::Value(std::string_view name) const
{
    for (auto g = given.rbegin(); g != given.rend(); ++g)
        if (g->first == name)
            return g->second;
    return std::nullopt;
}

// The names in the result are views into the option table, so a table passed here has to outlive
// the result.
CommandLine ParseCommandLine(std::span<const std::string> args, std::span<const OptionSpec> options)
{
    return Reader(args, options).Read();
}

std::vector<std::string> WithoutSessionId(std::span<const std::string> args)
{
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A "-session" that comes last has no ID to drop and is kept for the parse to judge.
        if (args[i] == kSessionOption && i + 1 < args.size())
            ++i; // and its ID
        else
            kept.push_back(args[i]);
    }
    return kept;
}

std::optional<EarlyExit> AnswerCommandLine(const CommandLine& line, const CommandLineFacts& facts)
{
    if (!line.error.empty())
        return EarlyExit{kExitUsage, "", messages::UsageErrorText(line.error)};
    // The order of the tests, not of the arguments, decides: "--version --help" shows the help.
    if (line.Has("help"))
        return facts.help();
    if (line.Has("version"))
        return EarlyExit{kExitSuccess, messages::VersionText(facts.version), ""};
    if (line.Has("zones"))
        return facts.zones();
    return std::nullopt;
}

std::string OptionsTable(std::span<const OptionSpec> options)
{
    // "  -h, --help" or "      --version", then "=FILE" for an argument.
    // Built by appending: GCC 12 warns falsely (-Wrestrict) when a literal
    // is put before a new string.
    auto head = [](const OptionSpec& o) {
        // Both forms are six characters wide, which lines up the long names.
        std::string text = o.letter ? std::string("  -").append(1, o.letter).append(", ") : std::string(6, ' ');
        text.append("--").append(o.name);
        if (!o.argument.empty())
            text.append("=").append(o.argument);
        return text;
    };
    // The widest head sets the column. In kOptions that is "      --settings=FILE" with 21
    // characters, so "  -h, --help" with 12 gets 21 - 12 + 2 = 11 blanks.
    std::size_t width = 0;
    for (const OptionSpec& o : options)
        width = std::max(width, head(o).size());
    std::string table;
    for (const OptionSpec& o : options) {
        const std::string h = head(o);
        table.append(h).append(width - h.size() + 2, ' ').append(o.help).append("\n");
    }
    return table;
}

} // namespace zorvane
