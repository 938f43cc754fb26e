// The face a user chooses: its size, 12 or 24 hours, seconds, the date,
// through the fake view; and the file that keeps them.
#include <gtest/gtest.h>

#if __has_include(<sys/inotify.h>)
#include "tests/support/write_counter.h"
#define ZORVANE_COUNTS_WRITES 1
#endif

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "core/unix_time.h"

#include "window/second_aim.h"

#include "tests/support/case_name.h"
#include "tests/support/fake_zone_rules.h"
#include "tests/support/form1_logic_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

const std::string kUtcZone = "[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=1\n0=+00 00 UTC\n";

// --- Size ----------------------------------------------------------------

struct SizeCase {
    const char* name;
    double dpi;
    MenuItem item;
    ClientSize client; // the clock only
    int digitPixels;
    int bevelWidth; // of the plain look, 1 at the design's size
};
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class EachSize : public ::testing::TestWithParam<SizeCase> {};

// The whole design scales and the window keeps its outer top-left corner,
// title bar and all.
TEST_P(EachSize, ScalesTheDesignFromTheCorner)
{
    const SizeCase& c = GetParam();
    Form1Fixture fx;
    fx.view.dpi = c.dpi;
    fx.WriteIni("[Settings]\nTop=300\nLeft=400\n");
    TForm1& f = fx.Open();
    f.Run(MenuItem::Size400); // from another size, so that every row is a change
    f.Run(c.item);
    EXPECT_EQ(fx.view.Client(), c.client);
    EXPECT_EQ(fx.view.Outer().left, 400);
    EXPECT_EQ(fx.view.Outer().top, 300);
    EXPECT_EQ(fx.view.layout.digitPixels, c.digitPixels);
    EXPECT_EQ(fx.view.bevels.width, c.bevelWidth);
    for (std::size_t i = 0; i < kSizeItems.size(); ++i)
        EXPECT_EQ(fx.view.checked[kSizeItems[i]], kSizeItems[i] == c.item) << i;
}

INSTANTIATE_TEST_SUITE_P(Sizes, EachSize,
                         ::testing::Values(SizeCase{"100", 96.0, MenuItem::Size100, {200, 70}, 27, 1},
                                           SizeCase{"125", 96.0, MenuItem::Size125, {250, 88}, 34, 1},
                                           SizeCase{"150", 96.0, MenuItem::Size150, {300, 105}, 41, 2},
                                           SizeCase{"200", 96.0, MenuItem::Size200, {400, 140}, 54, 2},
                                           SizeCase{"300", 96.0, MenuItem::Size300, {600, 210}, 81, 3},
                                           SizeCase{"200 at 120 dpi", 120.0, MenuItem::Size200, {500, 160}, 54, 2},
                                           SizeCase{"100 at 144 dpi", 144.0, MenuItem::Size100, {250, 80}, 27, 1}),
                         RowName());

TEST(FaceSize, LargestSizeFillsTheDesignEightfold)
{
    Form1Fixture fx;
    TForm1& f = fx.Open();
    f.Run(MenuItem::Size400);
    EXPECT_EQ(fx.view.Client(), (ClientSize{800, 280}));
    EXPECT_EQ(fx.view.layout.digitPixels, 108);
    EXPECT_EQ(fx.view.layout.list, (DesignRect{32, 320, 740, 852}));
    EXPECT_EQ(fx.view.layout.listRowHeight, 52);
    EXPECT_EQ(fx.view.bevels.width, 4);
    f.TimeZone1Click();
    EXPECT_EQ(fx.view.Client(), (ClientSize{800, 1300}));
}

// A size that would not fit the work area is greyed, and the keys step
// past it; a size between the offered ones steps to its neighbours.
TEST(FaceSize, StepsThroughTheSizesThatFit)
{
    Form1Fixture fx;
    fx.view.workArea = {0, 0, 700, 500};
    fx.WriteIni("[Settings]\nTitleBar=0\n[Face]\nSize=110\n");
    TForm1& f = fx.Open();
    EXPECT_EQ(fx.view.Client(), (ClientSize{220, 77}));
    EXPECT_FALSE(fx.view.enabled[MenuItem::Size400]);
    EXPECT_TRUE(fx.view.enabled[MenuItem::Size300]);
    for (const MenuItem item : kSizeItems)
        EXPECT_FALSE(fx.view.checked[item]) << "110 is no offered size";

    f.StepSize(false);
    EXPECT_EQ(fx.state().face.size, 100);
    f.StepSize(false);
    EXPECT_EQ(fx.state().face.size, 100) << "nothing below the smallest";
    for (const int expected : {125, 150, 200, 300, 300}) {
        f.StepSize(true);
        EXPECT_EQ(fx.state().face.size, expected);
    }

    f.Run(MenuItem::Size400); // greyed, yet reported chosen: the checks go back
    EXPECT_EQ(fx.state().face.size, 300);
    EXPECT_TRUE(fx.view.checked[MenuItem::Size300]);
    EXPECT_FALSE(fx.view.checked[MenuItem::Size400]);
}

