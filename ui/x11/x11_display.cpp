/*
 * Asks the X server, over Qt's connection, about a window, its frame and the window manager, and
 * sends the manager requests as messages to the root. A query waits for its reply, and a missing
 * reply becomes an empty list, nullopt or false. The constructor interns the atoms that later
 * calls compare with. Classify and Read share running_: a frame or state event passed to Classify
 * clears it, and the next Read that needs it asks again, so the window's events must go through
 * Classify to keep Read current. Without a connection nothing is sent and queries give fixed
 * answers.
 */
#include "ui/x11/x11_display.h"

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

#include "ui/x11/x11_connection.h"

namespace zorvane::x11 {

xcb_connection_t* Connection()
{
    // qGuiApp is null until the application object exists. A WindowManager built from a connection
    // taken that early keeps the null and acts as if off X11.
    if (!qGuiApp || !OnX11())
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

bool OnX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb allocates replies with malloc and leaves freeing them to the caller. A null reply is fine
// here, as unique_ptr then skips the free.
template <typename Reply>
Owned<Reply> Own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

// All names asked for at once, then all answers read: one round trip.
Atoms Intern(xcb_connection_t* c)
{
    constexpr std::array kNames{
        "_NET_SUPPORTING_WM_CHECK",   "_NET_FRAME_EXTENTS",     "_NET_WM_STATE", "WM_STATE",      "_NET_WM_STATE_ABOVE",
        "_NET_WM_STATE_STAYS_ON_TOP", "_NET_MOVERESIZE_WINDOW", "_NET_WM_CM_S0", "_NET_SUPPORTED"};
    std::array<xcb_intern_atom_cookie_t, kNames.size()> cookies{};
    // The 0 has the server create a name it does not know yet, so an atom stays 0 only when its
    // request failed.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(kNames[i])), kNames[i]);
    std::array<std::uint32_t, kNames.size()> atoms{};
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (const auto reply = Own(xcb_intern_atom_reply(c, cookies[i], nullptr)))
            atoms[i] = reply->atom;
    // Three orders must agree: kNames, this list and the fields of Atoms. Index 6, for one, is
    // _NET_MOVERESIZE_WINDOW and lands in moveResizeWindow.
    return {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5], atoms[6], atoms[7], atoms[8]};
}

constexpr std::uint32_t kMaxItems = 64;
// A manager's list of what it supports runs to a few hundred names.
constexpr std::uint32_t kMaxSupported = 1024;

// The first 32-bit items of a property of the given type.
std::vector<std::uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                    std::uint32_t maxItems = kMaxItems)
{
    const auto reply = Own(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, maxItems), nullptr));
    std::vector<std::uint32_t> values;
    // An unset property comes back with format 0, and one of another type with no data, so both
    // give an empty list.
    if (!reply || reply->format != 32)
        return values;
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: four frame extents are 16 bytes, so 4 items. The request counts in
    // 32-bit units, which is why maxItems cuts the list at that many items.
    values.assign(data, data + xcb_get_property_value_length(reply.get()) / 4);
    return values;
}

// The window's ancestor that is a child of the root: the manager's frame
// window, or the window itself while it is top-level.
std::optional<xcb_window_t> TopLevel(xcb_connection_t* c, xcb_window_t window, xcb_window_t root)
{
    constexpr int kMostLevels = 16; // managers nest a frame, a wrapper or two
    // For a client in a wrapper in a frame, the parents found are the wrapper, the frame and then
    // the root, so the third pass returns the frame. Deeper nesting than the limit gives nullopt,
    // and Read then reports nothing.
    for (int level = 0; level < kMostLevels; ++level) {
        const auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree)
            return std::nullopt;
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE)
            return window;
        window = tree->parent;
    }
    return std::nullopt;
}

// A child of the root: its place is on the screen; its border is its own.
std::optional<WindowRect> RootChildRect(xcb_connection_t* c, xcb_window_t window)
{
    const auto g = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!g)
        return std::nullopt;
    // X gives the size inside the border: 800 wide with a border of 2 covers 804 pixels.
    return WindowRect{g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width};
}

