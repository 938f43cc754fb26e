#pragma once
// A one-second timer held to the system clock (TickPlan): its first shot is
// aimed to land just after the next UTC second begins, and it then repeats
// every second for as long as its shots land there. A shot is an event to
// this object and a call of the tick: no signal, and no new timer each second.
#include <QBasicTimer>
#include <QObject>
#include <functional>

#include "clock.h"
#include "tick_schedule.h"

class QTimerEvent;

namespace zorvane {

class SecondTimer : public QObject {
public:
    SecondTimer(std::function<UtcTime()> now, std::function<void()> tick, QObject* parent);

    void Start();
    bool IsActive() const { return timer_.isActive(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Arm(int intervalMs);

    std::function<UtcTime()> now_;
    std::function<void()> tick_;
    QBasicTimer timer_;
    TickPlan plan_;
};

} // namespace zorvane
