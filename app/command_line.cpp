/*
 * Turns argv into a parsed command line and, when that line calls for a terminal answer, prints it
 * and returns the exit status. The help text and the zone listing go in as callbacks; the help one
 * fails with a message when the settings paths cannot be found.
 */
#include "app/command_line.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/messages.h"

#include "app/executable_path.h"
#include "app/zones_command.h"

#include "generated/zorvane_version.h"

namespace zorvane {

namespace {

// The help names the settings file this run would use.
EarlyExit Help(const std::optional<std::string>& settingsFile)
{
    const std::optional<SettingsPaths> paths = SystemSettingsPaths(settingsFile);
    if (!paths)
        return {kExitFailure, "", std::string(messages::kOwnFileNotFound) + ".\n"};
    return {kExitSuccess, messages::HelpText(OptionsTable(), paths->write, paths->read), ""};
}

} // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv)
{
    // With argc 0 there is no program name to skip: both iterators are then argv and the vector is
    // empty.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return ParseCommandLine(WithoutSessionId(args));
}

std::optional<int> AnswerInTerminal(const CommandLine& line)
{
    const std::optional<std::string> settingsFile = line.Value("settings");
    const std::optional<EarlyExit> answer = AnswerCommandLine(
        line, {ZORVANE_VERSION, [&] { return Help(settingsFile); }, [&] { return ZonesListing(settingsFile); }});
    if (!answer)
        return std::nullopt;
    std::fputs(answer->out.c_str(), stdout);
    std::fputs(answer->err.c_str(), stderr);
    return answer->status;
}

} // namespace zorvane
