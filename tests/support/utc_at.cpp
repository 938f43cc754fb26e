/*
 * Builds UtcTime values from plain ints, each narrowed to 16 bits without a range check; the dated
 * form fills in the time of day first and then adds the date.
 */
#include "tests/support/utc_at.h"

#include <cstdint>

namespace zorvane::testing {

UtcTime At(int hour, int minute, int second, int ms)
{
    UtcTime t;
    t.wHour = static_cast<std::uint16_t>(hour);
    t.wMinute = static_cast<std::uint16_t>(minute);
    t.wSecond = static_cast<std::uint16_t>(second);
    t.wMilliseconds = static_cast<std::uint16_t>(ms);
    return t;
}

UtcTime UtcOn(int year, int month, int day, int hour, int minute, int second)
{
    // Milliseconds stay at At's default of 0.
    UtcTime t = At(hour, minute, second);
    t.wYear = static_cast<std::uint16_t>(year);
    t.wMonth = static_cast<std::uint16_t>(month);
    t.wDay = static_cast<std::uint16_t>(day);
    return t;
}

} // namespace zorvane::testing
