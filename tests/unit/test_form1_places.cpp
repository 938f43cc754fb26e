// More places beneath the clock: each row's time and day mark, when rows are
// recomputed, adding, removing and swapping places, the window's height, and
// the section the file keeps them in.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "core/unix_time.h"

#include "tests/support/case_name.h"
#include "tests/support/fake_zone_rules.h"
#include "tests/support/form1_logic_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

UtcTime Utc(int month, int day, int hour, int minute, int second = 0)
{
    UtcTime t = At(hour, minute, second);
    t.wYear = 2026;
    t.wMonth = static_cast<std::uint16_t>(month);
    t.wDay = static_cast<std::uint16_t>(day);
    return t;
}

// Berlin follows its rule (changes at 01:00 UTC on 29 March and 25 October
// 2026); the others keep their fixed offsets.
const std::string kTable = "[TimeZoneTable]\nTotal=8\n"
                           "0=+01 00 Berlin\n1=+09 00 Tokyo\n2=-12 00 Baker\n3=+14 00 Kiritimati\n"
                           "4=+05 50 India\n5=+05 75 Nepal\n6=-03 50 Newfoundland\n7=+00 00 Reykjavik\n"
                           "[TimeZoneRules]\n0=Europe/Berlin\n";
enum Entry { Berlin, Tokyo, Baker, Kiritimati, India, Nepal, Newfoundland, Reykjavik };

// Every value of the window's own in the file, so that only the section
// written for the places changes it.
std::string Ini(int area, const std::string& places = "")
{
    return "[Settings]\nTop=20\nLeft=20\nOnTop=0\nTitleBar=0\nAppearance=0\n[Timezone]\nArea=" + std::to_string(area) +
           "\n[Colors]\nBackground=16776960\nText=0\n" + kTable + places;
}

std::string Places(const std::vector<int>& entries)
{
    std::string section = "[MorePlaces]\nTotal=" + std::to_string(entries.size()) + "\n";
    for (std::size_t i = 0; i < entries.size(); ++i)
        section += std::to_string(i) + "=" + std::to_string(entries[i]) + "\n";
    return section;
}

class PlacesWindow : public ::testing::Test {
protected:
    Form1Fixture fx;

    TForm1& OpenAt(const UtcTime& t, const std::string& ini)
    {
        auto rules = std::make_shared<FakeZoneRules>();
        rules->zones["Europe/Berlin"] = {{UnixSecondsOf(Utc(1, 1, 0, 0)) - 1, 60},
                                         {UnixSecondsOf(Utc(3, 29, 1, 0)), 120},
                                         {UnixSecondsOf(Utc(10, 25, 1, 0)), 60}};
        this->rules = rules;
        fx.zoneRules = rules;
        fx.WriteIni(ini);
        fx.now = t;
        return fx.Open();
    }
    std::shared_ptr<FakeZoneRules> rules;
};

struct RowCase {
    const char* name;
    int bigClock;
    int place;
    UtcTime utc;
    std::string row; // as it reads: name, time, day mark
};
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlaceRowText : public PlacesWindow, public ::testing::WithParamInterface<RowCase> {};

TEST_P(PlaceRowText, ShowsTheTimeAndHowItsDayStands)
{
    const RowCase& c = GetParam();
    OpenAt(c.utc, Ini(c.bigClock, Places({c.place})));
    EXPECT_EQ(fx.view.PlaceLines(), std::vector<std::string>{c.row});
}

INSTANTIATE_TEST_SUITE_P(
    Zones, PlaceRowText,
    ::testing::Values(RowCase{"tomorrow in Tokyo", Berlin, Tokyo, Utc(1, 15, 20, 0), "Tokyo 05:00 +1"},
                      RowCase{"yesterday in Berlin", Tokyo, Berlin, Utc(1, 15, 20, 0), "Berlin 21:00 -1"},
                      RowCase{"same day", Reykjavik, Tokyo, Utc(1, 15, 9, 41), "Tokyo 18:41"},
                      RowCase{"Berlin in summer", Reykjavik, Berlin, Utc(7, 1, 22, 30), "Berlin 00:30 +1"},
                      RowCase{"two days ahead", Baker, Kiritimati, Utc(1, 15, 11, 30), "Kiritimati 01:30 +2"},
                      RowCase{"two days behind", Kiritimati, Baker, Utc(1, 15, 11, 30), "Baker 23:30 -2"},
                      RowCase{"half hour", Reykjavik, India, Utc(1, 15, 20, 0), "India 01:30 +1"},
                      RowCase{"45 minutes", Reykjavik, Nepal, Utc(1, 15, 18, 20), "Nepal 00:05 +1"},
                      RowCase{"negative half hour", Reykjavik, Newfoundland, Utc(1, 15, 2, 0), "Newfoundland 22:30 -1"},
                      RowCase{"both behind UTC", Baker, Newfoundland, Utc(1, 15, 11, 0), "Newfoundland 07:30 +1"}),
    RowName());