// EWMH: the root names a check window, and that window names itself.
bool ManagerAnnounced(xcb_connection_t* c, xcb_window_t root, xcb_atom_t check)
{
    const auto named = Property(c, root, check, XCB_ATOM_WINDOW);
    if (named.empty())
        return false;
    // A manager that died can leave its property on the root, naming a window that is gone. The
    // second read then finds nothing, which is how a stale name is told from a running manager.
    const auto self = Property(c, named.front(), check, XCB_ATOM_WINDOW);
    return !self.empty() && self.front() == named.front();
}

WindowEvent Meaning(const xcb_generic_event_t* event, const Atoms& atoms)
{
    // The top bit marks an event sent by another client. Managers send configure events that way,
    // and they must still count as Configured.
    switch (event->response_type & ~0x80) {
    case XCB_MAP_NOTIFY: return WindowEvent::Mapped;
    case XCB_CONFIGURE_NOTIFY: return WindowEvent::Configured;
    case XCB_REPARENT_NOTIFY: // a frame window made, or taken away
        return WindowEvent::FrameChanged;
    case XCB_PROPERTY_NOTIFY: {
        const xcb_atom_t atom = reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom;
        if (atom == atoms.frameExtents)
            return WindowEvent::FrameChanged;
        if (atom == atoms.netWmState || atom == atoms.wmState)
            return WindowEvent::StateChanged;
        return WindowEvent::Other;
    }
    default: return WindowEvent::Other;
    }
}

} // namespace

WindowManager::WindowManager(xcb_connection_t* connection) : connection_(connection)
{
    if (!connection_)
        return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    atoms_ = Intern(connection_);
}

// Asks the server at each call and leaves the answer in running_, which RunningAsLastSeen uses
// until Classify clears it.
bool WindowManager::Running() const
{
    if (!connection_)
        return true;
    running_ = ManagerAnnounced(connection_, root_, atoms_.supportingWmCheck);
    return *running_;
}

bool WindowManager::RunningAsLastSeen() const
{
    return running_ ? *running_ : Running();
}

bool WindowManager::ReportsFrames() const
{
    if (!connection_)
        return true;
    // With the usual 64 items, a name further down a long list would be missed.
    const auto supported = Property(connection_, root_, atoms_.supported, XCB_ATOM_ATOM, kMaxSupported);
    return std::find(supported.begin(), supported.end(), atoms_.frameExtents) != supported.end();
}

// A request that changes nothing: the X server passes it to the manager
// all the same.
void WindowManager::AskLayout(std::uint32_t window) const
{
    if (!connection_)
        return;
    xcb_configure_window(connection_, window, 0, nullptr);
    // xcb buffers requests, and no reply is awaited here that would push this one out, so without
    // the flush it could sit unsent.
    xcb_flush(connection_);
}

WindowEvent WindowManager::Classify(const void* message) const
{
    const WindowEvent meaning = Meaning(static_cast<const xcb_generic_event_t*>(message), atoms_);
    // A manager that starts frames the window or takes it over, and one
    // that quits gives it back: only then may the answer have changed.
    if (meaning == WindowEvent::FrameChanged || meaning == WindowEvent::StateChanged)
        running_.reset();
    return meaning;
}

std::optional<WindowReading> WindowManager::Read(std::uint32_t window) const
{
    if (!connection_ || window == XCB_WINDOW_NONE)
        return std::nullopt;
    xcb_connection_t* c = connection_;
    const auto size = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    // The geometry's own x and y are relative to the parent, which is the frame once there is one.
    // Translating the client's corner 0,0 to the root gives its place on the screen.
    const auto origin = Own(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root_, 0, 0), nullptr));
    const std::optional<xcb_window_t> top = TopLevel(c, window, root_);
    if (!size || !origin || !top)
        return std::nullopt;
    WindowReading reading;
    reading.client = {origin->dst_x, origin->dst_y, size->width, size->height};
    if (*top != window)
        reading.frameWindow = RootChildRect(c, *top);
    // The second and third items change places on the way into FrameMargins: 5, 6, 30, 7 is passed
    // on as 5, 30, 6, 7. Anything but four items leaves the extents unset.
    const auto e = Property(c, window, atoms_.frameExtents, XCB_ATOM_CARDINAL);
    if (e.size() == 4) // left, right, top, bottom
        reading.extents = FrameMargins{static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                                       static_cast<int>(e[3])};
    // WM_STATE can outlive a manager that crashed, so it counts only while a manager runs.
    reading.managed = !Property(c, window, atoms_.wmState, atoms_.wmState).empty() && RunningAsLastSeen();
    return reading;
}

