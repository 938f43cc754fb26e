#pragma once
// A UTC time of day for tests: hour, minute, second and milliseconds.
#include <cstdint>

#include "core/clock.h"

namespace zorvane::testing {

inline UtcTime At(int hour, int minute, int second, int ms = 0)
{
    UtcTime t;
    t.wHour = static_cast<std::uint16_t>(hour);
    t.wMinute = static_cast<std::uint16_t>(minute);
    t.wSecond = static_cast<std::uint16_t>(second);
    t.wMilliseconds = static_cast<std::uint16_t>(ms);
    return t;
}

} // namespace zorvane::testing
