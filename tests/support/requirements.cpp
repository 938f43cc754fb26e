/*
 * Answers from the process's environment and effective user; MissingTools puts each tool to
 * OnPath, which walks PATH folder by folder.
 */
#include "tests/support/requirements.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace zorvane::testing {

bool OnCi()
{
    const char* ci = std::getenv("CI");
    // Empty, "0" and "false" count as not on CI; other values, even "no", count as CI.
    return ci && *ci && std::string_view(ci) != "false" && std::string_view(ci) != "0";
}

bool IsRoot()
{
    return ::geteuid() == 0;
}

bool OnPath(std::string_view tool)
{
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::filesystem::path folder(std::string(rest.substr(0, colon)));
        if (::access((folder / tool).c_str(), X_OK) == 0)
            return true;
        // The last folder has no colon: npos + 1 would wrap to 0 and search it again for ever.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}

std::string MissingTools(std::initializer_list<std::string_view> tools)
{
    std::string missing;
    for (const std::string_view tool : tools)
        if (!OnPath(tool)) {
            if (!missing.empty())
                missing += ' ';
            missing += tool;
        }
    return missing;
}

} // namespace zorvane::testing
