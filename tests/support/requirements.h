#pragma once
// What a test needs of the machine: root, or tools on the PATH. A test that
// cannot run here skips with its reason; on CI (CI set, as CI runs as root
// with every tool installed) a missing need fails instead, so nothing is
// skipped there unseen.
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unistd.h>

namespace zorvane::testing {

inline bool OnCi()
{
    const char* ci = std::getenv("CI");
    return ci && *ci && std::string_view(ci) != "false" && std::string_view(ci) != "0";
}

inline bool IsRoot() { return ::geteuid() == 0; }

inline bool OnPath(std::string_view tool)
{
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::filesystem::path folder(std::string(rest.substr(0, colon)));
        if (::access((folder / tool).c_str(), X_OK) == 0)
            return true;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}

// The tools of the list not found on the PATH, separated by blanks.
inline std::string MissingTools(std::initializer_list<std::string_view> tools)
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

// In a Qt Test function: skips with the reason when the condition fails,
// or fails on CI.
#define ZORVANE_REQUIRE(condition, reason)                                                                             \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            if (::zorvane::testing::OnCi())                                                                            \
                QFAIL("CI must run this, but: " reason);                                                               \
            QSKIP(reason);                                                                                             \
        }                                                                                                              \
    } while (false)
