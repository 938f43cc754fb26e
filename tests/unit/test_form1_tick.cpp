// The one-second tick: what it tells the face, and when it recomputes.
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

#include "window/second_aim.h"
#include "window/tick_schedule.h"

#include "tests/support/form1_logic_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

struct TickCase {
    const char* name;
    std::string zone;              // entry 0 of the table
    UtcTime start;                 // the time at start-up
    UtcTime tick;                  // the time of the tick
    std::string face;              // the face after it
    std::vector<std::string> told; // what the view was told by the tick
};
void PrintTo(const TickCase& c, std::ostream* os)
{
    *os << c.name;
}

class Tick : public ::testing::TestWithParam<TickCase> {};

TEST_P(Tick, TellsTheFaceOnlyWhatChanged)
{
    const TickCase& c = GetParam();
    Form1Fixture fx;
    fx.WriteIni("[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=1\n0=" + c.zone + "\n");
    fx.now = c.start;
    fx.Open();
    fx.view.ClearLog();
    fx.TickAt(c.tick);
    EXPECT_EQ(fx.view.Face(), c.face);
    EXPECT_EQ(fx.view.log, c.told);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tick,
    ::testing::Values(
        TickCase{
            "only_the_second_changes", "+00 00 UTC", At(12, 34, 55), At(12, 34, 56), "12:34:56", {"text lblSec 56"}},
        TickCase{"same_second_tells_nothing", "+00 00 UTC", At(12, 34, 56, 10), At(12, 34, 56, 990), "12:34:56", {}},
        TickCase{"new_minute_keeps_an_unchanged_hour",
                 "+00 00 UTC",
                 At(12, 34, 59),
                 At(12, 35, 0),
                 "12:35:00",
                 {"text lblSec 00", "text lblMin 35:"}},
        TickCase{"whole_hours_wait_for_the_minute",
                 "-12 00 West",
                 At(11, 5, 9),
                 At(12, 5, 10),
                 "23:05:10",
                 {"text lblSec 10"}},
        TickCase{"whole_hours_follow_a_new_minute",
                 "-12 00 West",
                 At(11, 5, 9),
                 At(12, 6, 0),
                 "00:06:00",
                 {"text lblSec 00", "text lblMin 06:", "text lblHour 00:"}},
        TickCase{"fractional_zones_recompute_every_tick",
                 "+05 50 India",
                 At(22, 45, 9),
                 At(23, 45, 10),
                 "05:15:10",
                 {"text lblSec 10", "text lblHour 05:"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A start-up that fails part-way shows the error and leaves the design
// texts until the first tick that finds the minute wrong: minute 20
// matches the design's "20:".
TEST(WindowTick, DesignTextsGiveWayOnFirstTick)
{
    Form1Fixture fx;
    fx.view.failOn = "place";
    fx.Open();
    EXPECT_EQ(fx.view.errors, std::vector<std::string>{"failed: place."}) << "a full stop after a letter";
    fx.view.failOn.clear();
    EXPECT_EQ(fx.state().Text(Control::lblHour), "20:");
    fx.TickAt(At(7, 20, 1));
    EXPECT_EQ(fx.state().Text(Control::lblHour) + fx.state().Text(Control::lblMin), "20:20:");
    fx.TickAt(At(7, 21, 2));
    EXPECT_EQ(fx.view.Face(), "07:21:02");
}

TEST(WindowTick, ChosenZoneRedrawsOnTheNextTick)
{
    Form1Fixture fx;
    fx.WriteIni("[Timezone]\nArea=3\n" + kZones); // +02 00, no name
    fx.now = At(10, 0, 0);
    fx.Open();
    fx.form().ListBox1Click(0); // India, +5:30
    EXPECT_TRUE(fx.state().redrawClock);
    EXPECT_EQ(fx.view.Face(), "12:00:00") << "hour and minute wait for the tick";
    fx.TickAt(At(10, 0, 1));
    EXPECT_FALSE(fx.state().redrawClock);
    EXPECT_EQ(fx.view.Face(), "15:30:01");
}

struct Delay {
    int ms;
    int delay;
};

class TickSchedule : public ::testing::TestWithParam<Delay> {};

TEST_P(TickSchedule, LandsJustAfterTheNextSecond)
{
    EXPECT_EQ(MillisecondsToNextTick(At(1, 2, 3, GetParam().ms)), GetParam().delay);
}

INSTANTIATE_TEST_SUITE_P(Delays, TickSchedule, ::testing::Values(Delay{0, 1000}, Delay{300, 700}, Delay{999, 1}));

// A shot that comes before its second waits for it; a late one, or one
// after the system time was changed, ticks at once.
struct Shot {
    const char* name;
    UtcTime armed, fired;
    bool early;
};

class EarlyShot : public ::testing::TestWithParam<Shot> {};

TEST_P(EarlyShot, WaitsOnlyForItsOwnSecond)
{
    EXPECT_EQ(ShotIsEarly(TickSecond(GetParam().armed), GetParam().fired), GetParam().early);
}

INSTANTIATE_TEST_SUITE_P(Shots, EarlyShot,
                         ::testing::Values(Shot{"on_time", At(1, 2, 3, 437), At(1, 2, 4, 1), false},
                                           Shot{"a_little_early", At(1, 2, 3, 437), At(1, 2, 3, 999), true},
                                           Shot{"early_across_midnight", At(23, 59, 59, 500), At(23, 59, 59, 998),
                                                true},
                                           Shot{"on_time_across_midnight", At(23, 59, 59, 500), At(0, 0, 0, 1), false},
                                           Shot{"late_by_most_of_a_second", At(1, 2, 3, 437), At(1, 2, 4, 990), false},
                                           Shot{"clock_set_back_an_hour", At(1, 2, 3, 437), At(0, 2, 3, 999), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The milliseconds of the day as a time.
UtcTime AtMs(long ms)
{
    const long day = ms % (kSecondsPerDay * 1000L);
    return At(static_cast<int>(day / 3600000), static_cast<int>(day / 60000 % 60), static_cast<int>(day / 1000 % 60),
              static_cast<int>(day % 1000));
}

// The clock on a timer aimed by SecondAim: each shot lands when the clock
// reads the time the test gives, and the aim it asks for is kept.
struct AimedClock {
    Form1Fixture fx;
    int armed = -1; // the delay of the shot aimed last
    int ticks = 0;
    SecondAim aim{[this](int ms) { armed = ms; }, [this] { ++ticks, fx.form().Timer1Timer(); }};

    explicit AimedClock(const UtcTime& start)
    {
        fx.WriteIni("[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=1\n0=+05 50 India\n");
        fx.now = start;
        fx.Open();
        aim.Start(fx.now);
    }
    // A shot at `t`: the seconds it told the face.
    std::vector<std::string> ShotAt(const UtcTime& t)
    {
        fx.now = t;
        fx.view.ClearLog();
        aim.Shot(t);
        std::vector<std::string> seconds;
        for (const std::string& told : fx.view.log)
            if (told.starts_with("text lblSec "))
                seconds.push_back(told.substr(12));
        return seconds;
    }
};

// One reading decides and aims: a shot a millisecond before its second
// waits that millisecond, so that second still shows.
TEST(WindowTick, ShotOneMillisecondEarlyWaitsForItsSecond)
{
    AimedClock c(At(12, 0, 0, 250));
    EXPECT_EQ(c.armed, 750);
    EXPECT_EQ(c.ShotAt(At(12, 0, 0, 999)), std::vector<std::string>{});
    EXPECT_EQ(c.armed, 1) << "aimed from the reading that found it early";
    EXPECT_EQ(c.ShotAt(At(12, 0, 1, 0)), std::vector<std::string>{"01"});
    EXPECT_EQ(c.armed, 1000);
}

// The next shot is aimed before the tick, so a tick that fails leaves the
// timer running.
TEST(WindowTick, FailedTickLeavesTheTimerAimed)
{
    int armed = -1;
    SecondAim aim([&](int ms) { armed = ms; }, [] { throw std::runtime_error("tick"); });
    aim.Start(At(1, 2, 3, 400));
    armed = -1;
    EXPECT_THROW(aim.Shot(At(1, 2, 4, 10)), std::runtime_error);
    EXPECT_EQ(armed, 990);
}

// Shots early (the system clock slewed against the timer's), a
// millisecond early, exact, and late by up to most of a second, across
// midnight: every second is shown exactly once, in order.
TEST(WindowTick, AimedShotsShowEverySecondOnceInOrder)
{
    const long startMs = (23 * 3600 + 59 * 60 + 30) * 1000L + 437;
    AimedClock c(AtMs(startMs));
    const int landings[] = {0, -1, 15, -40, 0, 800, -1, 1, -250, 999, 3};
    long ms = startMs;
    std::vector<std::string> shown;
    int second = SecondOfDay(c.fx.now);
    std::vector<std::string> expected;
    for (int shot = 0; shot < 600; ++shot) {
        ms += std::max(1, c.armed + landings[shot % std::size(landings)]);
        for (const std::string& s : c.ShotAt(AtMs(ms)))
            shown.push_back(s);
        while (second != SecondOfDay(c.fx.now)) {
            second = (second + 1) % kSecondsPerDay;
            expected.push_back(PadTwo(std::to_string(second % 60)));
        }
    }
    ASSERT_GT(expected.size(), 300u);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(c.ticks, static_cast<int>(expected.size())) << "a tick for every second, none for the same one";
    const UtcTime end = AtMs(ms);
    const int local = (end.wHour * 60 + end.wMinute + 5 * 60 + 30) % (24 * 60);
    EXPECT_EQ(c.fx.view.Face(), PadTwo(std::to_string(local / 60)) + ":" + PadTwo(std::to_string(local % 60)) + ":" +
                                    PadTwo(std::to_string(end.wSecond)));
}

} // namespace
