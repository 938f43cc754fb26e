#pragma once
// When the next shot of a timer aimed at each UTC second is due, and which
// second a shot is meant to show. SecondAim uses them; the kernel's timer,
// where there is one, fires on the whole seconds by itself.
#include "core/clock.h"

namespace zorvane {

constexpr int kSecondsPerDay = 24 * 60 * 60;

// The system clock is read in whole milliseconds, so a shot timed from it
// already lands up to a millisecond into the new second; a shot that still
// comes early waits for its second (ShotIsEarly), so no lag is added.
// A period of 60 wakes at each UTC minute (a face without seconds).
constexpr int SecondOfDay(const UtcTime& t)
{
    return (t.wHour * 60 + t.wMinute) * 60 + t.wSecond;
}

constexpr int MillisecondsToNextTick(const UtcTime& now, int period = 1)
{
    return period * 1000 - (SecondOfDay(now) % period) * 1000 - now.wMilliseconds % 1000;
}

// The second a shot timed at `armed` is meant to show: the next whole period.
constexpr int TickSecond(const UtcTime& armed, int period = 1)
{
    return (SecondOfDay(armed) / period + 1) * period % kSecondsPerDay;
}

// Whether a shot meant for `second` came while the second before it was
// still running. A timer runs on the monotonic clock while the seconds are
// the system clock's, which may be slewed to a time server: such a shot
// waits for its second instead of showing the old one again. Any other
// difference (a shot late, the system time changed) ticks at once.
constexpr bool ShotIsEarly(int second, const UtcTime& now, int period = 1)
{
    const int ahead = (second - SecondOfDay(now) + kSecondsPerDay) % kSecondsPerDay;
    return ahead >= 1 && ahead <= period;
}

} // namespace zorvane
