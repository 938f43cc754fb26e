#pragma once
// What the clock needs to know of an X display that Qt does not say:
// whether a window manager runs (and so draws frames), what an event of the
// window is about, where the window and the frame holding it lie, and the
// stacking state the window manager keeps.
#include <cstdint>
#include <optional>

#include "window/window_sizes.h"

#include "ui/x11/frame_placement.h"

struct xcb_connection_t;

namespace zorvane::x11 {

// Whether the application runs on an X display (Qt's xcb platform).
bool OnX11();

// What an X event delivered to a window means to the clock.
enum class WindowEvent { Other, Mapped, Configured, FrameChanged, StateChanged };

// The names the clock asks the X server about, interned once for the
// connection.
struct Atoms {
    std::uint32_t supportingWmCheck = 0;
    std::uint32_t frameExtents = 0;
    std::uint32_t netWmState = 0;
    std::uint32_t wmState = 0;
    std::uint32_t stateAbove = 0;
    std::uint32_t stateStaysOnTop = 0;
    std::uint32_t moveResizeWindow = 0;
    std::uint32_t compositorSelection = 0; // of the first screen, whose root is used
    std::uint32_t supported = 0;
};

// The window manager of one connection, as seen by one window. Off X11 (no
// connection) frames are the platform's business: it says a manager runs
// and reads nothing.
class WindowManager {
public:
    explicit WindowManager(xcb_connection_t* connection);

    bool OnDisplay() const { return connection_ != nullptr; }

    // Whether an EWMH window manager is running: without one nothing draws
    // a title bar.
    bool Running() const;

    // Whether the manager says it reports frames (_NET_FRAME_EXTENTS among
    // the root's _NET_SUPPORTED).
    bool ReportsFrames() const;
    // An empty configure request, so that the manager lays the window out
    // again.
    void AskLayout(std::uint32_t window) const;

    // An event of the window: what it means. A change of its frame or its
    // state also has the next reading ask again whether a manager runs.
    WindowEvent Classify(const void* xcbEvent) const;

    // The window and the frame window around it, in screen pixels, with
    // the frame the manager reports and whether it has taken the window
    // over (ICCCM WM_STATE); nothing when the server does not answer.
    // Whether a manager runs is asked once per change of the frame or the
    // state, not at each configure event, of which a drag brings one per
    // motion.
    std::optional<WindowReading> Read(std::uint32_t window) const;

    // Asks the window manager to put the window's client corner at a place
    // in screen pixels, with a size (EWMH _NET_MOVERESIZE_WINDOW).
    void MoveResize(std::uint32_t window, int clientLeft, int clientTop, ClientSize size) const;

    // Whether a compositing manager runs (it owns _NET_WM_CM_S0).
    bool Compositing() const;

    // A 1x1 window mapped off the screen, for as long as the caller keeps
    // it (DestroyWindow): mapping a window makes a compositing manager lay
    // its scene out again.
    std::uint32_t MapScratchWindow() const;
    void DestroyWindow(std::uint32_t window) const;

    // Whether the window manager keeps the window above others now.
    bool IsAbove(std::uint32_t window) const;
    // Asks the window manager to keep a mapped window above others or not,
    // as a pager would (EWMH _NET_WM_STATE).
    void RequestAbove(std::uint32_t window, bool above) const;

private:
    bool RunningAsLastSeen() const;
    void SendToRoot(std::uint32_t window, std::uint32_t type, const std::uint32_t (&data)[5]) const;

    xcb_connection_t* connection_;
    std::uint32_t root_ = 0;
    Atoms atoms_;
    // Running()'s last answer; none until it is asked, and again after a
    // change of the frame or the state.
    mutable std::optional<bool> running_;
};

} // namespace zorvane::x11
