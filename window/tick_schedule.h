#pragma once
// The tick is held to the system clock: each shot is timed afresh to land
// just after the next UTC second begins, which also realigns it after a
// suspend or a change of the system time.
#include "clock.h"

namespace zorvane {

// The system clock is read in whole milliseconds, so a shot timed from it
// already lands up to a millisecond into the new second; a shot that still
// comes early waits for its second (ShotIsEarly), so no lag is added.
constexpr int kTickLagMs = 0;

constexpr int kSecondsPerDay = 24 * 60 * 60;

constexpr int MillisecondsToNextTick(const UtcTime& now) { return 1000 - now.wMilliseconds % 1000 + kTickLagMs; }

constexpr int SecondOfDay(const UtcTime& t) { return (t.wHour * 60 + t.wMinute) * 60 + t.wSecond; }

// The second a shot timed at `armed` is meant to show.
constexpr int TickSecond(const UtcTime& armed) { return (SecondOfDay(armed) + 1) % kSecondsPerDay; }

// Whether a shot meant for `second` came while the second before it was
// still running. A timer runs on the monotonic clock while the seconds are
// the system clock's, which may be slewed to a time server: such a shot
// waits for its second instead of showing the old one again. Any other
// difference (a shot late, the system time changed) ticks at once.
constexpr bool ShotIsEarly(int second, const UtcTime& now)
{
    return (second - SecondOfDay(now) + kSecondsPerDay) % kSecondsPerDay == 1;
}

} // namespace zorvane
