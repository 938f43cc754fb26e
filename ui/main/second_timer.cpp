#include "second_timer.h"

namespace zorvane {

SecondTimer::SecondTimer(std::function<UtcTime()> now, QObject* parent)
    : QObject(parent), now_(std::move(now))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SecondTimer::Fire);
}

int SecondTimer::DelayAfter(const UtcTime& now)
{
    const int ms = now.wMilliseconds % 1000;
    return 1000 - ms + kLagMs;
}

void SecondTimer::Start()
{
    timer_.start(DelayAfter(now_()));
}

void SecondTimer::Fire()
{
    emit Timeout();
    Start();
}

} // namespace zorvane
