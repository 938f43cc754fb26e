#include "command_line.h"

#include <cstdio>
#include <string>
#include <vector>

#include "executable_path.h"
#include "messages.h"
#include "options.h"
#include "zorvane_version.h"

namespace zorvane {

namespace {

// The help names the settings file this run would use.
EarlyExit Help()
{
    const std::optional<SettingsPaths> paths = SystemSettingsPaths();
    if (!paths)
        return {kExitFailure, "", std::string(messages::kOwnFileNotFound) + ".\n"};
    return {kExitSuccess, messages::HelpText(OptionsTable(), paths->write, paths->read), ""};
}

} // namespace

std::optional<int> AnswerInTerminal(int argc, const char* const* argv)
{
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::optional<EarlyExit> answer = AnswerCommandLine(ParseCommandLine(args), {ZORVANE_VERSION, Help});
    if (!answer)
        return std::nullopt;
    std::fputs(answer->out.c_str(), stdout);
    std::fputs(answer->err.c_str(), stderr);
    return answer->status;
}

} // namespace zorvane