// A title bar takes room from the screen: it can grey a size that fits
// without one.
TEST(FaceSize, TitleBarCountsAgainstTheWorkArea)
{
    Form1Fixture fx;
    fx.view.workArea = {0, 0, 1280, 290};
    fx.WriteIni("[Settings]\nTitleBar=0\n");
    TForm1& f = fx.Open();
    EXPECT_TRUE(fx.view.enabled[MenuItem::Size400]); // 280 high
    f.lblHourDblClick();
    EXPECT_FALSE(fx.view.enabled[MenuItem::Size400]); // 280 + 25
}

// On a monitor of another scale the window takes that screen's allowance
// and keeps the face's size.
TEST(FaceSize, AnotherMonitorsScaleKeepsTheSize)
{
    Form1Fixture fx;
    fx.WriteIni("[Settings]\nTitleBar=0\n[Face]\nSize=200\n");
    TForm1& f = fx.Open();
    EXPECT_EQ(fx.view.Client(), (ClientSize{400, 140}));
    fx.view.dpi = 144.0;
    fx.view.ClearLog();
    f.DotsPerInchChanged();
    EXPECT_EQ(fx.view.Client(), (ClientSize{500, 160}));
    EXPECT_EQ(fx.view.log.front(), "layout 200") << "the view lays the design out again";
    fx.view.dpi = 96.0;
    f.DotsPerInchChanged();
    EXPECT_EQ(fx.view.Client(), (ClientSize{400, 140}));
    EXPECT_EQ(fx.state().face.size, 200);
}

// --- Hours and seconds -----------------------------------------------------

struct HoursCase {
    const char* name;
    UtcTime at;
    std::string face; // with seconds
    std::string row;  // a short row of another place
};
void PrintTo(const HoursCase& c, std::ostream* os)
{
    *os << c.name;
}

class TwelveHours : public ::testing::TestWithParam<HoursCase> {};

TEST_P(TwelveHours, NameTheHalfOfTheDay)
{
    const HoursCase& c = GetParam();
    Form1Fixture fx;
    fx.WriteIni(kUtcZone + "[Face]\nHours=12\n");
    fx.now = At(6, 30, 0);
    fx.Open();
    fx.TickAt(c.at);
    EXPECT_EQ(fx.view.Face(), c.face);
    EXPECT_EQ(ShortClockText({c.at.wHour, c.at.wMinute}, true), c.row);
}

INSTANTIATE_TEST_SUITE_P(Hours, TwelveHours,
                         ::testing::Values(HoursCase{"midnight", At(0, 0, 0), "12:00:00 AM", "12:00 AM"},
                                           HoursCase{"00:59", At(0, 59, 9), "12:59:09 AM", "12:59 AM"},
                                           HoursCase{"noon", At(12, 0, 0), "12:00:00 PM", "12:00 PM"},
                                           HoursCase{"12:59", At(12, 59, 59), "12:59:59 PM", "12:59 PM"},
                                           HoursCase{"13:00", At(13, 0, 1), "1:00:01 PM", "1:00 PM"},
                                           HoursCase{"23:59", At(23, 59, 30), "11:59:30 PM", "11:59 PM"},
                                           HoursCase{"04:05", At(4, 5, 9), "4:05:09 AM", "4:05 AM"}),
                         RowName());

