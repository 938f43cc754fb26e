#include "second_timer.h"

#include <QTimerEvent>

namespace zorvane {

SecondTimer::SecondTimer(std::function<UtcTime()> now, std::function<void()> tick, QObject* parent)
    : QObject(parent), now_(std::move(now)), tick_(std::move(tick))
{
}

void SecondTimer::Start()
{
    Arm(plan_.Start(now_()));
}

void SecondTimer::Arm(int intervalMs)
{
    timer_.start(intervalMs, Qt::PreciseTimer, this);
}

void SecondTimer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // The timer is armed before the tick, so a tick that fails leaves it
    // running as it should.
    const TickPlan::Step step = plan_.Shot(now_());
    if (step.rearmMs)
        Arm(step.rearmMs);
    if (step.tick)
        tick_();
}

} // namespace zorvane