// At 12 hours a row reads as the face does: 12 AM is midnight.
TEST_F(PlacesWindow, TwelveHourRowsNameTheHalfOfTheDay)
{
    const RowCase cases[] = {
        {"midnight", Tokyo, Reykjavik, Utc(1, 15, 0, 0), "Reykjavik 12:00 AM"},
        {"before one", Tokyo, Reykjavik, Utc(1, 15, 0, 59), "Reykjavik 12:59 AM"},
        {"noon", Tokyo, Reykjavik, Utc(1, 15, 12, 0), "Reykjavik 12:00 PM"},
        {"after noon", Tokyo, Reykjavik, Utc(1, 15, 12, 59), "Reykjavik 12:59 PM"},
        {"one", Tokyo, Reykjavik, Utc(1, 15, 13, 0), "Reykjavik 1:00 PM"},
        {"last minute", Tokyo, Reykjavik, Utc(1, 15, 23, 59), "Reykjavik 11:59 PM -1"},
        {"tomorrow in Tokyo", Reykjavik, Tokyo, Utc(1, 15, 19, 5), "Tokyo 4:05 AM +1"},
    };
    for (const RowCase& c : cases) {
        OpenAt(c.utc, Ini(c.bigClock, Places({c.place})) + "[Face]\nHours=12\n");
        EXPECT_EQ(fx.view.PlaceLines(), std::vector<std::string>{c.row}) << c.name;
    }
}

// The choice reaches every row at once, what it reads included, and back.
TEST_F(PlacesWindow, RowsFollowTheHourChoiceAtOnce)
{
    TForm1& f = OpenAt(Utc(1, 15, 19, 5, 30), Ini(Reykjavik, Places({Tokyo, Berlin})));
    f.TwelveHour1Click();
    EXPECT_EQ(fx.view.PlaceLines(), (std::vector<std::string>{"Tokyo 4:05 AM +1", "Berlin 8:05 PM"}));
    EXPECT_EQ(fx.view.placeRows[0].spoken, "Tokyo, 4:05 AM, +1 day");
    EXPECT_EQ(fx.view.placeRows[1].spoken, "Berlin, 8:05 PM");
    f.TwelveHour1Click();
    EXPECT_EQ(fx.view.PlaceLines(), (std::vector<std::string>{"Tokyo 04:05 +1", "Berlin 20:05"}));
    EXPECT_EQ(fx.view.placeRows[0].spoken, "Tokyo, 04:05, +1 day");
}

TEST_F(PlacesWindow, ScreenReaderNamesTheRowAsItReads)
{
    OpenAt(Utc(1, 15, 19, 5), Ini(Reykjavik, Places({Tokyo, Berlin, Baker})));
    ASSERT_EQ(fx.view.placeRows.size(), 3u);
    EXPECT_EQ(fx.view.placeRows[0].spoken, "Tokyo, 04:05, +1 day");
    EXPECT_EQ(fx.view.placeRows[1].spoken, "Berlin, 20:05");
    EXPECT_EQ(fx.view.placeRows[2].spoken, "Baker, 07:05");
    OpenAt(Utc(1, 15, 11, 30), Ini(Baker, Places({Kiritimati})));
    EXPECT_EQ(fx.view.placeRows[0].spoken, "Kiritimati, 01:30, +2 days");
}

// The row changes in the second its minute does and is not told of the
// seconds between; its rule is asked again only at its change.
TEST_F(PlacesWindow, RowFollowsItsOwnChangeOfTheClocks)
{
    OpenAt(Utc(3, 29, 0, 58, 0), Ini(Tokyo, Places({Berlin})));
    EXPECT_EQ(fx.view.PlaceLines(), std::vector<std::string>{"Berlin 01:58"});
    rules->asked.clear();
    fx.view.ClearLog();
    const UnixSeconds start = UnixSecondsOf(Utc(3, 29, 0, 58, 0));
    for (UnixSeconds t = start + 1; t < start + 60; ++t)
        fx.TickAt(UtcTimeAt(t));
    for (const std::string& call : fx.view.log)
        EXPECT_EQ(call.rfind("place row", 0), std::string::npos) << call;
    fx.TickAt(Utc(3, 29, 0, 59, 0));
    EXPECT_EQ(fx.view.PlaceLines(), std::vector<std::string>{"Berlin 01:59"});
    fx.TickAt(Utc(3, 29, 1, 0, 0));
    EXPECT_EQ(fx.view.PlaceLines(), std::vector<std::string>{"Berlin 03:00"});
    EXPECT_EQ(rules->asked.size(), 1u);
}