// At noon the half of the day turns in the same tick as the hour.
TEST(FaceHours, NoonTurnsTheHalfWithTheHour)
{
    Form1Fixture fx;
    fx.WriteIni(kUtcZone + "[Face]\nHours=12\n");
    fx.now = At(11, 59, 58);
    fx.Open();
    fx.TickAt(At(11, 59, 59));
    EXPECT_EQ(fx.view.Face(), "11:59:59 AM");
    fx.view.ClearLog();
    fx.TickAt(At(12, 0, 0));
    EXPECT_EQ(fx.view.Face(), "12:00:00 PM");
    EXPECT_EQ(fx.view.log, (std::vector<std::string>{"text lblSec 00 AM",
                                                     "text lblMin 00:", "text lblHour 12:", "text lblSec 00 PM"}));
}

TEST(FaceHours, TwelveHoursShowsAtOnceAndBack)
{
    Form1Fixture fx;
    fx.WriteIni(kUtcZone);
    fx.now = At(19, 5, 9);
    TForm1& f = fx.Open();
    f.Run(MenuItem::TwelveHour1);
    EXPECT_EQ(fx.view.Face(), "7:05:09 PM");
    EXPECT_TRUE(fx.view.checked[MenuItem::TwelveHour1]);
    EXPECT_TRUE(fx.view.layout.hourKeepsRightEdge);
    EXPECT_EQ(fx.view.layout.hour.left + fx.view.layout.hour.width, fx.view.layout.minute.left);
    f.Run(MenuItem::TwelveHour1);
    EXPECT_EQ(fx.view.Face(), "19:05:09");
    EXPECT_EQ(fx.view.layout, FaceLayout{}) << "back to the design";
}

// The middle of the design's hh:mm:ss, which every format keeps.
int Middle(const FaceLayout& l)
{
    const DesignRect& last = l.secondShown ? l.second : l.minute;
    return (l.hour.left + last.left + last.width) / 2;
}

// Without seconds the clock shows hh:mm in the middle and wakes at each
// UTC minute; with them again, every second.
TEST(FaceSeconds, OffCentresTheMinutesAndWakesEachMinute)
{
    Form1Fixture fx;
    fx.WriteIni(kUtcZone);
    TForm1& f = fx.Open();
    fx.view.ClearLog();
    f.Run(MenuItem::Seconds1);
    EXPECT_EQ(fx.view.wakePeriod, 60);
    EXPECT_FALSE(fx.view.layout.secondShown);
    EXPECT_EQ(Middle(fx.view.layout), Middle(FaceLayout{}));
    EXPECT_EQ(fx.view.Text(Control::lblHour) + fx.view.Text(Control::lblMin), "12:34");
    EXPECT_FALSE(fx.view.checked[MenuItem::Seconds1]);

    fx.view.ClearLog();
    fx.TickAt(At(12, 35, 0));
    EXPECT_EQ(fx.view.log, std::vector<std::string>{"text lblMin 35"}) << "no second label, hour unchanged";
    fx.TickAt(At(12, 35, 0, 400)); // a wake-up of no new minute tells nothing
    EXPECT_EQ(fx.view.log.size(), 1u);

    f.Run(MenuItem::Seconds1);
    EXPECT_EQ(fx.view.wakePeriod, 1);
    EXPECT_EQ(fx.view.Face(), "12:35:00");
}

TEST(FaceSeconds, TwelveHoursWithoutSecondsKeepsTheHalfOfTheDay)
{
    Form1Fixture fx;
    fx.WriteIni(kUtcZone + "[Face]\nHours=12\nSeconds=0\n");
    fx.now = At(23, 59, 0);
    fx.Open();
    EXPECT_EQ(fx.view.Face(), "11:59 PM");
    EXPECT_TRUE(fx.view.layout.secondShown) << "the second label holds the half of the day";
    EXPECT_EQ(Middle(fx.view.layout), Middle(FaceLayout{}));
    fx.TickAt(At(0, 0, 0));
    EXPECT_EQ(fx.view.Face(), "12:00 AM");
}

// The timer without seconds aims at the next UTC minute, and a shot that
// lands early waits for it.
TEST(FaceSeconds, MinuteTimerAimsAtTheMinute)
{
    std::vector<int> armed;
    int ticks = 0;
    SecondAim aim([&](int ms) { armed.push_back(ms); }, [&] { ++ticks; });
    aim.SetPeriod(60);
    aim.Start(At(12, 34, 56, 250));
    EXPECT_EQ(armed.back(), 3750);
    aim.Shot(At(12, 34, 59, 999)); // a millisecond early
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(armed.back(), 1);
    aim.Shot(At(12, 35, 0, 2));
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(armed.back(), 59998);
}

