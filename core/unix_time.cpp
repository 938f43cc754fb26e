/*
 * Converts between a UTC date and time and seconds since 1970. Both directions count days in
 * 400-year eras of years that begin in March, so the leap day falls at a year's end and needs no
 * special case.
 */
#include "core/unix_time.h"

#include "core/every_second.h"

namespace zorvane {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kDaysPerEra = 146097; // 400 Gregorian years

// Days since 1970-01-01 of a civil date, for any year (H. Hinnant's
// days_from_civil).
ZORVANE_EVERY_SECOND std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // January and February belong to the year before: 1970-01-01 is counted in 1969, era 4, year
    // 369 of the era, day 306, and comes out as day 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * kDaysPerEra + static_cast<std::int64_t>(doe) - 719468;
}
} // namespace

ZORVANE_EVERY_SECOND UnixSeconds UnixSecondsOf(const UtcTime& utc)
{
    const std::int64_t days = DaysFromCivil(utc.wYear, utc.wMonth, utc.wDay);
    return days * kSecondsPerDay + (utc.wHour * 60 + utc.wMinute) * 60 + utc.wSecond;
}

UtcTime UtcTimeAt(UnixSeconds at)
{
    std::int64_t days = at / kSecondsPerDay;
    std::int64_t second = at % kSecondsPerDay;
    // Instants before 1970 leave a negative remainder: -1 becomes day -1, second 86399, which is
    // 1969-12-31 23:59:59.
    if (second < 0) {
        second += kSecondsPerDay;
        --days;
    }
    // civil_from_days, the inverse of DaysFromCivil.
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - kDaysPerEra + 1) / kDaysPerEra;
    const auto doe = static_cast<unsigned>(z - era * kDaysPerEra);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    UtcTime t;
    t.wYear = static_cast<std::uint16_t>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    t.wMonth = static_cast<std::uint16_t>(m);
    t.wDay = static_cast<std::uint16_t>(d);
    // Sunday is 0. Adding 11, which is 7 + 4, keeps the sum positive for days before 1970.
    t.wDayOfWeek = static_cast<std::uint16_t>((days % 7 + 11) % 7); // 1970-01-01 was a Thursday
    t.wHour = static_cast<std::uint16_t>(second / 3600);
    t.wMinute = static_cast<std::uint16_t>(second / 60 % 60);
    t.wSecond = static_cast<std::uint16_t>(second % 60);
    return t;
}

} // namespace zorvane
