#pragma once
// A timer aimed afresh at each UTC second, as the toolkits' one-shot timers
// are: what a shot does, for both views. One reading of the system clock
// decides whether the shot ticks and aims the next shot, so a shot that
// lands a millisecond before its second waits that millisecond and no more.
#include <functional>

#include "core/clock.h"

namespace zorvane {

class SecondAim {
public:
    // arm(ms) sets the one-shot timer; tick() shows the time.
    SecondAim(std::function<void(int ms)> arm, std::function<void()> tick);

    // Aims the first shot, or aims afresh (a new window, the system time changed).
    void Start(const UtcTime& now);

    // A shot came when the clock read `now`: the next shot is aimed first,
    // so a tick that fails leaves the timer running, then the shot ticks
    // unless it came before its second.
    void Shot(const UtcTime& now);

    // Every `seconds` (1, or 60 for each minute) from the next Start on.
    void SetPeriod(int seconds) { period_ = seconds; }
    int period() const { return period_; }

private:
    std::function<void(int)> arm_;
    std::function<void()> tick_;
    int second_ = 0; // of the day: the one the aimed shot is meant to show
    int period_ = 1;
};

} // namespace zorvane
