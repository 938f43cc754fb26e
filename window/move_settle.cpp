#include "window/move_settle.h"

namespace zorvane {

MoveSettle::MoveSettle(std::function<void(int ms)> start, std::function<void()> stop, std::function<void()> atRest)
    : start_(std::move(start)), stop_(std::move(stop)), atRest_(std::move(atRest))
{
}

void MoveSettle::Shown()
{
    if (shown_)
        return;
    shown_ = true;
    start_(kSettleMs);
}

void MoveSettle::Moved()
{
    if (shown_ && !inMoveLoop_)
        start_(kSettleMs);
}

void MoveSettle::MoveLoopBegan()
{
    inMoveLoop_ = true;
}

void MoveSettle::MoveLoopEnded()
{
    inMoveLoop_ = false;
    AtRest();
}

void MoveSettle::TimerFired()
{
    AtRest();
}

// Stopped first: a timer that repeats, as Windows' do, would fire again.
void MoveSettle::AtRest()
{
    stop_();
    atRest_();
}

} // namespace zorvane
