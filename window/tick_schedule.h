#pragma once
// The tick is held to the system clock: a shot is timed to land just after
// the next UTC second begins. While its shots keep landing there, the timer
// repeats every second as it is; one that lands later than that (the system
// clock slewed against the timer's, a suspend, a change of the system time,
// a busy moment) has the timer aimed afresh.
#include "clock.h"

namespace zorvane {

// The system clock is read in whole milliseconds, so a shot timed from it
// already lands up to a millisecond into the new second; a shot that still
// comes early waits for its second (ShotIsEarly), so no lag is added.
constexpr int kTickLagMs = 0;

// How far into its second a shot may land and still keep the timer's
// period: the face is meant to change within a few milliseconds of the
// true second.
constexpr int kOnPhaseMs = 2;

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

// The timer's course, shot by shot. The timer repeats at the interval it
// was last armed with until it is armed again: armed once to land just
// after the next second, then with a second's period for as long as its
// shots land within kOnPhaseMs of their second.
class TickPlan {
public:
    struct Step {
        bool tick = false; // show the time now
        int rearmMs = 0;   // arm the timer anew with this interval; 0 leaves it as it is
    };

    // The interval to arm the timer with first.
    constexpr int Start(const UtcTime& now)
    {
        second_ = TickSecond(now);
        periodic_ = false;
        return MillisecondsToNextTick(now);
    }

    // A shot came at `now`. A shot before its second (the system clock
    // slewed behind the timer's) waits for it; one that lands too far into
    // its second ticks and has the timer aimed afresh.
    constexpr Step Shot(const UtcTime& now)
    {
        if (ShotIsEarly(second_, now))
            return {false, Start(now)};
        if (now.wMilliseconds > kOnPhaseMs)
            return {true, Start(now)};
        second_ = TickSecond(now);
        if (periodic_)
            return {true, 0};
        periodic_ = true;
        return {true, kPeriodMs};
    }

private:
    static constexpr int kPeriodMs = 1000;
    int second_ = 0; // of the day, the one the next shot is meant to show
    bool periodic_ = false;
};

} // namespace zorvane
