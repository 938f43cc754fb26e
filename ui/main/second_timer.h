#pragma once
// A timer that fires as each UTC second begins.
//
// On Linux it is a timer of the kernel's on the system clock itself
// (timerfd), set to fire on every whole second: it lands on the true second
// whatever the clock is slewed to, needs no new timer each second, and is
// cancelled, and so set again, when the system time is changed. Elsewhere,
// or where the kernel refuses one, each shot is aimed afresh at the next
// second on the toolkit's timer, from the time `now` tells.
#include <QBasicTimer>
#include <QObject>
#include <QSocketNotifier>
#include <functional>

#include "clock.h"

class QTimerEvent;

namespace zorvane {

// Tells of the kernel's timer by a call, straight from the event that says
// it fired: no signal goes out each second.
class TimerReadyNotifier : public QSocketNotifier {
public:
    TimerReadyNotifier(int descriptor, std::function<void()> ready, QObject* parent);

protected:
    bool event(QEvent* event) override;

private:
    std::function<void()> ready_;
};

class SecondTimer : public QObject {
public:
    SecondTimer(std::function<UtcTime()> now, std::function<void()> tick, QObject* parent);
    ~SecondTimer() override;
    SecondTimer(const SecondTimer&) = delete;
    SecondTimer& operator=(const SecondTimer&) = delete;

    void Start();
    bool IsActive() const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    bool ArmSystemClockTimer();
    void SystemClockTimerFired();
    void Aim(const UtcTime& now); // the toolkit's timer, at the next second

    std::function<UtcTime()> now_;
    std::function<void()> tick_;
    int clockTimer_ = -1; // the kernel's timer, or -1
    TimerReadyNotifier* clockTimerReady_ = nullptr;
    QBasicTimer aimed_;
    int second_ = 0; // of the day, the one the aimed shot is meant to show
};

} // namespace zorvane
