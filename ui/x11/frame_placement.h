#pragma once
// Puts a top-level window's outer corner where it is asked to be and gives
// its client the size that leaves, under a window manager that draws, moves
// and re-draws the frame on its own time and may report a frame that is no
// longer there. Fed what the display says after each of the manager's
// moves; it tells the platform what to ask for. Toolkit-free and
// display-free, so a manager's replies can be played to it in a test.
//
// Every place and size here is in screen pixels.
#include <optional>

#include "window/geometry.h"
#include "window/window_sizes.h"

namespace zorvane {

struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    bool operator==(const FrameMargins&) const = default;
};

// The window as the display has it at one moment.
struct WindowReading {
    WindowRect client;                     // the client area on the screen
    std::optional<WindowRect> frameWindow; // the manager's window holding the client; none while it is top-level
    std::optional<FrameMargins> extents;   // the frame the manager says it drew
    bool managed = false;                  // the manager has taken the window over and places it
};

// Whether the frame window, if any, holds the client where the manager's
// word fits: a reading taken in the middle of a manager's change does not,
// and is passed over while the manager may still be moving.
bool Consistent(const WindowReading& reading);

// The frame that is there: none without a frame window; the manager's word
// while it fits inside the frame window (what lies beyond it, a shadow or
// an invisible border, is not the frame's visible part); else the frame
// window's own margins, as a manager that says nothing or says something
// stale leaves them.
FrameMargins VisibleFrame(const WindowReading& reading);

// The client a frame leaves of an outer size; a frame taller than the
// design allows for still leaves leastHeight.
ClientSize ClientWithin(int outerWidth, int outerHeight, const FrameMargins& frame, int leastHeight);

// What the platform is asked to do.
class PlacementRequests {
public:
    virtual ~PlacementRequests() = default;
    virtual void ResizeClient(ClientSize size) = 0;
    // Ask the window manager to put the client's corner here (the frame
    // goes around it), the size with it: some managers take an absent size
    // for one of their own.
    virtual void MoveManaged(int clientLeft, int clientTop, ClientSize size) = 0;
    // No manager places the window: put it there directly.
    virtual void MoveUnmanaged(int clientLeft, int clientTop) = 0;
};

class FramePlacement {
public:
    enum class State {
        Settled,       // the window is where it was put, or no longer waited for
        AwaitingFrame, // a new frame was asked for and has not shown yet
        Placing,       // asked to be somewhere, not there yet
    };

    // slack: pixels a place or size may be off by where the toolkit rounds
    // its scaled coordinates (0 where it does not scale).
    explicit FramePlacement(PlacementRequests& requests, int slack = 0);

    // What a window manager is about to do to the frame: the place waits
    // until it has. The change may be done before the place is asked for.
    enum class FrameChange { None, Drawn, Removed };

    // The outer rectangle asked for; leastHeight is the client's least
    // height.
    void Place(const WindowRect& outer, int leastHeight, FrameChange change, const WindowReading& now);
    // A new client size, the window's place kept.
    void Resize(ClientSize client, const WindowReading& now);

    // The display changed (a map, a configure, a frame or state change, or
    // a poll while waiting): the reading after it.
    void Observe(const WindowReading& now);
    // The manager took too long: the place is asked for again with what it
    // reported, or, after a few times, taken as it is.
    void GiveUp(const WindowReading& now);

    // Where the window is, frame and all: the place asked for while it is on
    // its way there.
    WindowRect Outer(const WindowReading& now) const;
    State state() const { return state_; }

private:
    void Apply(const WindowReading& now);
    void KeepSize(const WindowReading& now);
    bool FrameDone(const WindowReading& now) const;
    void Settle(const WindowReading& now);
    bool Near(int a, int b) const;
    bool Arrived(const WindowReading& now) const;

    PlacementRequests& requests_;
    int slack_;
    State state_ = State::Settled;
    WindowRect asked_{};   // the outer rectangle asked for last, as asked
    bool applied_ = false; // the client's size was worked out for it
    int leastHeight_ = 0;
    bool clientGiven_ = false; // the client's size was asked for, not the outer one
    ClientSize client_{};      // the client size asked for last
    FrameMargins frameUsed_{}; // the frame the client size was worked out from
    FrameChange awaited_ = FrameChange::None;
    struct Corner {
        int left = 0;
        int top = 0;
    };
    Corner settledCorner_; // the outer corner when the window came to rest
    Corner settledClient_; // the client's corner then
    int attempts_ = 0;     // requests since the last Place: a manager that refuses is not asked forever
};

} // namespace zorvane
