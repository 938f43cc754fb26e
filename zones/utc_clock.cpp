/*
 * Splits a single reading of the system clock into UTC date, weekday and time of day, so that the
 * fields cannot straddle a second or midnight.
 */
#include "zones/utc_clock.h"

#include <chrono>

#include "core/every_second.h"

namespace zorvane {

ZORVANE_EVERY_SECOND UtcTime SystemUtcTime()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto day = floor<days>(now);
    const year_month_day ymd(day);
    // The day was rounded down, so the difference is never negative, even before 1970, and stays
    // under 24 hours.
    const hh_mm_ss<milliseconds> t(floor<milliseconds>(now - day));
    UtcTime u;
    u.wYear = static_cast<std::uint16_t>(static_cast<int>(ymd.year()));
    u.wMonth = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month()));
    u.wDay = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day()));
    // c_encoding counts from Sunday as 0 to Saturday as 6.
    u.wDayOfWeek = static_cast<std::uint16_t>(weekday(day).c_encoding());
    u.wHour = static_cast<std::uint16_t>(t.hours().count());
    u.wMinute = static_cast<std::uint16_t>(t.minutes().count());
    u.wSecond = static_cast<std::uint16_t>(t.seconds().count());
    u.wMilliseconds = static_cast<std::uint16_t>(t.subseconds().count());
    return u;
}

} // namespace zorvane
