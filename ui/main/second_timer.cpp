#include "second_timer.h"

#include "every_second.h"

#include <QTimerEvent>
#include <cerrno>
#include <cstdint>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>
#endif

#include "tick_schedule.h"

namespace zorvane {

TimerReadyNotifier::TimerReadyNotifier(int descriptor, std::function<void()> ready, QObject* parent)
    : QSocketNotifier(descriptor, QSocketNotifier::Read, parent), ready_(std::move(ready))
{
}

ZORVANE_EVERY_SECOND bool TimerReadyNotifier::event(QEvent* event)
{
    if (event->type() != QEvent::SockAct)
        return QSocketNotifier::event(event);
    ready_();
    return true;
}

SecondTimer::SecondTimer(std::function<UtcTime()> now, std::function<void()> tick, QObject* parent)
    : QObject(parent), now_(std::move(now)), tick_(std::move(tick))
{
#ifdef __linux__
    clockTimer_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (clockTimer_ >= 0) {
        clockTimerReady_ = new TimerReadyNotifier(clockTimer_, [this] { SystemClockTimerFired(); }, this);
        clockTimerReady_->setEnabled(false);
    }
#endif
}

SecondTimer::~SecondTimer()
{
#ifdef __linux__
    delete clockTimerReady_; // before the descriptor it watches is closed
    if (clockTimer_ >= 0)
        ::close(clockTimer_);
#endif
}

void SecondTimer::Start()
{
    if (!ArmSystemClockTimer())
        Aim(now_());
}

bool SecondTimer::IsActive() const
{
    return (clockTimerReady_ && clockTimerReady_->isEnabled()) || aimed_.isActive();
}

// Fires at every whole second of the system clock from the next one on.
bool SecondTimer::ArmSystemClockTimer()
{
#ifdef __linux__
    timespec now{};
    if (clockTimer_ < 0 || ::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return false;
    itimerspec every{};
    every.it_value.tv_sec = now.tv_sec + 1;
    every.it_interval.tv_sec = 1;
    if (::timerfd_settime(clockTimer_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &every, nullptr) != 0)
        return false;
    clockTimerReady_->setEnabled(true);
    return true;
#else
    return false;
#endif
}

ZORVANE_EVERY_SECOND void SecondTimer::SystemClockTimerFired()
{
#ifdef __linux__
    std::uint64_t expirations = 0;
    if (::read(clockTimer_, &expirations, sizeof expirations) == sizeof expirations) {
        tick_(); // seconds missed while the clock was held up are not shown after the fact
        return;
    }
    if (errno == EAGAIN || errno == EINTR)
        return;
    // ECANCELED: the system time was set. The timer is set again from the
    // new time, and the face shows it at once.
    if (errno != ECANCELED || !ArmSystemClockTimer()) {
        clockTimerReady_->setEnabled(false);
        Aim(now_());
    }
    tick_();
#endif
}

void SecondTimer::Aim(const UtcTime& now)
{
    second_ = TickSecond(now);
    aimed_.start(MillisecondsToNextTick(now), Qt::PreciseTimer, this);
}

void SecondTimer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != aimed_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // The next shot is aimed before the tick, so a tick that fails leaves
    // the timer running as it should.
    const UtcTime now = now_();
    const bool early = ShotIsEarly(second_, now); // the clock slewed against the timer's: wait for its second
    Aim(now);
    if (!early)
        tick_();
}

} // namespace zorvane
