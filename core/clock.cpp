#include "core/clock.h"

#include <cmath>

#include "core/every_second.h"

namespace zorvane {

Real6 MakeZoneOffset(std::int32_t hours, std::int32_t hundredths)
{
    // A double carries every product and sum the loader can produce with
    // more than enough bits; only the final 40-bit rounding has to be exact.
    double fraction = static_cast<double>(hundredths);
    if (hours < 0)
        fraction = -fraction;
    const double sum = fraction * 0.01 + static_cast<double>(hours);
    return Real6::FromDouble(sum);
}

Real6 ZoneOffsetFromMinutes(int minutesEast)
{
    constexpr double kMinutesPerHour = 60.0;
    const double wanted = std::fabs(static_cast<double>(minutesEast));
    Real6 offset = Real6::FromDouble(static_cast<double>(minutesEast) / kMinutesPerHour);
    // The stored value has at most 40 significant bits, so its product with
    // 60 is exact: below the minutes it would truncate to one fewer.
    const double stored = std::fabs(offset.ToDouble());
    if (stored * kMinutesPerHour < wanted) {
        constexpr int kSignificandBits = 40;
        int exponent = 0;
        std::frexp(stored, &exponent);
        const double unit = std::ldexp(1.0, exponent - kSignificandBits); // one step of the significand
        offset = Real6::FromDouble(std::copysign(stored + unit, static_cast<double>(minutesEast)));
    }
    return offset;
}

ZORVANE_EVERY_SECOND OffsetShift ShiftOf(const Real6& offset)
{
    const double x = offset.ToDouble();
    const double wholeHours = std::trunc(x);
    // x has at most 40 significant bits, so x - h and its product with 60
    // are exact in a double and truncation sees the stored value itself.
    return {static_cast<long long>(wholeHours), static_cast<int>(std::trunc((x - wholeHours) * 60.0))};
}

ZORVANE_EVERY_SECOND HourMinute LocalClock(const UtcTime& utc, const Real6& offset)
{
    const OffsetShift shift = ShiftOf(offset);
    const int minuteShift = shift.minutes;
    long long h = shift.hours;
    int m = utc.wMinute;
    if (minuteShift != 0) {
        m += minuteShift;
        if (m > 59) {
            m -= 60;
            ++h;
        }
        if (m < 0) {
            m += 60;
            --h;
        }
    }
    long long hour = h + utc.wHour;
    if (hour > 23)
        hour -= 24;
    if (hour < 0)
        hour += 24;
    return {static_cast<int>(hour), m};
}

ZORVANE_EVERY_SECOND std::string PadTwo(const std::string& text)
{
    return text.size() < 2 ? "0" + text : text;
}

ZORVANE_EVERY_SECOND FaceTexts ClockTexts(int hour, int minute, int second)
{
    return {PadTwo(std::to_string(hour)) + ":", PadTwo(std::to_string(minute)) + ":", PadTwo(std::to_string(second))};
}

} // namespace zorvane