// The digit labels are told ahead every text a day shows them, each once:
// through a whole day at a half-hour zone, in each format, and after the
// format is changed from the menu.
void ExpectEveryShownTextTold(Form1Fixture& fx, const std::string& format)
{
    for (Control c : {Control::lblHour, Control::lblMin}) {
        const std::vector<std::string>& told = fx.view.expectedTexts[c];
        std::vector<std::string> once = told;
        std::sort(once.begin(), once.end());
        EXPECT_EQ(std::unique(once.begin(), once.end()), once.end()) << format << ": a text told twice";
    }
    constexpr int kMinutesPerDay = 24 * 60;
    for (int m = 0; m < kMinutesPerDay; ++m) {
        fx.TickAt(At(m / 60, m % 60, 0));
        for (Control c : {Control::lblHour, Control::lblMin}) {
            const std::vector<std::string>& told = fx.view.expectedTexts[c];
            const std::string& shown = fx.view.Text(c);
            ASSERT_NE(std::find(told.begin(), told.end(), shown), told.end())
                << format << ": \"" << shown << "\" at UTC minute " << m << " was not told ahead";
        }
    }
}

TEST(FaceTexts, EveryShownDigitTextIsToldAhead)
{
    const std::string halfHourZone = "[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=1\n0=+05 50 India\n";
    for (const char* face : {"", "Hours=12\n", "Seconds=0\n", "Hours=12\nSeconds=0\n"}) {
        Form1Fixture fx;
        fx.WriteIni(halfHourZone + "[Face]\n" + face);
        fx.Open();
        ExpectEveryShownTextTold(fx, face);
    }
    Form1Fixture fx;
    fx.WriteIni(halfHourZone);
    TForm1& f = fx.Open();
    EXPECT_EQ(fx.view.expectedTexts[Control::lblHour].size(), 24u);
    f.Run(MenuItem::TwelveHour1);
    EXPECT_EQ(fx.view.expectedTexts[Control::lblHour].size(), 12u);
    f.Run(MenuItem::Seconds1);
    ExpectEveryShownTextTold(fx, "12 hours, then seconds off, from the menu");
}

// --- Date ------------------------------------------------------------------

// The date beside the name changes at the zone's own midnight: India's
// comes at 18:30 UTC.
TEST(FaceDate, ChangesAtTheZonesMidnight)
{
    Form1Fixture fx;
    fx.WriteIni(kZones + "[Timezone]\nArea=0\n[Face]\nDate=1\n");
    fx.now = UtcOn(2026, 12, 17, 18, 29, 58);
    fx.Open();
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "India, Thu 17 Dec");
    fx.TickAt(UtcOn(2026, 12, 17, 18, 29, 59));
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "India, Thu 17 Dec");
    fx.TickAt(UtcOn(2026, 12, 17, 18, 30, 0));
    EXPECT_EQ(fx.view.Face(), "00:00:00");
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "India, Fri 18 Dec");
    EXPECT_EQ(fx.view.spoken[Control::lblQTH], "India, Friday 18 December");
    fx.form().TimeZone1Click();
    EXPECT_EQ(fx.view.Text(Control::SelPfx), "India") << "the list's caption is the name alone";
}

// A zone that follows a rule changes its date when the rule moves its
// clocks past midnight.
TEST(FaceDate, FollowsTheRulesChange)
{
    Form1Fixture fx;
    auto rules = std::make_shared<FakeZoneRules>();
    const UnixSeconds change = UnixSecondsOf(UtcOn(2026, 3, 28, 23, 30));
    rules->zones["Test/Leap"] = {{0, 0}, {change, 60}};
    fx.zoneRules = rules;
    fx.WriteIni("[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=1\n0=+00 00 Leap\n[TimeZoneRules]\n0=Test/Leap\n"
                "[Face]\nDate=1\n");
    fx.now = UtcOn(2026, 3, 28, 23, 29, 59);
    fx.Open();
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "Leap, Sat 28 Mar");
    fx.TickAt(UtcOn(2026, 3, 28, 23, 30, 0));
    EXPECT_EQ(fx.view.Face(), "00:30:00");
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "Leap, Sun 29 Mar");
}

