// Placing the window under window managers that answer late, wrongly or
// not at all: each test plays one manager's replies to the placement and
// checks what it asked for and where it says the window is.
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "ui/x11/frame_placement.h"

using namespace zorvane;
using Change = FramePlacement::FrameChange;

namespace {

// What the placement asked the platform for, in order.
struct Requests : PlacementRequests {
    std::vector<std::string> log;
    std::optional<ClientSize> size;
    void ResizeClient(ClientSize s) override
    {
        size = s;
        log.push_back("size " + std::to_string(s.width) + "x" + std::to_string(s.height));
    }
    void MoveManaged(int left, int top, ClientSize) override
    {
        log.push_back("manager move " + std::to_string(left) + "," + std::to_string(top));
    }
    void MoveUnmanaged(int left, int top) override
    {
        log.push_back("move " + std::to_string(left) + "," + std::to_string(top));
    }
};

// A client at a place with a size, alone on the root.
WindowReading Bare(int left, int top, int width, int height, bool managed = true)
{
    return {{left, top, width, height}, std::nullopt, std::nullopt, managed};
}

// The same client in a frame window reaching the given margins around it.
WindowReading Framed(WindowReading r, FrameMargins tree, std::optional<FrameMargins> extents = std::nullopt)
{
    const WindowRect& c = r.client;
    r.frameWindow = WindowRect{c.left - tree.left, c.top - tree.top, c.width + tree.Horizontal(),
                               c.height + tree.Vertical()};
    r.extents = extents;
    return r;
}

const FrameMargins kOpenbox{1, 24, 1, 1}; // a thin title bar, well inside the design's 95
const FrameMargins kTall{0, 37, 0, 0};    // mutter's and KWin's title bars
const WindowRect kTitled{300, 200, 200, 95};
const WindowRect kFrameless{300, 200, 200, 70};
constexpr int kClockHeight = 70;

TEST(VisibleFrame, IsTheFrameThatIsThere)
{
    const WindowReading client = Bare(301, 224, 198, 70);
    const FrameMargins shadowed{33, 56, 33, 33}; // 32 px of shadow around an openbox-like frame
    struct Case {
        const char* name;
        WindowReading reading;
        FrameMargins expected;
    } cases[] = {
        {"no frame window, no word", client, {}},
        {"no frame window, stale extents", Framed(client, {}, kTall), {}},
        {"a frame window left as large as the client, stale extents", Framed(client, {0, 0, 0, 0}, kTall), {}},
        {"the manager's word where it fits", Framed(client, kOpenbox, kOpenbox), kOpenbox},
        {"the visible part of a frame with a shadow", Framed(client, shadowed, kOpenbox), kOpenbox},
        {"no word: the frame window's margins but a shadow", Framed(client, shadowed), {0, 23, 0, 0}},
        {"no word, no shadow", Framed(client, kTall), kTall},
        {"a word larger than the frame window", Framed(client, kOpenbox, kTall), kOpenbox},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VisibleFrame(c.reading), c.expected) << c.name;

    WindowReading midChange = client; // the client already moved, the frame window not yet
    midChange.frameWindow = WindowRect{400, 300, 50, 50};
    EXPECT_FALSE(Consistent(midChange));
    EXPECT_TRUE(Consistent(client));
    EXPECT_TRUE(Consistent(Framed(client, kOpenbox)));
    // mutter has moved the frame window down, the client not yet
    EXPECT_FALSE(Consistent(Framed(client, {1, 1, 1, 38}, kTall)));
    // weston has moved the client into its title bar's borders, the frame
    // window is still the frameless one's shadow
    EXPECT_FALSE(Consistent(Framed(client, {38, 59, 26, 5})));
    // ... or has grown or shrunk the client, and not yet its frame window
    EXPECT_FALSE(Consistent(Framed(client, {38, 59, 38, 34})));
    EXPECT_FALSE(Consistent(Framed(client, {38, 59, 38, 42})));
    EXPECT_TRUE(Consistent(Framed(client, {38, 59, 38, 38})));
}

TEST(ClientWithin, ATallTitleBarNeverCutsTheFace)
{
    EXPECT_EQ(ClientWithin(200, 95, kOpenbox, kClockHeight), (ClientSize{198, 70}));
    EXPECT_EQ(ClientWithin(200, 95, kTall, kClockHeight), (ClientSize{200, 70}));
    EXPECT_EQ(ClientWithin(200, 95, {32, 64, 32, 32}, 0), (ClientSize{136, 1})); // never nothing
}

// The title bar shown under a manager that frames the window a while after
// it is asked to: nothing is done until the frame shows; then the client
// gets what the frame leaves and the manager is asked for the corner.
TEST(FramePlacement, WaitsForTheNewFrame)
{
    Requests requests;
    FramePlacement placement(requests);
    const WindowReading frameless = Bare(300, 200, 200, 70);
    placement.Place(kTitled, kClockHeight, Change::Drawn, frameless);
    placement.Observe(frameless); // the manager has not answered yet
    EXPECT_TRUE(requests.log.empty());
    EXPECT_EQ(placement.Outer(frameless), kTitled);

    const WindowReading framed = Framed(Bare(301, 224, 200, 70), kOpenbox, kOpenbox);
    placement.Observe(framed);
    EXPECT_EQ(requests.log, (std::vector<std::string>{"size 198x70", "manager move 301,224"}));
    EXPECT_EQ(placement.state(), FramePlacement::State::Placing);

    const WindowReading there = Framed(Bare(301, 224, 198, 70), kOpenbox, kOpenbox);
    placement.Observe(there);
    EXPECT_EQ(placement.state(), FramePlacement::State::Settled);
    EXPECT_EQ(placement.Outer(there), kTitled);
}

// mutter takes the frame away and leaves its extents as they were: the
// window must not sit a title bar lower, nor lose a title bar's height.
TEST(FramePlacement, StaleExtentsAfterTheFrameWentAreIgnored)
{
    Requests requests;
    FramePlacement placement(requests);
    const WindowReading titled = Framed(Bare(300, 237, 200, 70), kTall, kTall);
    placement.Place(kFrameless, kClockHeight, Change::Removed, titled);
    WindowReading unframed = Bare(300, 237, 200, 70); // back on the root
    unframed.extents = kTall;
    placement.Observe(unframed);
    EXPECT_EQ(requests.log, (std::vector<std::string>{"size 200x70", "manager move 300,200"}));
    WindowReading moved = Bare(300, 200, 200, 70);
    moved.extents = kTall;
    placement.Observe(moved);
    EXPECT_EQ(placement.state(), FramePlacement::State::Settled);
    EXPECT_EQ(placement.Outer(moved), kFrameless);
}

// openbox may have taken the frame away before the place is asked for:
// that is not waited for.
TEST(FramePlacement, AFrameChangeAlreadyMadeIsNotWaitedFor)
{
    Requests requests;
    FramePlacement placement(requests);
    const WindowReading unframed = Framed(Bare(301, 224, 198, 74), {}, FrameMargins{});
    placement.Place(kFrameless, kClockHeight, Change::Removed, unframed);
    EXPECT_EQ(requests.log, (std::vector<std::string>{"size 200x70", "manager move 300,200"}));
}

// KWin draws the frame after the client was sized and placed without one:
// the client shrinks by the frame and the window keeps its corner.
TEST(FramePlacement, AFrameDrawnLateStillFitsTheWindow)
{
    Requests requests;
    FramePlacement placement(requests);
    placement.Place(kTitled, kClockHeight, Change::Drawn, Bare(300, 200, 200, 70));
    placement.GiveUp(Bare(300, 200, 200, 70)); // no frame in time: placed as it is
    EXPECT_EQ(requests.size, (ClientSize{200, 95}));
    placement.Observe(Bare(300, 200, 200, 95));
    ASSERT_EQ(placement.state(), FramePlacement::State::Settled);

    requests.log.clear();
    placement.Observe(Framed(Bare(300, 237, 200, 95), kTall, kTall)); // the frame comes, 37 px
    EXPECT_EQ(requests.log, (std::vector<std::string>{"size 200x70", "manager move 300,237"}));
    const WindowReading fitted = Framed(Bare(300, 237, 200, 70), kTall, kTall);
    placement.Observe(fitted);
    EXPECT_EQ(placement.Outer(fitted), (WindowRect{300, 200, 200, 107})); // 37 + the clock's 70
}

// A manager that gives the client a size of its own is asked again, a few
// times, not forever; the window is then what the manager made it.
TEST(FramePlacement, ASizeTheManagerChangedIsAskedForAgain)
{
    Requests requests;
    FramePlacement placement(requests);
    const WindowReading framed = Framed(Bare(301, 224, 198, 70), kOpenbox, kOpenbox);
    placement.Place(kTitled, kClockHeight, Change::None, framed);
    placement.Observe(framed);
    ASSERT_EQ(placement.state(), FramePlacement::State::Settled);

    requests.log.clear();
    const WindowReading squashed = Framed(Bare(301, 224, 198, 1), kOpenbox, kOpenbox);
    placement.Observe(squashed);
    EXPECT_EQ(requests.log, (std::vector<std::string>{"size 198x70"}));
    for (int i = 0; i < 10; ++i)
        placement.Observe(squashed);
    EXPECT_LE(requests.log.size(), 4u);
    EXPECT_EQ(requests.size, (ClientSize{198, 70}));
}

// weston puts a new window's visible corner where the client asked to be,
// ignores every later move, and frames it in a window with a 32-px shadow
// and says nothing of it. The face stays whole, and the place the clock
// reports (and saves) is the one it asked for: three starts in a row open
// at the same corner, and a drag moves it by the drag.
TEST(FramePlacement, AManagerThatIgnoresPlacesNeverMakesItCreep)
{
    const FrameMargins weston{38, 59, 38, 38}; // 32 px of shadow, 6-px borders, a 27-px title
    WindowRect saved{300, 200, 200, 95};
    for (int start = 0; start < 3; ++start) {
        Requests requests;
        FramePlacement placement(requests);
        placement.Place(saved, kClockHeight, Change::None, Bare(0, 0, 200, 70, false));
        const auto shown = [&](int width, int height) {
            return Framed(Bare(saved.left + 6, saved.top + 27, width, height), weston);
        };
        placement.Observe(shown(200, 95)); // framed where the client asked to be
        EXPECT_EQ(requests.size, (ClientSize{200, 74})) << "start " << start;
        placement.Observe(shown(200, 74)); // the move is ignored, each time it is asked
        for (int limit = 0; limit < 3; ++limit)
            placement.GiveUp(shown(200, 74));
        ASSERT_EQ(placement.state(), FramePlacement::State::Settled);
        const WindowRect outer = placement.Outer(shown(200, 74));
        EXPECT_EQ(outer.left, 300) << "start " << start;
        EXPECT_EQ(outer.top, 200) << "start " << start;
        if (start == 2) {
            const WindowReading dragged = Framed(Bare(saved.left + 56, saved.top + 47, 200, 74), weston);
            placement.Observe(dragged);
            EXPECT_EQ(placement.Outer(dragged).left, 350);
            EXPECT_EQ(placement.Outer(dragged).top, 220);
        }
        saved = outer;
    }
}

// weston lays a new title bar out by moving the client into the new
// borders, then widening its frame window; a new size is the same, client
// first, either way. Readings in between are passed over, by a look at the display and
// by the end of the wait alike, and the client gets the frame's share.
TEST(FramePlacement, WestonsFrameIsTakenOnlyWhenLaidOut)
{
    Requests requests;
    FramePlacement placement(requests);
    const FrameMargins shadowOnly{32, 32, 32, 32}, titled{38, 59, 38, 38};
    const WindowRect shadowWindow{268, 168, 264, 134}, titledWindow{268, 168, 276, 167};
    placement.Place(kTitled, kClockHeight, Change::Drawn, Framed(Bare(300, 200, 200, 70), shadowOnly));
    const WindowReading moved{{306, 227, 200, 70}, shadowWindow, std::nullopt, true};
    placement.Observe(moved);
    placement.GiveUp(moved);
    EXPECT_TRUE(requests.log.empty());

    placement.Observe(Framed(Bare(306, 227, 200, 70), titled));
    EXPECT_EQ(requests.size, (ClientSize{200, 74}));
    requests.log.clear();
    for (const WindowReading& midway : {WindowReading{{306, 227, 200, 74}, titledWindow, std::nullopt, true},
                                        Framed(Bare(306, 227, 200, 70), {38, 59, 38, 42})}) {
        placement.Observe(midway);
        placement.GiveUp(midway);
    }
    EXPECT_TRUE(requests.log.empty());
}

// fluxbox moves the client before its frame window: a reading between the
// two is passed over, not taken for a frame gone.
TEST(FramePlacement, AReadingInTheMiddleOfAChangeIsPassedOver)
{
    Requests requests;
    FramePlacement placement(requests);
    const WindowReading framed = Framed(Bare(101, 120, 198, 74), kOpenbox, kOpenbox);
    const WindowRect outer{100, 96, 200, 99}; // the client and openbox's frame
    placement.Place(outer, kClockHeight, Change::None, framed);
    placement.Observe(framed);
    ASSERT_EQ(placement.state(), FramePlacement::State::Settled);
    requests.log.clear();
    WindowReading between = Bare(100, 100, 200, 95);
    between.frameWindow = WindowRect{99, 80, 200, 95};
    between.extents = kOpenbox;
    placement.Observe(between);
    placement.GiveUp(between);
    EXPECT_TRUE(requests.log.empty());
    EXPECT_EQ(placement.Outer(framed), outer);
}

// fluxbox frames a window it is told to leave bare, for a moment: the
// client keeps its size for the frame that stays, not for the one that went.
TEST(FramePlacement, AFrameDrawnForAMomentLeavesNoMark)
{
    Requests requests;
    FramePlacement placement(requests);
    const WindowRect bare{330, 210, 200, 70};
    placement.Place(bare, kClockHeight, Change::None, Bare(330, 210, 200, 70, false));
    placement.Observe(Framed(Bare(330, 210, 200, 70, false), {0, 18, 0, 2})); // decorated at first
    placement.Observe(Framed(Bare(330, 210, 200, 70), {}, FrameMargins{}));   // then bare
    EXPECT_EQ(requests.size, (ClientSize{200, 70}));
    placement.Observe(Framed(Bare(330, 210, 200, 70), {}, FrameMargins{}));
    EXPECT_EQ(placement.state(), FramePlacement::State::Settled);
    EXPECT_EQ(placement.Outer(Framed(Bare(330, 210, 200, 70), {}, FrameMargins{})), bare);
}

// A move the manager dropped is asked for again when the limit passes, a
// few times; then the window is taken where it is.
TEST(FramePlacement, ADroppedMoveIsAskedForAgain)
{
    Requests requests;
    FramePlacement placement(requests);
    const WindowReading elsewhere = Framed(Bare(99, 80, 198, 73), kOpenbox, kOpenbox);
    placement.Place({100, 100, 200, 95}, kClockHeight, Change::None, elsewhere);
    for (int limit = 0; limit < 10 && placement.state() != FramePlacement::State::Settled; ++limit)
        placement.GiveUp(elsewhere);
    const auto moves = std::count(requests.log.begin(), requests.log.end(), "manager move 101,124");
    EXPECT_EQ(moves, 4);
    EXPECT_EQ(placement.state(), FramePlacement::State::Settled);
}

// A frame that reads differently every time (a manager redrawing it over
// and over) is followed a few times, then no more: the manager is asked for
// the move as often as for a dropped one, and not at every reading.
TEST(FramePlacement, AFrameChangingAtEveryReadingIsFollowedAFewTimes)
{
    Requests requests;
    FramePlacement placement(requests);
    placement.Place(kTitled, kClockHeight, Change::None, Framed(Bare(301, 224, 198, 70), kOpenbox, kOpenbox));
    for (int reading = 1; reading <= 10; ++reading) {
        const FrameMargins frame{1, 24 + reading, 1, 1};
        placement.Observe(Framed(Bare(301, 224 + reading, 198, 70), frame, frame));
    }
    const auto moves = std::count_if(requests.log.begin(), requests.log.end(),
                                     [](const std::string& r) { return r.starts_with("manager move"); });
    EXPECT_EQ(moves, 4);
}

// Without a window manager the window is put where its client belongs.
TEST(FramePlacement, WithoutAManagerTheWindowIsPutThereItself)
{
    Requests requests;
    FramePlacement placement(requests);
    placement.Place(kFrameless, 0, Change::None, Bare(0, 0, 200, 70, false));
    EXPECT_EQ(requests.log, (std::vector<std::string>{"size 200x70", "move 300,200"}));
    placement.Observe(Bare(300, 200, 200, 70, false));
    EXPECT_EQ(placement.state(), FramePlacement::State::Settled);
}

// A drag while settled moves the place a later change keeps.
TEST(FramePlacement, AResizeKeepsWhereTheUserPutTheWindow)
{
    Requests requests;
    FramePlacement placement(requests);
    const WindowReading start = Bare(300, 200, 200, 70);
    placement.Place(kFrameless, kClockHeight, Change::None, start);
    placement.Observe(start);
    const WindowReading dragged = Bare(500, 400, 200, 70);
    placement.Observe(dragged);
    placement.Resize({200, 325}, dragged);
    EXPECT_EQ(placement.Outer(Bare(500, 400, 200, 325)), (WindowRect{500, 400, 200, 325}));
}

} // namespace
