#include "ui/x11/frame_placement.h"

#include <algorithm>
#include <cstdlib>

namespace zorvane {

namespace {

// Requests for one place before the manager's answer is taken as it is: a
// manager that keeps its own idea of the size is not asked forever.
constexpr int kMostAttempts = 4;

bool Inside(const FrameMargins& inner, const FrameMargins& outer)
{
    return inner.left >= 0 && inner.top >= 0 && inner.right >= 0 && inner.bottom >= 0 && inner.left <= outer.left &&
           inner.top <= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

FrameMargins TreeMargins(const WindowReading& reading)
{
    const WindowRect& f = *reading.frameWindow;
    const WindowRect& c = reading.client;
    return {c.left - f.left, c.top - f.top, f.right() - c.right(), f.bottom() - c.bottom()};
}

bool Holds(const WindowReading& reading)
{
    return !reading.frameWindow || Inside({}, TreeMargins(reading));
}

} // namespace

// A frame window that does not hold the client, or holds it where the
// manager's own word does not fit, was read in the middle of the manager's
// change: the client moved, its frame not yet, or the other way round.
bool Consistent(const WindowReading& reading)
{
    if (!reading.frameWindow)
        return true;
    if (!Holds(reading))
        return false;
    const FrameMargins tree = TreeMargins(reading);
    // Without the manager's word only the frame window tells, and a frame's
    // sides and bottom are alike: weston moves or sizes the client first and
    // its frame window after.
    return reading.extents ? Inside(*reading.extents, tree) : tree.left == tree.right && tree.bottom == tree.left;
}

FrameMargins VisibleFrame(const WindowReading& reading)
{
    if (!reading.frameWindow || !Holds(reading))
        return {};
    const FrameMargins tree = TreeMargins(reading);
    if (!reading.extents) {
        // No word from the manager: a frame window may carry a shadow
        // (weston's is 32 px) that is no part of what shows. What the sides
        // and the bottom have in common is taken for it.
        const int shadow = std::min({tree.left, tree.right, tree.bottom});
        return {tree.left - shadow, tree.top - shadow, tree.right - shadow, tree.bottom - shadow};
    }
    return Inside(*reading.extents, tree) ? *reading.extents : tree;
}

ClientSize ClientWithin(int outerWidth, int outerHeight, const FrameMargins& frame, int leastHeight)
{
    return {std::max(1, outerWidth - frame.Horizontal()), std::max({1, leastHeight, outerHeight - frame.Vertical()})};
}

FramePlacement::FramePlacement(PlacementRequests& requests, int slack) : requests_(requests), slack_(slack)
{
}

void FramePlacement::Place(const WindowRect& outer, int leastHeight, FrameChange change, const WindowReading& now)
{
    asked_ = outer;
    applied_ = false;
    leastHeight_ = leastHeight;
    clientGiven_ = false;
    attempts_ = 0;
    awaited_ = change;
    if (change != FrameChange::None && !FrameDone(now)) {
        state_ = State::AwaitingFrame;
        return;
    }
    Apply(now);
}

void FramePlacement::Resize(ClientSize client, const WindowReading& now)
{
    client_ = client;
    attempts_ = 1;
    if (state_ == State::Settled) {
        const WindowRect outer = Outer(now);
        asked_.left = outer.left;
        asked_.top = outer.top;
    }
    asked_.width = client.width + frameUsed_.Horizontal();
    asked_.height = client.height + frameUsed_.Vertical();
    clientGiven_ = true; // a frame that changes now changes the outer size, not the client's
    requests_.ResizeClient(client);
}

// The client's size follows from the frame as it is now; the manager is
// asked to put the client where the frame's corner then comes to lie.
void FramePlacement::Apply(const WindowReading& now)
{
    frameUsed_ = VisibleFrame(now);
    if (!clientGiven_)
        client_ = ClientWithin(asked_.width, asked_.height, frameUsed_, leastHeight_);
    applied_ = true;
    ++attempts_;
    state_ = State::Placing;
    requests_.ResizeClient(client_);
    const int left = asked_.left + frameUsed_.left;
    const int top = asked_.top + frameUsed_.top;
    if (now.managed)
        requests_.MoveManaged(left, top, client_);
    else
        requests_.MoveUnmanaged(left, top);
}

void FramePlacement::Observe(const WindowReading& now)
{
    if (!Consistent(now))
        return; // the next reading tells
    const FrameMargins frame = VisibleFrame(now);
    switch (state_) {
    case State::AwaitingFrame:
        if (FrameDone(now))
            Apply(now);
        return;
    case State::Placing:
        if (frame != frameUsed_ && attempts_ < kMostAttempts)
            Apply(now);
        else if (Arrived(now))
            Settle(now);
        return;
    case State::Settled:
        if (frame != frameUsed_) {
            // A frame the manager drew late, or took away on its own: the
            // window keeps its corner and its outer size.
            attempts_ = 0;
            Apply(now);
            return;
        }
        {
            const WindowRect outer = Outer(now); // the user may have moved it
            asked_.left = outer.left;
            asked_.top = outer.top;
        }
        KeepSize(now);
        return;
    }
}

// A manager may give the client a size of its own (its minimum, or the
// size it had before the frame changed): it is asked again.
void FramePlacement::KeepSize(const WindowReading& now)
{
    const bool right = Near(now.client.width, client_.width) && Near(now.client.height, client_.height);
    if (right || attempts_ >= kMostAttempts)
        return;
    ++attempts_;
    requests_.ResizeClient(client_);
}

// A manager busy with the frame may drop a move (fluxbox at a start,
// mutter as it takes a frame away): it is asked again, a few times.
void FramePlacement::GiveUp(const WindowReading& now)
{
    // The platform's limit runs again; a word that never fits is not waited out.
    if (now.extents ? !Holds(now) : !Consistent(now))
        return;
    if (state_ == State::AwaitingFrame || attempts_ < kMostAttempts)
        Apply(now);
    else
        Settle(now);
}

// A manager that ignores the place asked for (weston puts a window where
// it likes) leaves the window where it is shown, and the place asked for
// is where the window is, moved by what the client has moved since: what
// the clock reports and saves is then what it opens at next time, and it
// never creeps by a frame it cannot measure.
void FramePlacement::Settle(const WindowReading& now)
{
    state_ = State::Settled;
    settledCorner_ = {asked_.left, asked_.top};
    settledClient_ = {now.client.left, now.client.top};
}

WindowRect FramePlacement::Outer(const WindowReading& now) const
{
    // On its way, the window is where it was asked to be, as large as the
    // frame there is makes it (a tall title bar grows it).
    if (state_ != State::Settled)
        return applied_ ? WindowRect{asked_.left, asked_.top, client_.width + frameUsed_.Horizontal(),
                                     client_.height + frameUsed_.Vertical()}
                        : asked_;
    const FrameMargins frame = VisibleFrame(now);
    return {settledCorner_.left + now.client.left - settledClient_.left,
            settledCorner_.top + now.client.top - settledClient_.top, now.client.width + frame.Horizontal(),
            now.client.height + frame.Vertical()};
}

bool FramePlacement::FrameDone(const WindowReading& now) const
{
    if (!Consistent(now))
        return false;
    const bool framed = VisibleFrame(now) != FrameMargins{};
    return framed == (awaited_ == FrameChange::Drawn);
}

bool FramePlacement::Near(int a, int b) const
{
    return std::abs(a - b) <= slack_;
}

bool FramePlacement::Arrived(const WindowReading& now) const
{
    return Near(now.client.left - frameUsed_.left, asked_.left) && Near(now.client.top - frameUsed_.top, asked_.top) &&
           Near(now.client.width, client_.width) && Near(now.client.height, client_.height);
}

} // namespace zorvane
