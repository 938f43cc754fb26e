#pragma once
// What a test needs of the machine: root, or tools on the PATH. A test that
// cannot run here skips with its reason; on CI (CI set, as CI runs as root
// with every tool installed) a missing need fails instead, so nothing is
// skipped there unseen.
#include <initializer_list>
#include <string>
#include <string_view>

namespace zorvane::testing {

bool OnCi();
bool IsRoot();
bool OnPath(std::string_view tool);
// The tools of the list not found on the PATH, separated by blanks.
std::string MissingTools(std::initializer_list<std::string_view> tools);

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
