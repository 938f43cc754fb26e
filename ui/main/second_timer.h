#pragma once
// A timer that fires as each UTC second begins.
//
// By choice it is a timer of the kernel's on the system clock itself
// (timerfd), set to fire on every whole second: it lands on the true second
// whatever the clock is slewed to, needs no new timer each second, and is
// cancelled, and so set again, when the system time is changed. Where the
// kernel refuses one, or when asked to, each shot is aimed afresh at the
// next second on the toolkit's timer (SecondAim), from the time `now` tells.
#include <QBasicTimer>
#include <QObject>
#include <QSocketNotifier>
#include <functional>

#include "core/clock.h"

#include "window/second_aim.h"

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

enum class SecondSource { KernelTimer, ToolkitTimer };

// What a read of the kernel's timer gave.
enum class KernelTimerRead {
    Fired,       // one or more seconds began
    NotYet,      // nothing to read, or the read was interrupted
    TimeChanged, // the system time was set (ECANCELED)
    Failed,      // any other error
};

class SecondTimer : public QObject {
public:
    SecondTimer(std::function<UtcTime()> now, std::function<void()> tick, QObject* parent,
                SecondSource source = SecondSource::KernelTimer);
    ~SecondTimer() override;
    SecondTimer(const SecondTimer&) = delete;
    SecondTimer& operator=(const SecondTimer&) = delete;

    void Start();
    // Every `seconds` (1, or 60 for each UTC minute), from the next whole period on.
    void SetPeriod(int seconds);
    bool IsActive() const;
    bool OnKernelTimer() const; // false: on the toolkit's

    // What the timer does with a read of the kernel's timer, when that is
    // readable: tick, wait, or set it again from the new time and tick.
    void KernelTimerAnswered(KernelTimerRead read);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    bool ArmKernelTimer();
    void KernelTimerReady();
    void FallBack(); // to the toolkit's timer, for good

    std::function<UtcTime()> now_;
    std::function<void()> tick_;
    int kernelTimer_ = -1; // the descriptor, or -1
    int period_ = 1;       // seconds
    TimerReadyNotifier* kernelTimerReady_ = nullptr;
    QBasicTimer aimed_; // the toolkit's, aimed at each second by aim_
    SecondAim aim_;
};

} // namespace zorvane
