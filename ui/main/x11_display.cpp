/*
 * Talks to the X server over Qt's own connection, to learn how the window manager has framed,
 * placed and stacked a window and to ask it for changes. The questions go through small helpers
 * that wait for the server's reply and come back empty when it has none. Requests are messages to
 * the root window: the manager acts on them in its own time, so a sender learns the result from
 * later X events, which Classify sorts, or by asking again. Without an X connection or a native
 * window, the per-window queries report nothing and the requests do nothing.
 */
#include "ui/main/x11_display.h"

#include "ui/main/x11_connection.h"

#include <QGuiApplication>
#include <algorithm>
#include <vector>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace zorvane::x11 {

// Null before the application object exists and on other platforms. Qt owns the connection, so
// callers must not close it.
xcb_connection_t* Connection()
{
    if (!qGuiApp || !OnX11())
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

namespace {

xcb_window_t Root(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    // The 0 makes the server create a name it doesn't know yet. Each call waits for a reply.
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                          &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The atoms a property of type ATOM holds, or the single window it names.
std::vector<std::uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    constexpr std::uint32_t kMaxItems = 64;
    // The length counts 32-bit units, so at most 64 values (256 bytes) are read and the rest is
    // cut off.
    const auto cookie = xcb_get_property(c, 0, window, property, type, 0, kMaxItems);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                           &std::free);
    std::vector<std::uint32_t> values;
    // A missing property is answered with format 0, and one of another type comes without data, so
    // both give an empty list.
    if (!reply || reply->format != 32)
        return values;
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes make 4 values. They are copied because the reply is freed
    // on return.
    values.assign(data, data + xcb_get_property_value_length(reply.get()) / 4);
    return values;
}

xcb_window_t Window(const QWidget* widget)
{
    // winId() would create a native window where there is none, so the handle is tested first.
    return widget && widget->windowHandle() ? static_cast<xcb_window_t>(widget->winId()) : xcb_window_t{XCB_WINDOW_NONE};
}

void SendToRoot(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, const std::uint32_t (&data)[5])
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::memcpy(event.data.data32, data, sizeof data);
    // The event names the window concerned but goes to the root, where these masks deliver it to
    // the window manager.
    xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    // No reply is awaited here, so without the flush the request could sit in xcb's buffer.
    xcb_flush(c);
}

} // namespace

bool OnX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// EWMH: the root names a check window, and that window names itself.
bool WindowManagerRunning()
{
    xcb_connection_t* c = Connection();
    // Nothing can be asked, so a manager is assumed.
    if (!c)
        return true;
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto named = Property(c, Root(c), check, XCB_ATOM_WINDOW);
    if (named.empty())
        return false;
    const auto self = Property(c, named.front(), check, XCB_ATOM_WINDOW);
    // A manager that died may leave its property on the root; the second look finds that window
    // gone or not naming itself.
    return !self.empty() && self.front() == named.front();
}

WindowEvent Classify(const void* message)
{
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client, so it is masked off before comparing.
    switch (event->response_type & ~0x80) {
    case XCB_MAP_NOTIFY:
        return WindowEvent::Mapped;
    case XCB_PROPERTY_NOTIFY: {
        xcb_connection_t* c = Connection();
        if (!c)
            return WindowEvent::Other;
        // Looked up once, after the connection is known to exist, so later property events cost no
        // round trip for the names.
        static const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
        static const xcb_atom_t netState = Atom(c, "_NET_WM_STATE");
        static const xcb_atom_t wmState = Atom(c, "WM_STATE");
        const xcb_atom_t atom = reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom;
        if (atom == extents)
            return WindowEvent::FrameExtentsChanged;
        if (atom == netState || atom == wmState)
            return WindowEvent::StateChanged;
        return WindowEvent::Other;
    }
    default:
        return WindowEvent::Other;
    }
}

std::optional<QMargins> FrameExtents(const QWidget* widget)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t w = Window(widget);
    if (!c || w == XCB_WINDOW_NONE)
        return std::nullopt;
    const auto e = Property(c, w, Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    // No answer is kept apart from a frame of zero width, so the caller can fall back on Qt's
    // margins.
    if (e.size() != 4)
        return std::nullopt;
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom:
    // 1, 2, 20, 4 becomes QMargins(1, 20, 2, 4).
    return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
}

std::optional<QPoint> ClientOrigin(const QWidget* widget)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t w = Window(widget);
    if (!c || w == XCB_WINDOW_NONE)
        return std::nullopt;
    // Translating the client's own corner to the root gives its screen place even when the manager
    // has put it inside a frame window.
    const auto cookie = xcb_translate_coordinates(c, w, Root(c), 0, 0);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(c, cookie, nullptr), &std::free);
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

bool Managed(const QWidget* widget)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t w = Window(widget);
    if (!c || w == XCB_WINDOW_NONE || !WindowManagerRunning())
        return false;
    const xcb_atom_t wmState = Atom(c, "WM_STATE");
    // The manager sets WM_STATE on windows it has taken over, and the property's type is the same
    // atom as its name.
    return !Property(c, w, wmState, wmState).empty();
}

// The request names the client's corner (static gravity) worked out from
// the frame as the manager reports it now: some managers (openbox) ignore
// a north-west-gravity request for the place the client already has.
void MoveFrame(const QWidget* widget, const QPoint& outer)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t w = Window(widget);
    if (!c || w == XCB_WINDOW_NONE)
        return;
    const QMargins frame = FrameExtents(widget).value_or(QMargins());
    // With a frame of 1 left and 20 top, an outer corner of (100, 50) asks for the client at (101,
    // 70).
    const QPoint client = outer + QPoint(frame.left(), frame.top());
    // The size goes with it: a manager (fluxbox) may take the absent size
    // for one of its own.
    const QSize size = widget->size() * widget->devicePixelRatioF();
    // Bits 8 and 9 say that x and y are given, bits 10 and 11 width and height; the low byte is
    // the gravity.
    constexpr std::uint32_t kStatic = 10, kHasPlace = 3u << 8, kHasSize = 3u << 10, kFromPager = 2u << 12;
    // A negative coordinate keeps its bit pattern through the cast, so places left of or above the
    // screen's origin survive.
    SendToRoot(c, w, Atom(c, "_NET_MOVERESIZE_WINDOW"),
               {kStatic | kHasPlace | kHasSize | kFromPager, static_cast<std::uint32_t>(client.x()),
                static_cast<std::uint32_t>(client.y()), static_cast<std::uint32_t>(size.width()),
                static_cast<std::uint32_t>(size.height())});
}

bool IsAbove(const QWidget* widget)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t w = Window(widget);
    if (!c || w == XCB_WINDOW_NONE)
        return false;
    const auto states = Property(c, w, Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    const xcb_atom_t above = Atom(c, "_NET_WM_STATE_ABOVE");
    // This is the state now on the window, so just after RequestAbove it may still be the old one.
    return std::find(states.begin(), states.end(), above) != states.end();
}

void RequestAbove(const QWidget* widget, bool above)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t w = Window(widget);
    if (!c || w == XCB_WINDOW_NONE)
        return;
    constexpr std::uint32_t kRemove = 0, kAdd = 1, kFromPager = 2;
    // One message can change two states, so both names for staying on top are added or removed
    // together.
    SendToRoot(c, w, Atom(c, "_NET_WM_STATE"),
               {above ? kAdd : kRemove, Atom(c, "_NET_WM_STATE_ABOVE"), Atom(c, "_NET_WM_STATE_STAYS_ON_TOP"),
                kFromPager, 0});
}

} // namespace zorvane::x11