TEST_F(PlacesWindow, DayMarkChangesWhileTheBigClocksDayDoesNot)
{
    OpenAt(Utc(1, 15, 14, 59, 59), Ini(Reykjavik, Places({Tokyo, Baker})));
    EXPECT_EQ(fx.view.PlaceLines(), (std::vector<std::string>{"Tokyo 23:59", "Baker 02:59"}));
    fx.TickAt(Utc(1, 15, 15, 0, 0));
    EXPECT_EQ(fx.view.PlaceLines(), (std::vector<std::string>{"Tokyo 00:00 +1", "Baker 03:00"}));
    EXPECT_EQ(fx.view.Face(), "15:00:00");
}

// The day marks are the big clock's: a new zone for it marks every row anew.
TEST_F(PlacesWindow, NewBigClockZoneRecomputesTheDayMarks)
{
    TForm1& f = OpenAt(Utc(1, 15, 20, 0, 0), Ini(Reykjavik, Places({Tokyo})));
    EXPECT_EQ(fx.view.PlaceLines(), std::vector<std::string>{"Tokyo 05:00 +1"});
    f.ListBox1Click(Kiritimati);
    fx.TickAt(Utc(1, 15, 20, 0, 1));
    EXPECT_EQ(fx.view.PlaceLines(), std::vector<std::string>{"Tokyo 05:00"});
}

TEST_F(PlacesWindow, AddedThroughTheZoneList)
{
    TForm1& f = OpenAt(Utc(1, 15, 20, 0), Ini(Reykjavik));
    EXPECT_EQ(fx.view.log.end(), std::find(fx.view.log.begin(), fx.view.log.end(), "place rows 0"));
    f.Run(MenuItem::AddPlace1);
    EXPECT_EQ(fx.view.Client(), (ClientSize{200, 325}));
    f.ListBox1Click(Tokyo);
    EXPECT_EQ(fx.state().area, Reykjavik); // the big clock keeps its zone
    EXPECT_EQ(fx.view.PlaceLines(), std::vector<std::string>{"Tokyo 05:00 +1"});
    EXPECT_EQ(fx.view.Client(), (ClientSize{200, 70 + 18}));
    EXPECT_EQ(fx.ReadIni(), Ini(Reykjavik, Places({Tokyo})));

    f.Run(MenuItem::AddPlace1);
    EXPECT_EQ(fx.view.Client(), (ClientSize{200, 325 + 18})); // the list above the rows
    f.ListBox1Click(India);
    EXPECT_EQ(fx.view.PlaceLines(), (std::vector<std::string>{"Tokyo 05:00 +1", "India 01:30 +1"}));
    EXPECT_EQ(fx.view.removeItems, (std::vector<std::string>{"Remove Tokyo", "Remove India"}));
    EXPECT_EQ(fx.ReadIni(), Ini(Reykjavik, Places({Tokyo, India})));

    // After the place is added the list chooses the big clock's zone again.
    f.TimeZone1Click();
    f.ListBox1Click(Nepal);
    EXPECT_EQ(fx.state().area, Nepal);
    EXPECT_EQ(fx.view.placeRows.size(), 2u);
}

// Nothing is added for a zone shown already, a row past the table, or a
// ninth place; the list closes all the same and the file is not written.
TEST_F(PlacesWindow, AddsNothingThatCannotBeAPlace)
{
    TForm1& f = OpenAt(Utc(1, 15, 20, 0), Ini(Reykjavik, Places({Tokyo})));
    const std::string before = fx.ReadIni();
    for (int row : {static_cast<int>(Reykjavik), static_cast<int>(Tokyo), 8, 449}) {
        f.AddPlace1Click();
        f.ListBox1Click(row);
        EXPECT_EQ(fx.view.placeRows.size(), 1u) << row;
        EXPECT_EQ(fx.view.Client(), (ClientSize{200, 70 + 18})) << row;
        EXPECT_EQ(fx.state().area, Reykjavik) << row;
    }
    EXPECT_EQ(fx.ReadIni(), before);
}

