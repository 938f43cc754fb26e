// A move is saved once it has come to rest: the views report the moves and
// run the timer they are told to; here the fake view's timer runs on the
// test's time.
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/form1_logic_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

const std::string kPlaced = "[Settings]\nTop=100\nLeft=200\nTitleBar=0\n" + kZones;

enum class Event { Show, Move, Wait, LoopBegins, LoopEnds };

struct Step {
    Event event;
    int across = 0; // Move: pixels right; Wait: milliseconds
    int down = 0;
};

constexpr Step Show()
{
    return {Event::Show};
}
constexpr Step Move(int across, int down)
{
    return {Event::Move, across, down};
}
constexpr Step Wait(int ms)
{
    return {Event::Wait, ms};
}
constexpr Step LoopBegins()
{
    return {Event::LoopBegins};
}
constexpr Step LoopEnds()
{
    return {Event::LoopEnds};
}

struct SettleCase {
    std::string name;
    std::vector<Step> steps;
    int writes;          // how often the file changed
    std::string placeAt; // "Top=..\nLeft=..": the place in the file at the end
    friend void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }
};

// The window opened where the file says, at (200, 100), frameless.
class Settling {
public:
    Settling()
    {
        fx_.WriteIni(kPlaced);
        fx_.Open();
        last_ = fx_.ReadIni();
    }

    // Runs the step; true when the file changed.
    bool Run(const Step& s)
    {
        switch (s.event) {
        case Event::Show: fx_.form().moves().Shown(); break;
        case Event::Move:
            fx_.view.client.left += s.across;
            fx_.view.client.top += s.down;
            fx_.form().moves().Moved();
            break;
        case Event::Wait: Pass(s.across); break;
        case Event::LoopBegins: fx_.form().moves().MoveLoopBegan(); break;
        case Event::LoopEnds: fx_.form().moves().MoveLoopEnded(); break;
        }
        const std::string now = fx_.ReadIni();
        const bool changed = now != last_;
        last_ = now;
        return changed;
    }

    std::string Place() const
    {
        const std::size_t top = last_.find("Top=");
        return last_.substr(top, last_.find("\nTitleBar") - top);
    }
    const FakeForm1View& view() const { return fx_.view; }

private:
    // The timer fires once its delay has passed; each start begins it anew.
    // It is left running, as Windows' timers are, until it is stopped.
    void Pass(int ms)
    {
        if (!fx_.view.moveTimer)
            return;
        if (*fx_.view.moveTimer > ms) {
            *fx_.view.moveTimer -= ms;
            return;
        }
        fx_.form().moves().TimerFired();
        EXPECT_FALSE(fx_.view.moveTimer) << "the timer would fire again";
    }

    Form1Fixture fx_;
    std::string last_;
};

class MoveAtRest : public ::testing::TestWithParam<SettleCase> {};

TEST_P(MoveAtRest, IsSavedOnce)
{
    const SettleCase& c = GetParam();
    Settling s;
    int writes = 0;
    for (const Step& step : c.steps)
        writes += s.Run(step) ? 1 : 0;
    EXPECT_EQ(writes, c.writes);
    EXPECT_EQ(s.Place(), c.placeAt);
}

constexpr int kRest = MoveSettle::kSettleMs;

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveAtRest,
    ::testing::ValuesIn(std::vector<SettleCase>{
        {"across only", {Show(), Wait(kRest), Move(30, 0), Wait(kRest)}, 1, "Top=100\nLeft=230"},
        {"down only", {Show(), Wait(kRest), Move(0, -30), Wait(kRest)}, 1, "Top=70\nLeft=200"},
        {"across and down", {Show(), Wait(kRest), Move(-5, 40), Wait(kRest)}, 1, "Top=140\nLeft=195"},
        {"several moves within the settle time give one write",
         {Show(), Move(10, 0), Wait(kRest - 1), Move(10, 0), Wait(kRest - 1), Move(0, 10), Wait(kRest - 1), Wait(1)},
         1,
         "Top=110\nLeft=220"},
        {"not at rest yet", {Show(), Wait(kRest), Move(10, 0), Wait(kRest - 1)}, 0, "Top=100\nLeft=200"},
        {"back where the file says", {Show(), Move(10, 0), Move(-10, 0), Wait(kRest)}, 0, "Top=100\nLeft=200"},
        {"a drag in the system's move loop, saved when it ends",
         {Show(), Wait(kRest), LoopBegins(), Move(10, 0), Wait(kRest), Move(0, 10), Wait(kRest), LoopEnds()},
         1,
         "Top=110\nLeft=210"},
        {"moves before the window is shown are the program's; its rest after the show counts",
         {Move(10, 0), Wait(kRest), Show(), Wait(kRest - 1), Wait(1)},
         1,
         "Top=100\nLeft=210"},
    }),
    RowName{});

// The system's move loop stops the timer it ends: a drag that began while
// a move was settling is saved once, at its end.
TEST(MoveAtRest, MoveLoopEndStopsTheTimer)
{
    Settling s;
    s.Run(Show());
    s.Run(Move(10, 0));
    s.Run(LoopBegins());
    ASSERT_TRUE(s.view().moveTimer);
    EXPECT_TRUE(s.Run(LoopEnds()));
    EXPECT_FALSE(s.view().moveTimer) << "the timer still runs after the rest";
}

} // namespace