// The platform's words and order are used where it gives them, and the
// date goes again when it is switched off.
TEST(FaceDate, PlatformWordsAndOff)
{
    Form1Fixture fx;
    fx.WriteIni(kZones + "[Timezone]\nArea=0\n");
    fx.now = UtcOn(2026, 12, 17, 20, 0, 0);
    TForm1& f = fx.Open(); // the fixture gives no formatter: English
    f.Run(MenuItem::Date1);
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "India, Fri 18 Dec");
    f.Run(MenuItem::Date1);
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "India");
    EXPECT_EQ(fx.view.spoken[Control::lblQTH], "") << "read as shown again";

    FakeForm1View other;
    TForm1 german(other, Form1Environment{{fx.IniPath(), fx.IniPath()},
                                          [&] { return fx.now; },
                                          nullptr,
                                          {},
                                          {},
                                          [](const CalendarDate& d, DateLength l) {
                                              return std::string(l == DateLength::Short ? "Fr. " : "Freitag, ") +
                                                     std::to_string(d.day) + ".12.";
                                          }});
    german.FormCreate();
    german.Date1Click();
    EXPECT_EQ(other.Text(Control::lblQTH), "India, Fr. 18.12.");
    EXPECT_EQ(other.spoken[Control::lblQTH], "India, Freitag, 18.12.");
}

// --- The file ------------------------------------------------------------

struct FaceChoiceCase {
    const char* name;
    MenuItem item;
    std::string face; // the section written
};
void PrintTo(const FaceChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class EachFaceChoice : public ::testing::TestWithParam<FaceChoiceCase> {};

// A file without the face's section keeps none through start-up and other
// choices; a face choice writes it, with the eight values, in one write.
TEST_P(EachFaceChoice, WritesTheFileOnce)
{
    Form1Fixture fx;
    const std::string before = "; hand-written\n" + kZones;
    fx.WriteIni(before);
    TForm1& f = fx.Open();
    f.Run(MenuItem::Raised1);
    ASSERT_EQ(fx.ReadIni().find("[Face]"), std::string::npos);
#ifdef ZORVANE_COUNTS_WRITES // where the kernel tells of a folder's files
    WriteCounter writes(fx.dir().File(""), "zorvane.INI");
#endif
    f.Run(GetParam().item);
#ifdef ZORVANE_COUNTS_WRITES
    EXPECT_EQ(writes.Count(), 1);
#endif
    EXPECT_EQ(fx.ReadIni(), before +
                                "[Settings]\nTop=20\nLeft=20\nOnTop=0\nTitleBar=1\nAppearance=3\n"
                                "[Timezone]\nArea=0\n[Colors]\nBackground=16776960\nText=0\n" +
                                GetParam().face);
    f.Closing();
#ifdef ZORVANE_COUNTS_WRITES
    EXPECT_EQ(writes.Count(), 1) << "the close finds nothing to change";
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Choices, EachFaceChoice,
    ::testing::Values(FaceChoiceCase{"size", MenuItem::Size150, "[Face]\nSize=150\nHours=24\nSeconds=1\nDate=0\n"},
                      FaceChoiceCase{"hours", MenuItem::TwelveHour1, "[Face]\nSize=100\nHours=12\nSeconds=1\nDate=0\n"},
                      FaceChoiceCase{"seconds", MenuItem::Seconds1, "[Face]\nSize=100\nHours=24\nSeconds=0\nDate=0\n"},
                      FaceChoiceCase{"date", MenuItem::Date1, "[Face]\nSize=100\nHours=24\nSeconds=1\nDate=1\n"}),
    RowName());

// A file that has the section gets it back as the program reads it, its
// other bytes kept; values between the offered sizes are kept as they are.
TEST(FaceFile, StartsFromTheSectionAndKeepsTheRest)
{
    Form1Fixture fx;
    fx.WriteIni(kZones + "[Settings]\nTitleBar=0\n[Face]\n; my face\nSize=175\nHours=12\nSeconds=yes\nDate=2\n");
    TForm1& f = fx.Open();
    EXPECT_EQ(fx.state().face, (FaceSettings{175, 12, true, true}));
    EXPECT_EQ(fx.view.Client(), (ClientSize{350, 123}));
    EXPECT_EQ(fx.view.wakePeriod, 1);
    f.Closing();
    EXPECT_NE(fx.ReadIni().find("[Face]\n; my face\nSize=175\nHours=12\nSeconds=1\nDate=1\n"), std::string::npos)
        << fx.ReadIni();
}

} // namespace