TEST_F(PlacesWindow, EighthPlaceGreysAdd)
{
    TForm1& f = OpenAt(
        Utc(1, 15, 20, 0), "[TimeZoneTable]\nTotal=10\n" + [] {
            std::string entries;
            for (int i = 0; i < 10; ++i)
                entries += std::to_string(i) + "=+0" + std::to_string(i) + " 00 Zone" + std::to_string(i) + "\n";
            return entries;
        }());
    for (int row = 1; row <= 7; ++row) {
        f.AddPlace1Click();
        f.ListBox1Click(row);
    }
    EXPECT_TRUE(fx.view.canAddPlace);
    f.AddPlace1Click();
    f.ListBox1Click(8);
    EXPECT_FALSE(fx.view.canAddPlace);
    // With its title bar the window keeps its start's height, grown by the rows.
    EXPECT_EQ(fx.view.Outer().height, 95 + 8 * 18);
    f.AddPlace1Click();
    f.ListBox1Click(9);
    EXPECT_EQ(fx.view.placeRows.size(), 8u);
    EXPECT_NE(fx.ReadIni().find(Places({1, 2, 3, 4, 5, 6, 7, 8})), std::string::npos);
}

TEST_F(PlacesWindow, RemovedByItsItem)
{
    TForm1& f = OpenAt(Utc(1, 15, 20, 0), Ini(Reykjavik, Places({Tokyo, India, Nepal})));
    EXPECT_EQ(fx.view.removeItems, (std::vector<std::string>{"Remove Tokyo", "Remove India", "Remove Nepal"}));
    f.RemovePlaceClick(1);
    EXPECT_EQ(fx.view.PlaceLines(), (std::vector<std::string>{"Tokyo 05:00 +1", "Nepal 01:45 +1"}));
    EXPECT_EQ(fx.view.removeItems, (std::vector<std::string>{"Remove Tokyo", "Remove Nepal"}));
    EXPECT_EQ(fx.view.Client(), (ClientSize{200, 70 + 2 * 18}));
    // The key past the new Total is left as it was: nothing reads it.
    EXPECT_EQ(fx.ReadIni(), Ini(Reykjavik, "[MorePlaces]\nTotal=2\n0=1\n1=5\n2=5\n"));
    f.RemovePlaceClick(0);
    f.RemovePlaceClick(0);
    EXPECT_TRUE(fx.view.placeRows.empty());
    EXPECT_EQ(fx.view.Client(), (ClientSize{200, 70}));
    EXPECT_EQ(fx.ReadIni(), Ini(Reykjavik, "[MorePlaces]\nTotal=0\n0=5\n1=5\n2=5\n"));
}

// A double-click brings the row's place to the big clock and puts the big
// clock's zone in its row; choosing a place in the zone list does the same.
TEST_F(PlacesWindow, SwappedWithTheBigClock)
{
    TForm1& f = OpenAt(Utc(1, 15, 20, 0), Ini(Reykjavik, Places({Tokyo, India})));
    f.PlaceRowDblClick(1);
    EXPECT_EQ(fx.state().area, India);
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "India");
    EXPECT_EQ(fx.view.PlaceLines(), (std::vector<std::string>{"Tokyo 05:00", "Reykjavik 20:00 -1"}));
    EXPECT_EQ(fx.ReadIni(), Ini(India, Places({Tokyo, Reykjavik})));
    fx.TickAt(Utc(1, 15, 20, 0, 1));
    EXPECT_EQ(fx.view.Face(), "01:30:01");

    f.TimeZone1Click();
    f.ListBox1Click(Tokyo);
    EXPECT_EQ(fx.view.PlaceLines(), (std::vector<std::string>{"India 01:30", "Reykjavik 20:00 -1"}));
    EXPECT_EQ(fx.ReadIni(), Ini(Tokyo, Places({India, Reykjavik})));
}

// An Area outside the table is no place: the swap leaves no row for it.
TEST_F(PlacesWindow, SwapFromAZoneOutsideTheTable)
{
    TForm1& f = OpenAt(Utc(1, 15, 20, 0), Ini(600, Places({Tokyo})));
    f.PlaceRowDblClick(0);
    EXPECT_EQ(fx.state().area, Tokyo);
    EXPECT_TRUE(fx.view.placeRows.empty());
    EXPECT_EQ(fx.ReadIni(), Ini(Tokyo, "[MorePlaces]\nTotal=0\n0=1\n"));
}

