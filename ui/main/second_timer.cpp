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
    timer_.start(MillisecondsToNextTick(now_()));
}

void SecondTimer::Fire()
{
    emit Timeout();
    Start();
}

} // namespace zorvane
