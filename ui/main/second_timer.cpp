#include "second_timer.h"

#include "tick_schedule.h"

namespace zorvane {

SecondTimer::SecondTimer(std::function<UtcTime()> now, QObject* parent)
    : QObject(parent), now_(std::move(now))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SecondTimer::Fire);
}

void SecondTimer::Start()
{
    const UtcTime now = now_();
    second_ = TickSecond(now);
    timer_.start(MillisecondsToNextTick(now));
}

void SecondTimer::Fire()
{
    const UtcTime now = now_();
    if (ShotIsEarly(second_, now)) {
        timer_.start(MillisecondsToNextTick(now));
        return;
    }
    emit Timeout();
    Start();
}

} // namespace zorvane