// The rows add their height and the window keeps its outer top-left corner,
// with and without a title bar, at every resolution.
TEST_F(PlacesWindow, WindowGrowsByTheRows)
{
    for (double dpi : {96.0, 144.0}) {
        Form1Fixture& view = fx;
        view.view.dpi = dpi;
        TForm1& f = OpenAt(Utc(1, 15, 20, 0), Ini(Reykjavik, Places({Tokyo, India, Nepal})) + "[Settings]\n");
        const int extra = dpi == 96.0 ? 0 : 5;
        const int rows = 3 * (18 + extra);
        EXPECT_EQ(fx.view.placeRowHeight, 18 + extra);
        const WindowRect frameless = fx.view.Outer();
        EXPECT_EQ(frameless.height, 2 * extra + 70 + rows) << dpi;
        f.lblHourDblClick();
        EXPECT_EQ(fx.view.Outer().height, 3 * extra + 95 + rows) << dpi;
        EXPECT_EQ(fx.view.Outer().left, frameless.left);
        EXPECT_EQ(fx.view.Outer().top, frameless.top);
        f.RemovePlaceClick(0);
        EXPECT_EQ(fx.view.Outer().height, 3 * extra + 95 + 2 * (18 + extra)) << dpi;
        EXPECT_EQ(fx.view.Outer().top, frameless.top);
    }
}

