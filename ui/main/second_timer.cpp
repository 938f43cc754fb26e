#include "ui/main/second_timer.h"

#include <QTimerEvent>
#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

#include "core/every_second.h"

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

SecondTimer::SecondTimer(std::function<UtcTime()> now, std::function<void()> tick, QObject* parent, SecondSource source)
    : QObject(parent), now_(std::move(now)), tick_(std::move(tick)),
      aim_([this](int ms) { aimed_.start(ms, Qt::PreciseTimer, this); }, [this] { tick_(); })
{
    if (source != SecondSource::KernelTimer)
        return;
    kernelTimer_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (kernelTimer_ >= 0) {
        kernelTimerReady_ = new TimerReadyNotifier(
            kernelTimer_, [this] { KernelTimerReady(); }, this);
        kernelTimerReady_->setEnabled(false);
    }
}

SecondTimer::~SecondTimer()
{
    delete kernelTimerReady_; // before the descriptor it watches is closed
    if (kernelTimer_ >= 0)
        ::close(kernelTimer_);
}

void SecondTimer::Start()
{
    if (!ArmKernelTimer())
        aim_.Start(now_());
}

void SecondTimer::SetPeriod(int seconds)
{
    period_ = seconds;
    aim_.SetPeriod(seconds);
    if (OnKernelTimer()) {
        if (!ArmKernelTimer())
            FallBack();
    } else if (aimed_.isActive()) {
        aim_.Start(now_());
    }
}

bool SecondTimer::IsActive() const
{
    return OnKernelTimer() || aimed_.isActive();
}

bool SecondTimer::OnKernelTimer() const
{
    return kernelTimerReady_ && kernelTimerReady_->isEnabled();
}

// Fires at every whole period of the system clock from the next one on:
// the system clock counts UTC seconds, so a period of 60 fires as each
// UTC minute begins.
bool SecondTimer::ArmKernelTimer()
{
    timespec now{};
    if (kernelTimer_ < 0 || ::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return false;
    itimerspec every{};
    every.it_value.tv_sec = (now.tv_sec / period_ + 1) * period_;
    every.it_interval.tv_sec = period_;
    if (::timerfd_settime(kernelTimer_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &every, nullptr) != 0)
        return false;
    kernelTimerReady_->setEnabled(true);
    return true;
}

ZORVANE_EVERY_SECOND void SecondTimer::KernelTimerReady()
{
    std::uint64_t expirations = 0;
    if (::read(kernelTimer_, &expirations, sizeof expirations) == sizeof expirations)
        KernelTimerAnswered(KernelTimerRead::Fired);
    else if (errno == EAGAIN || errno == EINTR)
        KernelTimerAnswered(KernelTimerRead::NotYet);
    else
        KernelTimerAnswered(errno == ECANCELED ? KernelTimerRead::TimeChanged : KernelTimerRead::Failed);
}

ZORVANE_EVERY_SECOND void SecondTimer::KernelTimerAnswered(KernelTimerRead read)
{
    switch (read) {
    case KernelTimerRead::Fired:
        tick_(); // seconds missed while the clock was held up are not shown after the fact
        return;
    case KernelTimerRead::NotYet: return;
    case KernelTimerRead::TimeChanged:
        // The timer is set again from the new time, and the face shows it at once.
        if (!ArmKernelTimer())
            FallBack();
        break;
    case KernelTimerRead::Failed: FallBack(); break;
    }
    tick_();
}

void SecondTimer::FallBack()
{
    if (kernelTimerReady_)
        kernelTimerReady_->setEnabled(false);
    aim_.Start(now_());
}

void SecondTimer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != aimed_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    aim_.Shot(now_());
}

} // namespace zorvane
