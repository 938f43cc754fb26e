/*
 * Turns one-shot timer shots into ticks, each shot aiming the next from the same clock reading.
 */
#include "window/second_aim.h"

#include "core/every_second.h"

#include "window/tick_schedule.h"

namespace zorvane {

SecondAim::SecondAim(std::function<void(int ms)> arm, std::function<void()> tick)
    : arm_(std::move(arm)), tick_(std::move(tick))
{
}

void SecondAim::Start(const UtcTime& now)
{
    second_ = TickSecond(now, period_);
    arm_(MillisecondsToNextTick(now, period_));
}

ZORVANE_EVERY_SECOND void SecondAim::Shot(const UtcTime& now)
{
    // Asked before Start, which overwrites second_ with the second of the next shot.
    const bool early = ShotIsEarly(second_, now, period_);
    Start(now);
    if (!early)
        tick_();
}

} // namespace zorvane
