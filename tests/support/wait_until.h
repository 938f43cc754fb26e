#pragma once
// The one way end-to-end tests wait: a condition polled until it holds or
// its deadline passes. Every wait has the default deadline; one that needs
// another names it here, so that the rule is read in one place.
#include <chrono>
#include <functional>

namespace zorvane::testing {

using Deadline = std::chrono::milliseconds;

// Long enough for a window manager's answer on a loaded machine.
inline constexpr Deadline kDeadline{10000};
// An X server and its window manager starting, or a program's first window.
inline constexpr Deadline kStartDeadline{20000};
// A program ending by itself, or a screen reader's probe, a Python program
// of its own that starts anew for each look.
inline constexpr Deadline kEndDeadline{30000};
// A whole install, or a probe that waits on the program in turn.
inline constexpr Deadline kLongDeadline{120000};
// How long a person waits for what they did to show before trying again.
inline constexpr Deadline kRetryDeadline{5000};
// How long a process told to end has before it is killed.
inline constexpr Deadline kGrace{2000};
inline constexpr Deadline kPollInterval{50};

// For the waits Qt counts in milliseconds (QProcess).
inline int Ms(Deadline d)
{
    return static_cast<int>(d.count());
}

// True once holds() does; it is asked at least once, and false at the
// deadline. Between polls the Qt event loop runs, when there is one.
bool WaitUntil(const std::function<bool()>& holds, Deadline deadline = kDeadline);

} // namespace zorvane::testing