struct RowsSizeCase {
    const char* name;
    double dpi;
    MenuItem item;
    int rowHeight;
    ClientSize client; // the clock and three rows
    int titleBarOuterHeight;
    int rowBevelWidth;
};
void PrintTo(const RowsSizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class RowsAtEachSize : public PlacesWindow, public ::testing::WithParamInterface<RowsSizeCase> {};

// The rows scale with the face on top of the screen's allowance; the window
// is the face's height and the rows', and keeps its outer top-left corner,
// with and without a title bar.
TEST_P(RowsAtEachSize, ScaleWithTheFace)
{
    const RowsSizeCase& c = GetParam();
    fx.view.dpi = c.dpi;
    TForm1& f = OpenAt(Utc(1, 15, 20, 0), Ini(Reykjavik, Places({Tokyo, India, Nepal})));
    const WindowRect corner = fx.view.Outer();
    f.Run(MenuItem::Size400); // from another size, so that every row is a change
    f.Run(c.item);
    EXPECT_EQ(fx.view.placeRowHeight, c.rowHeight);
    EXPECT_EQ(fx.view.layout.namePixels, Scaled(kNameFontPixels, fx.state().face.size)) << "the rows' font";
    EXPECT_EQ(fx.view.layout.rowBevelWidth, c.rowBevelWidth);
    EXPECT_EQ(fx.view.Client(), c.client);
    EXPECT_EQ(fx.view.Outer().height, c.client.height) << "no title bar";
    f.lblHourDblClick();
    EXPECT_EQ(fx.view.Outer().height, c.titleBarOuterHeight);
    EXPECT_EQ(fx.view.Outer().left, corner.left);
    EXPECT_EQ(fx.view.Outer().top, corner.top);
    EXPECT_EQ(fx.view.PlaceLines().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RowsAtEachSize,
    ::testing::Values(RowsSizeCase{"100", 96.0, MenuItem::Size100, 18, {200, 124}, 149, 1},
                      RowsSizeCase{"125", 96.0, MenuItem::Size125, 23, {250, 157}, 182, 1},
                      RowsSizeCase{"150", 96.0, MenuItem::Size150, 27, {300, 186}, 211, 2},
                      RowsSizeCase{"200", 96.0, MenuItem::Size200, 36, {400, 248}, 273, 2},
                      RowsSizeCase{"300", 96.0, MenuItem::Size300, 54, {600, 372}, 397, 3},
                      RowsSizeCase{"400", 96.0, MenuItem::Size400, 72, {800, 496}, 521, 4},
                      RowsSizeCase{"200 at 120 dpi", 120.0, MenuItem::Size200, 46, {500, 298}, 328, 2},
                      RowsSizeCase{"100 at 144 dpi", 144.0, MenuItem::Size100, 23, {250, 149}, 179, 1}),
    RowName());

// A size whose rows would reach past the work area is greyed; a place added
// or removed offers the sizes again.
TEST_F(PlacesWindow, RowsCountAgainstTheWorkArea)
{
    fx.view.workArea = {0, 0, 1280, 300};
    TForm1& f = OpenAt(Utc(1, 15, 20, 0), Ini(Reykjavik, Places({Tokyo, India, Nepal})));
    EXPECT_TRUE(fx.view.enabled[MenuItem::Size200]);  // 140 + 3 x 36
    EXPECT_FALSE(fx.view.enabled[MenuItem::Size300]); // 210 + 3 x 54
    EXPECT_FALSE(fx.view.enabled[MenuItem::Size400]); // 280 + 3 x 72
    f.Run(MenuItem::Size400);
    EXPECT_EQ(fx.state().face.size, 100);
    f.RemovePlaceClick(0);
    f.RemovePlaceClick(0);
    EXPECT_TRUE(fx.view.enabled[MenuItem::Size300]); // 210 + 54
}

// The program writes no section of its own until a place is added.
TEST_F(PlacesWindow, OtherChoicesWriteNoSection)
{
    TForm1& f = OpenAt(Utc(1, 15, 20, 0), Ini(Reykjavik));
    f.lblHourDblClick();
    f.ListBox1Click(Tokyo);
    f.Closing();
    EXPECT_EQ(fx.ReadIni().find("MorePlaces"), std::string::npos);
}

// [MorePlaces] as a hand or another program may leave it: a number that
// cannot be shown is skipped with one line each, a key without a number
// quietly, and the file stays as it was.
struct HostileCase {
    const char* name;
    std::string section;
    std::vector<std::string> rows; // the places shown, by name
    std::size_t warnings;
};
void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostilePlaces : public PlacesWindow, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostilePlaces, SkipsWhatCannotBeShown)
{
    const HostileCase& c = GetParam();
    const std::string ini = Ini(Reykjavik, "[MorePlaces]\n" + c.section);
    OpenAt(Utc(1, 15, 20, 0), ini).Closing();
    std::vector<std::string> names;
    for (const PlaceRowTexts& row : fx.view.placeRows)
        names.push_back(row.name);
    EXPECT_EQ(names, c.rows);
    EXPECT_EQ(fx.warnings.size(), c.warnings);
    EXPECT_TRUE(fx.view.errors.empty());
    EXPECT_EQ(fx.ReadIni(), ini);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostilePlaces,
    ::testing::Values(HostileCase{"out of range", "Total=3\n0=8\n1=1\n2=2147483647\n", {"Tokyo"}, 2},
                      HostileCase{"negative", "Total=2\n0=-1\n1=-2147483648\n", {}, 2},
                      HostileCase{"hex reads as a number", "Total=2\n0=0x3\n1=$4\n", {"Kiritimati", "India"}, 0},
                      HostileCase{"not a number", "Total=3\n0=Tokyo\n1=1x\n2=\n", {}, 0},
                      HostileCase{"negative total", "Total=-1\n0=1\n", {}, 0},
                      HostileCase{"total past eight",
                                  "Total=1000\n0=0\n1=1\n2=2\n3=3\n4=4\n5=5\n6=6\n8=7\n",
                                  {"Berlin", "Tokyo", "Baker", "Kiritimati", "India", "Nepal", "Newfoundland"},
                                  0},
                      HostileCase{"missing keys", "Total=3\n1=1\n", {"Tokyo"}, 0},
                      HostileCase{"no total", "0=1\n", {}, 0},
                      HostileCase{"duplicate and the big clock's", "Total=3\n0=1\n1=1\n2=7\n", {"Tokyo"}, 2},
                      HostileCase{"section twice", "Total=1\n0=1\n[MorePlaces]\nTotal=2\n0=2\n1=3\n", {"Tokyo"}, 0}),
    RowName());

// A place beyond what the table loaded is none, even when the table's slots
// past Total hold leftovers.
TEST_F(PlacesWindow, OnlyLoadedEntriesArePlaces)
{
    OpenAt(Utc(1, 15, 20, 0), "[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=2\n0=+00 00 A\n1=+01 00 B\n2=+02 00 C\n"
                              "[MorePlaces]\nTotal=2\n0=1\n1=2\n");
    ASSERT_EQ(fx.view.placeRows.size(), 1u);
    EXPECT_EQ(fx.view.placeRows[0].name, "B");
    ASSERT_EQ(fx.warnings.size(), 1u);
    EXPECT_EQ(fx.warnings[0], "zorvane: [MorePlaces] place 2: no such entry in [TimeZoneTable]; skipped");
}

} // namespace
