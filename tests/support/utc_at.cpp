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

} // namespace zorvane::testing