// The request names the client's corner (static gravity): some managers
// (openbox) ignore a north-west-gravity request for the place the client
// already has.
void WindowManager::MoveResize(std::uint32_t window, int clientLeft, int clientTop, ClientSize size) const
{
    if (!connection_)
        return;
    // Gravity fills the low byte, bits 8 to 11 say that x, y, width and height are all given, and
    // the sender's kind starts at bit 12. Together they make 0x2F0A.
    constexpr std::uint32_t kStatic = 10, kHasPlace = 3u << 8, kHasSize = 3u << 10, kFromPager = 2u << 12;
    // A client corner beyond the screen's left or top edge is negative. The cast keeps its bits,
    // so -5 travels as 0xFFFFFFFB.
    SendToRoot(window, atoms_.moveResizeWindow,
               {kStatic | kHasPlace | kHasSize | kFromPager, static_cast<std::uint32_t>(clientLeft),
                static_cast<std::uint32_t>(clientTop), static_cast<std::uint32_t>(size.width),
                static_cast<std::uint32_t>(size.height)});
}

bool WindowManager::Compositing() const
{
    if (!connection_ || atoms_.compositorSelection == XCB_ATOM_NONE)
        return false;
    const auto reply = Own(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, atoms_.compositorSelection), nullptr));
    return reply && reply->owner != XCB_WINDOW_NONE;
}

std::uint32_t WindowManager::MapScratchWindow() const
{
    if (!connection_)
        return XCB_WINDOW_NONE;
    constexpr std::int16_t kOffScreen = -8;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const xcb_window_t window = xcb_generate_id(connection_);
    // The values must follow the order of the mask's bits: back pixel, then override-redirect. The
    // latter keeps the window manager from framing or moving this window.
    const std::uint32_t values[] = {screen->black_pixel, 1};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, kOffScreen, kOffScreen, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT,
                      values);
    xcb_map_window(connection_, window);
    xcb_flush(connection_);
    // The id is chosen on this side and returned without waiting for the server. The caller owns
    // the window until it passes the id to DestroyWindow.
    return window;
}

void WindowManager::DestroyWindow(std::uint32_t window) const
{
    if (!connection_ || window == XCB_WINDOW_NONE)
        return;
    xcb_destroy_window(connection_, window);
    xcb_flush(connection_);
}

// Reads what is set on the window now, so just after RequestAbove it can still give the old answer
// until the manager has acted.
bool WindowManager::IsAbove(std::uint32_t window) const
{
    if (!connection_)
        return false;
    for (const std::uint32_t state : Property(connection_, window, atoms_.netWmState, XCB_ATOM_ATOM))
        if (state == atoms_.stateAbove)
            return true;
    return false;
}

void WindowManager::RequestAbove(std::uint32_t window, bool above) const
{
    if (!connection_)
        return;
    constexpr std::uint32_t kRemove = 0, kAdd = 1, kFromPager = 2;
    // One message can carry two states, so both names for staying on top are added or removed
    // together.
    SendToRoot(window, atoms_.netWmState,
               {above ? kAdd : kRemove, atoms_.stateAbove, atoms_.stateStaysOnTop, kFromPager, 0});
}

// Callers check the connection first; this does not. The array reference fixes the data at five
// items, the 20 bytes a client message holds.
void WindowManager::SendToRoot(std::uint32_t window, std::uint32_t type, const std::uint32_t (&data)[5]) const
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::memcpy(event.data.data32, data, sizeof data);
    // The manager listens on the root with the substructure masks, so an event sent with them
    // reaches it.
    xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
}

} // namespace zorvane::x11
