#include "command_line.h"

#include <cstdio>

#include "executable_path.h"
#include "messages.h"

namespace zorvane {

bool AsksForHelp(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return true;
    }
    return false;
}

std::optional<std::string> SettingsOption(int argc, const char* const* argv)
{
    constexpr std::string_view kOption = "--settings";
    std::optional<std::string> file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == kOption)
            file = i + 1 < argc ? argv[++i] : "";
        else if (arg.starts_with(kOption) && arg[kOption.size()] == '=')
            file = std::string(arg.substr(kOption.size() + 1));
    }
    return file;
}

int PrintHelp(const std::optional<std::string>& settingsFile)
{
    const std::optional<SettingsPaths> paths = SystemSettingsPaths(settingsFile);
    if (!paths) {
        std::fprintf(stderr, "%s.\n", std::string(messages::kOwnFileNotFound).c_str());
        return 1;
    }
    std::fputs(messages::HelpText(paths->write, paths->read).c_str(), stdout);
    return 0;
}

} // namespace zorvane
