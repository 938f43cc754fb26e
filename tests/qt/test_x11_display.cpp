// The X display reader on a bare X server, the test playing the window
// manager: it announces itself on the root (EWMH's check window), has
// taken the window over (ICCCM WM_STATE), and quits or starts while the
// window's events come.
#include <QtTest>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

#include "ui/x11/x11_display.h"

#include "tests/support/x_session.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

enum class Event { Reparented, FrameExtents, WmState, Configured };

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                         &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// An event as the X server delivers it to the window: 32 bytes.
std::array<std::uint8_t, 32> Delivered(xcb_connection_t* c, Event kind)
{
    std::array<std::uint8_t, 32> bytes{};
    switch (kind) {
    case Event::Reparented: bytes[0] = XCB_REPARENT_NOTIFY; break;
    case Event::Configured: bytes[0] = XCB_CONFIGURE_NOTIFY; break;
    case Event::FrameExtents:
    case Event::WmState: {
        xcb_property_notify_event_t property{};
        property.response_type = XCB_PROPERTY_NOTIFY;
        property.atom = Atom(c, kind == Event::WmState ? "WM_STATE" : "_NET_FRAME_EXTENTS");
        std::memcpy(bytes.data(), &property, sizeof property);
        break;
    }
    }
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Event)

class TestX11Display : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        c_ = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(c_));
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        root_ = screen->root;
        xcb_delete_property(c_, root_, Atom(c_, "_NET_SUPPORTING_WM_CHECK")); // no manager yet
        window_ = NewWindow(screen);
        check_ = NewWindow(screen);
        SetWindow(check_, "_NET_SUPPORTING_WM_CHECK", check_);
        const std::uint32_t normal[] = {1, XCB_WINDOW_NONE};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, Atom(c_, "WM_STATE"), Atom(c_, "WM_STATE"), 32, 2,
                            normal);
    }
    void cleanup() { xcb_disconnect(c_); }

    // A manager that starts or quits frames the window anew or changes its
    // state: the reading after such an event asks again whether a manager
    // runs. A configure event, of which a drag brings one per motion,
    // keeps the last answer.
    void managerAskedAgainAtFrameChangesOnly_data()
    {
        QTest::addColumn<bool>("starts");
        QTest::addColumn<Event>("event");
        QTest::addColumn<bool>("seen");
        QTest::newRow("quits, the window reparented") << false << Event::Reparented << true;
        QTest::newRow("quits, its frame extents gone") << false << Event::FrameExtents << true;
        QTest::newRow("quits, the window's state changed") << false << Event::WmState << true;
        QTest::newRow("quits, the window configured") << false << Event::Configured << false;
        QTest::newRow("starts, the window reparented") << true << Event::Reparented << true;
        QTest::newRow("starts, the window configured") << true << Event::Configured << false;
    }
    void managerAskedAgainAtFrameChangesOnly()
    {
        QFETCH(bool, starts);
        QFETCH(Event, event);
        QFETCH(bool, seen);
        if (!starts)
            SetWindow(root_, "_NET_SUPPORTING_WM_CHECK", check_);
        const x11::WindowManager manager(c_);
        const std::optional<WindowReading> before = manager.Read(window_);
        QVERIFY(before);
        QCOMPARE(before->managed, !starts);

        if (starts)
            SetWindow(root_, "_NET_SUPPORTING_WM_CHECK", check_);
        else
            xcb_delete_property(c_, root_, Atom(c_, "_NET_SUPPORTING_WM_CHECK"));
        const auto delivered = Delivered(c_, event);
        manager.Classify(delivered.data());
        const std::optional<WindowReading> after = manager.Read(window_);
        QVERIFY(after);
        QCOMPARE(after->managed, seen ? starts : !starts);
    }

private:
    xcb_window_t NewWindow(const xcb_screen_t* screen)
    {
        const xcb_window_t window = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window, screen->root, 10, 10, 50, 40, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        return window;
    }
    void SetWindow(xcb_window_t on, const char* property, xcb_window_t value)
    {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, on, Atom(c_, property), XCB_ATOM_WINDOW, 32, 1, &value);
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_window_t check_ = XCB_WINDOW_NONE;
};

int main(int argc, char** argv)
{
    return RunOnPrivateDisplay<TestX11Display, QCoreApplication>(argc, argv, "none");
}

#include "test_x11_display.moc"
