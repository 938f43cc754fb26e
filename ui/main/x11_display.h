#pragma once
// What the clock needs to know of an X display that Qt does not say: whether
// a window manager runs (and so draws frames), what an event of the window
// is about, and the stacking state the window manager keeps.
#include <QMargins>
#include <QPoint>
#include <cstdint>
#include <optional>

class QWidget;

namespace zorvane::x11 {

// Whether the application runs on an X display (Qt's xcb platform).
bool OnX11();

// Whether an EWMH window manager is running: without one nothing draws a
// title bar. Off X11 frames are the platform's own business: true.
bool WindowManagerRunning();

// What an X event delivered to a window means to the clock.
enum class WindowEvent { Other, Mapped, FrameExtentsChanged, StateChanged };
WindowEvent Classify(const void* xcbEvent);

// The frame the window manager has drawn around the window, in screen
// pixels (left, top, right, bottom), when it says.
std::optional<QMargins> FrameExtents(const QWidget* window);

// Where the window's own area lies on the screen now, in screen pixels, as
// the X server has it (Qt's idea may be ahead of it, or rounded).
std::optional<QPoint> ClientOrigin(const QWidget* window);

// Whether a window manager has taken the window over (it is mapped and
// framed, ICCCM WM_STATE): from then on the manager places it.
bool Managed(const QWidget* window);

// Asks the window manager to put the window's frame, as it has drawn it
// now, with its top-left corner at a place in screen pixels (EWMH
// _NET_MOVERESIZE_WINDOW).
void MoveFrame(const QWidget* window, const QPoint& outerTopLeft);

// Whether the window manager keeps the window above others now.
bool IsAbove(const QWidget* window);

// Asks the window manager to keep a mapped window above others or not, as
// a pager would (EWMH _NET_WM_STATE).
void RequestAbove(const QWidget* window, bool above);

} // namespace zorvane::x11
