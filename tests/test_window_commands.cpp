// Using the clock: the zone picker, the window commands and the save at close.
#include <gtest/gtest.h>

#include "settings/profile_text.h"
#include "tests/support/form1_logic_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// A new settings file takes the platform's line ending.
const std::string kNewFileEol = kNewFilesUseCrLf ? "\r\n" : "\n";

TEST(WindowPicker, OpensAndChooses)
{
    Form1Fixture fx;
    fx.WriteIni("[Settings]\nTitleBar=0\n" + kZones);
    fx.now = At(22, 45, 0);
    TForm1& f = fx.Open();
    f.TimeZone1Click();
    EXPECT_EQ(fx.view.Client(), (ClientSize{200, 325}));
    EXPECT_EQ(fx.view.Text(Control::SelPfx), "India");
    f.ListBox1Click(2);
    EXPECT_EQ(fx.view.Client(), (ClientSize{200, 70}));
    EXPECT_EQ(fx.state().area, 2);
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "Eucla");
    fx.TickAt(At(22, 45, 1));
    EXPECT_EQ(fx.view.Face(), "08:30:01");
}

TEST(WindowPicker, ListOpenSizeFollowsResolution)
{
    Form1Fixture fx;
    fx.view.dpi = 144;
    fx.Open().TimeZone1Click();
    EXPECT_EQ(fx.view.Client(), (ClientSize{300, 425}));
}

struct Nameless {
    const char* name;
    int row;
    std::string face; // after the next tick, from 22:45 UTC
};
void PrintTo(const Nameless& c, std::ostream* os) { *os << c.name; }

class EmptyNamesShowUtc : public ::testing::TestWithParam<Nameless> {};

TEST_P(EmptyNamesShowUtc, AndSelectTheFirstEntry)
{
    Form1Fixture fx;
    fx.WriteIni("[Timezone]\nArea=1\n" + kZones);
    fx.now = At(22, 45, 0);
    fx.Open().ListBox1Click(GetParam().row);
    fx.TickAt(At(22, 45, 1));
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "UTC");
    EXPECT_EQ(fx.state().area, 0);
    EXPECT_EQ(fx.view.Face(), GetParam().face);
}

INSTANTIATE_TEST_SUITE_P(Rows, EmptyNamesShowUtc,
                         ::testing::Values(Nameless{"row_past_the_entries", 200, "22:45:01"},
                                           Nameless{"entry_without_a_name_keeps_its_offset", 3, "00:45:01"},
                                           Nameless{"last_row", 449, "22:45:01"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPicker, NoRowIsNoChoice)
{
    Form1Fixture fx;
    fx.WriteIni("[Timezone]\nArea=1\n" + kZones);
    TForm1& f = fx.Open();
    f.TimeZone1Click();
    for (int row : {-1, 450}) {
        f.ListBox1Click(row);
        EXPECT_EQ(fx.view.Client(), (ClientSize{200, 325})) << row;
        EXPECT_EQ(fx.state().area, 1) << row;
        EXPECT_EQ(fx.view.Text(Control::lblQTH), "Newfoundland") << row;
    }
}

TEST(WindowCommands, TitleBarTogglesKeepingThePlace)
{
    Form1Fixture fx;
    TForm1& f = fx.Open();
    fx.view.client.left = 401; // the user dragged the window to (400, 300)
    fx.view.client.top = 320;
    f.lblHourDblClick();
    EXPECT_EQ(fx.view.Outer(), (WindowRect{400, 300, 200, 70}));
    EXPECT_FALSE(fx.view.checked[MenuItem::NoTitle1]);
    f.Run(MenuItem::NoTitle1);
    EXPECT_EQ(fx.view.Outer(), (WindowRect{400, 300, 200, 95}));
    EXPECT_TRUE(fx.view.checked[MenuItem::NoTitle1]);
    EXPECT_TRUE(fx.state().titleBar);
}

// Every change of frame or stacking keeps at least the clock's own client
// height, so that a title bar taller than the design's never cuts the face.
TEST(WindowCommands, FrameChangesKeepTheClocksHeight)
{
    for (const auto& [dpi, height] : {std::pair{96.0, 70}, std::pair{120.0, 80}}) {
        Form1Fixture fx;
        fx.view.dpi = dpi;
        TForm1& f = fx.Open();
        f.lblHourDblClick();
        f.OnTop1Click();
        f.lblHourDblClick();
        EXPECT_EQ(fx.view.leastClientHeights, std::vector<int>(5, height)) << dpi; // two at start-up
    }
}

// With nothing to draw a frame the title bar adds no height, at start-up
// or when switched, and the user's choice is still what the file keeps.
TEST(WindowCommands, WithoutFramesTheWindowIsTheClock)
{
    Form1Fixture fx;
    fx.view.frames = false;
    TForm1& f = fx.Open();
    EXPECT_EQ(fx.view.Outer(), (WindowRect{20, 20, 200, 70}));
    EXPECT_TRUE(fx.view.checked[MenuItem::NoTitle1]);
    f.lblHourDblClick();
    f.lblHourDblClick();
    EXPECT_EQ(fx.view.Outer(), (WindowRect{20, 20, 200, 70}));
    EXPECT_TRUE(fx.state().titleBar);
    f.FormClose();
    EXPECT_NE(fx.ReadIni().find("TitleBar=1" + kNewFileEol), std::string::npos);
}

struct ListClose {
    const char* name;
    double dpi;
    int width, height;
};
void PrintTo(const ListClose& c, std::ostream* os) { *os << c.name; }

class TitleBarClosesTheList : public ::testing::TestWithParam<ListClose> {};

TEST_P(TitleBarClosesTheList, KeepingTheListWidth)
{
    Form1Fixture fx;
    fx.view.dpi = GetParam().dpi;
    TForm1& f = fx.Open();
    f.TimeZone1Click();
    f.lblHourDblClick();
    EXPECT_EQ(fx.view.Outer().width, GetParam().width);
    EXPECT_EQ(fx.view.Outer().height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, TitleBarClosesTheList,
                         ::testing::Values(ListClose{"at_96", 96, 202, 70}, ListClose{"at_120", 120, 302, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowCommands, OnTopTogglesInPlace)
{
    Form1Fixture fx;
    TForm1& f = fx.Open();
    const WindowRect outer = fx.view.Outer();
    f.Run(MenuItem::OnTop1);
    EXPECT_TRUE(fx.state().onTopFlag);
    EXPECT_TRUE(fx.view.checked[MenuItem::OnTop1]);
    EXPECT_EQ(fx.view.frame, (WindowFrame{true, true}));
    EXPECT_EQ(fx.view.Outer(), outer);
    f.Run(MenuItem::OnTop1);
    EXPECT_FALSE(fx.state().onTopFlag);
    EXPECT_FALSE(fx.view.checked[MenuItem::OnTop1]);
    EXPECT_EQ(fx.view.frame, (WindowFrame{true, false}));
}

TEST(WindowCommands, LookAfterLookChecksOneItem)
{
    Form1Fixture fx;
    TForm1& f = fx.Open();
    for (std::size_t look = 0; look < kLookItems.size(); ++look) {
        f.Run(kLookItems[look]);
        EXPECT_EQ(fx.state().appearanceStyle, look);
        EXPECT_EQ(fx.view.bevels.width, kLooks[look].width);
        EXPECT_EQ(fx.view.bevels.inner, kLooks[look].inner);
        for (std::size_t other = 0; other < kLookItems.size(); ++other)
            EXPECT_EQ(fx.view.checked[kLookItems[other]], other == look) << look << " " << other;
    }
}

TEST(WindowCommands, BackgroundColorsPanelAndDigitsInOrder)
{
    Form1Fixture fx;
    fx.WriteIni("[Colors]\nBackground=$123456\nText=$654321\n");
    TForm1& f = fx.Open();
    fx.view.ClearLog();
    fx.view.colorAnswers.push_back({0x1E140A});
    f.Run(MenuItem::Background1);
    EXPECT_EQ(fx.view.colorsOffered, std::vector<std::int32_t>{0x123456});
    const std::vector<std::string> order{"color Panel1", "color lblHour", "color lblMin", "color lblSec",
                                         "color lblQTH"};
    EXPECT_EQ(fx.view.log, order);
    EXPECT_EQ(fx.view.colors[Control::Panel1], 0x1E140A);
    EXPECT_EQ(fx.view.colors[Control::lblQTH], 0x1E140A) << "the location takes its panel's color";
    EXPECT_EQ(fx.view.textColors[Control::lblHour], 0x654321) << "no text changes";
}

TEST(WindowCommands, TextColorsDigitsAndLocationInOrder)
{
    Form1Fixture fx;
    fx.WriteIni("[Colors]\nBackground=$123456\nText=$654321\n");
    TForm1& f = fx.Open();
    fx.view.ClearLog();
    fx.view.colorAnswers.push_back({0x0064C8});
    f.Run(MenuItem::Text1);
    EXPECT_EQ(fx.view.colorsOffered, std::vector<std::int32_t>{0x654321});
    const std::vector<std::string> order{"text color lblHour", "text color lblMin", "text color lblSec",
                                         "text color lblQTH"};
    EXPECT_EQ(fx.view.log, order);
    EXPECT_EQ(fx.view.colors[Control::Panel1], 0x123456);
}

TEST(WindowCommands, CancelOrFailureChangesNothing)
{
    Form1Fixture fx;
    TForm1& f = fx.Open();
    fx.view.ClearLog();
    fx.view.colorAnswers = {{std::nullopt}, {std::nullopt}, {std::nullopt, true}, {std::nullopt, true}};
    for (MenuItem item : {MenuItem::Background1, MenuItem::Text1, MenuItem::Background1, MenuItem::Text1})
        f.Run(item);
    EXPECT_TRUE(fx.view.log.empty());
    const std::vector<std::string> notices(2, "Color selection dialog failed to load");
    EXPECT_EQ(fx.view.notices, notices);
    EXPECT_TRUE(fx.view.errors.empty());
    fx.form().Closing();
    EXPECT_NE(fx.ReadIni().find("Background=16776960" + kNewFileEol + "Text=0" + kNewFileEol), std::string::npos);
}

TEST(WindowCommands, InfoAndExitAskTheView)
{
    Form1Fixture fx;
    TForm1& f = fx.Open();
    f.Run(MenuItem::Info1);
    EXPECT_EQ(fx.view.aboutShown, 1);
    f.Run(MenuItem::Exit1);
    EXPECT_EQ(fx.view.closeRequests, 1);
    EXPECT_EQ(fx.ReadIni(), "<missing>") << "the view's close event saves, not the command";
}

// The file after a session holds the eight values in their order and every
// other byte as it was.
TEST(WindowClose, SavesTheSession)
{
    Form1Fixture fx;
    const std::string before = "; hand-written\n" + kZones + "[Settings]\nTop=40\nLeft=50\n";
    fx.WriteIni(before);
    TForm1& f = fx.Open();
    f.Run(MenuItem::Channel1);
    f.Run(MenuItem::OnTop1);
    f.lblHourDblClick();
    f.ListBox1Click(1);
    fx.view.colorAnswers.push_back({0x030201});
    f.Run(MenuItem::Background1);
    f.Closing();
    EXPECT_EQ(fx.ReadIni(), before + "OnTop=1\nTitleBar=0\nAppearance=2\n[Timezone]\nArea=1\n"
                                     "[Colors]\nBackground=197121\nText=0\n");
    EXPECT_TRUE(fx.view.errors.empty());
}

TEST(WindowClose, SystemColorsAreSavedAsTheirRgb)
{
    Form1Fixture fx;
    fx.WriteIni("[Colors]\nBackground=0x80000005\nText=-2147483643\n");
    fx.Open().Closing();
    EXPECT_NE(fx.ReadIni().find("Background=16777215\nText=16777215\n"), std::string::npos);
}

TEST(WindowClose, WritesTheWriteFileSeededFromTheReadFile)
{
    Form1Fixture fx;
    const std::string table = "; the administrator's zones\n" + kZones;
    ASSERT_TRUE(WriteBytes(fx.dir().File("shared.INI"), table));
    const std::string own = fx.dir().File("own.INI");
    fx.Open({fx.dir().File("shared.INI"), own});
    EXPECT_EQ(fx.view.rows[1], "Newfoundland");
    fx.form().Closing();
    EXPECT_EQ(ReadBytes(fx.dir().File("shared.INI")), table);
    EXPECT_EQ(ReadBytes(own), table + "[Settings]\nTop=20\nLeft=20\nOnTop=0\nTitleBar=1\nAppearance=0\n"
                                      "[Timezone]\nArea=0\n[Colors]\nBackground=16776960\nText=0\n");
}

// A settings file that cannot be written (a file stands where its folder
// would be made): the message once, the old file kept, and the window may
// close all the same.
TEST(WindowClose, FailedSaveIsShownOnceAndKeepsTheFile)
{
    Form1Fixture fx;
    fx.WriteIni(kZones);
    ASSERT_TRUE(WriteBytes(fx.dir().File("not-a-folder"), ""));
    const std::string unwritable = fx.dir().File("not-a-folder/zorvane.INI");
    fx.Open({fx.IniPath(), unwritable});
    fx.form().Closing();
    fx.form().Closing();
    EXPECT_EQ(fx.view.errors, std::vector<std::string>{"nach " + unwritable + " kann nicht geschrieben werden."});
    EXPECT_EQ(fx.ReadIni(), kZones);
}

} // namespace

namespace {

// What the file holds after the values were written over `before`.
std::string Saved(const std::string& before, const std::string& settings, int area, int background)
{
    return before + settings + "[Timezone]\nArea=" + std::to_string(area) + "\n[Colors]\nBackground=" +
           std::to_string(background) + "\nText=0\n";
}

struct Choice {
    const char* name;
    void (*make)(TForm1&, FakeForm1View&);
    std::string after; // the file once the choice is made
};
void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

const std::string kHandWritten = "; hand-written\n" + kZones + "[Settings]\nTop=40\nLeft=50\n";

class EachChoiceIsKept : public ::testing::TestWithParam<Choice> {};

// Every choice is on disk as soon as it is made, with the eight values in
// the close's order and every other byte as it was; the close then finds
// nothing left to change.
TEST_P(EachChoiceIsKept, AtOnce)
{
    Form1Fixture fx;
    fx.WriteIni(kHandWritten);
    TForm1& f = fx.Open();
    GetParam().make(f, fx.view);
    EXPECT_EQ(fx.ReadIni(), GetParam().after);
    EXPECT_TRUE(fx.view.errors.empty());
    f.Closing();
    EXPECT_EQ(fx.ReadIni(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, EachChoiceIsKept,
    ::testing::Values(
        Choice{"zone", [](TForm1& f, FakeForm1View&) { f.ListBox1Click(2); },
               Saved(kHandWritten, "OnTop=0\nTitleBar=1\nAppearance=0\n", 2, 16776960)},
        Choice{"title_bar", [](TForm1& f, FakeForm1View&) { f.lblHourDblClick(); },
               Saved(kHandWritten, "OnTop=0\nTitleBar=0\nAppearance=0\n", 0, 16776960)},
        Choice{"stacking", [](TForm1& f, FakeForm1View&) { f.Run(MenuItem::OnTop1); },
               Saved(kHandWritten, "OnTop=1\nTitleBar=1\nAppearance=0\n", 0, 16776960)},
        Choice{"look", [](TForm1& f, FakeForm1View&) { f.Run(MenuItem::Raised1); },
               Saved(kHandWritten, "OnTop=0\nTitleBar=1\nAppearance=3\n", 0, 16776960)},
        Choice{"color",
               [](TForm1& f, FakeForm1View& v) {
                   v.colorAnswers.push_back({0x030201});
                   f.Run(MenuItem::Background1);
               },
               Saved(kHandWritten, "OnTop=0\nTitleBar=1\nAppearance=0\n", 0, 197121)},
        Choice{"move_at_rest",
               [](TForm1& f, FakeForm1View& v) {
                   v.client.left = 301; // the window manager moved it to (300, 200)
                   v.client.top = 220;
                   f.MoveSettled();
               },
               "; hand-written\n" + kZones +
                   "[Settings]\nTop=200\nLeft=300\nOnTop=0\nTitleBar=1\nAppearance=0\n[Timezone]\nArea=0\n"
                   "[Colors]\nBackground=16776960\nText=0\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Start-up, the tick, a cancelled color, a move back to where the file
// says and an opened list write nothing: a value edited on disk meanwhile
// (Area) would be written back by any write.
TEST(WindowSaving, OnlyChoicesWrite)
{
    Form1Fixture fx;
    fx.WriteIni("[Settings]\nTop=40\nLeft=50\n" + kZones);
    TForm1& f = fx.Open();
    const std::string edited = "[Settings]\nTop=40\nLeft=50\n" + kZones + "[Timezone]\nArea=3\n";
    fx.WriteIni(edited);
    for (int s = 57; s < 60; ++s)
        fx.TickAt(At(12, 34, s));
    fx.view.colorAnswers.push_back({std::nullopt});
    f.Run(MenuItem::Text1);
    f.TimeZone1Click();
    f.ListBox1Click(-1);
    f.MoveSettled();
    EXPECT_EQ(fx.ReadIni(), edited);
}

// Each write starts from the file as it is then: a zone added by hand while
// the clock runs is kept by the next choice and by the close.
TEST(WindowSaving, HandEditsMadeWhileRunningSurvive)
{
    Form1Fixture fx;
    fx.WriteIni(kZones);
    TForm1& f = fx.Open();
    f.ListBox1Click(1);
    const std::string withNewZone = fx.ReadIni() + "; added while it ran\n[TimeZoneTable]\n4=+01 00 Lagos\n";
    fx.WriteIni(withNewZone);
    f.lblHourDblClick();
    f.Closing();
    std::string expected = withNewZone;
    expected.replace(expected.find("TitleBar=1"), 10, "TitleBar=0");
    EXPECT_EQ(fx.ReadIni(), expected);
}

// A write that fails while the clock runs shows nothing; the next choice
// tries again and keeps everything chosen so far. One that still fails at
// the close is shown there, once.
TEST(WindowSaving, FailedWriteWaitsForTheClose)
{
    Form1Fixture fx;
    fx.WriteIni(kZones);
    const std::string blocked = fx.dir().File("later");
    ASSERT_TRUE(WriteBytes(blocked, "")); // a file where the folder must go
    const std::string own = blocked + "/zorvane.INI";
    TForm1& f = fx.Open({fx.IniPath(), own});
    f.ListBox1Click(2);
    f.Run(MenuItem::OnTop1);
    EXPECT_TRUE(fx.view.errors.empty());
    EXPECT_EQ(ReadBytes(own), "<missing>");

    std::filesystem::remove(blocked); // the folder can be made now
    f.lblHourDblClick();
    EXPECT_EQ(ReadBytes(own), kZones + "[Settings]\nTop=20\nLeft=20\nOnTop=1\nTitleBar=0\nAppearance=0\n"
                                       "[Timezone]\nArea=2\n[Colors]\nBackground=16776960\nText=0\n");
    EXPECT_TRUE(fx.view.errors.empty());

    std::filesystem::remove_all(blocked);
    ASSERT_TRUE(WriteBytes(blocked, ""));
    f.Run(MenuItem::Lowered1);
    EXPECT_TRUE(fx.view.errors.empty());
    f.Closing();
    f.Closing();
    EXPECT_EQ(fx.view.errors, std::vector<std::string>{"nach " + own + " kann nicht geschrieben werden."});
    EXPECT_EQ(fx.ReadIni(), kZones);
}

// An end the system asks for (a signal, the session's end, the display's
// end) never opens the error box, which would hold the log-out up: a write
// that fails is one line on standard error, the file stays as it was, and
// the end is reported as failed. Nothing more is written or shown after it.
struct SystemEnd {
    const char* name;
    bool (TForm1::*end)();
    bool choiceFirst; // a choice made first: what is left to write
};
void PrintTo(const SystemEnd& c, std::ostream* os) { *os << c.name; }

class SystemEndWithFailingWrite : public ::testing::TestWithParam<SystemEnd> {};

TEST_P(SystemEndWithFailingWrite, TellsStandardErrorOnly)
{
    Form1Fixture fx;
    fx.WriteIni(kZones);
    const std::string blocked = fx.dir().File("blocked");
    ASSERT_TRUE(WriteBytes(blocked, "")); // a file where the folder must go
    const std::string own = blocked + "/zorvane.INI";
    TForm1& f = fx.Open({fx.IniPath(), own});
    if (GetParam().choiceFirst)
        f.lblHourDblClick();
    EXPECT_FALSE((f.*GetParam().end)());
    EXPECT_EQ(fx.warnings, std::vector<std::string>{"zorvane: nach " + own + " kann nicht geschrieben werden"});
    EXPECT_TRUE(fx.view.errors.empty());
    f.Closing(); // the window's close event that follows
    EXPECT_TRUE(fx.view.errors.empty());
    EXPECT_EQ(fx.warnings.size(), 1u);
    EXPECT_EQ(ReadBytes(blocked), "");
    EXPECT_EQ(fx.ReadIni(), kZones);
}

INSTANTIATE_TEST_SUITE_P(Endings, SystemEndWithFailingWrite,
                         ::testing::Values(SystemEnd{"signal", &TForm1::ClosingForSystem, false},
                                           SystemEnd{"signal_after_choice", &TForm1::ClosingForSystem, true},
                                           SystemEnd{"display_gone_after_choice", &TForm1::SaveBeforeExit, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The user's close after a system end has begun, and a system end after the
// user's close, find nothing left to do and succeed.
TEST(WindowSaving, OneEndOnly)
{
    Form1Fixture fx;
    fx.WriteIni(kZones);
    TForm1& f = fx.Open();
    EXPECT_TRUE(f.ClosingForSystem());
    const std::string written = fx.ReadIni();
    EXPECT_NE(written, kZones);
    fx.WriteIni(kZones);
    f.Closing();
    EXPECT_TRUE(f.ClosingForSystem());
    EXPECT_TRUE(f.SaveBeforeExit());
    EXPECT_EQ(fx.ReadIni(), kZones);
    EXPECT_TRUE(fx.warnings.empty());
}

// Ended without a close, the clock writes what is not on disk yet (a place
// whose move had not come to rest) and nothing when all is there.
TEST(WindowSaving, BeforeExitWritesWhatIsLeft)
{
    Form1Fixture fx;
    fx.WriteIni(kZones);
    TForm1& f = fx.Open();
    f.SaveBeforeExit();
    EXPECT_EQ(fx.ReadIni(), kZones);

    Form1Fixture moved;
    moved.WriteIni(kZones);
    TForm1& g = moved.Open();
    moved.view.client = {500, 600, 200, 70};
    g.SaveBeforeExit();
    EXPECT_NE(moved.ReadIni().find("[Settings]\nTop=580\nLeft=499\n"), std::string::npos);
    g.Closing(); // the program has ended: nothing more is written or shown
    EXPECT_TRUE(moved.view.errors.empty());
}

// A clock opening on a copy of another's file opens beside it, and its own
// file keeps the place it opened at once it has come to rest there.
TEST(WindowSaving, OpensBesideAnotherClock)
{
    Form1Fixture fx;
    fx.WriteIni("[Settings]\nTop=100\nLeft=200\nTitleBar=0\n" + kZones);
    const std::string copy = fx.dir().File("zorvane-2.INI");
    fx.Open(fx.view, {fx.IniPath(), copy}, kBesideAnotherClock);
    EXPECT_EQ(fx.view.Outer().left, 200 + kBesideAnotherClock.right);
    EXPECT_EQ(fx.view.Outer().top, 100 + kBesideAnotherClock.down);
    fx.form().MoveSettled();
    EXPECT_NE(ReadBytes(copy).find("Top=" + std::to_string(100 + kBesideAnotherClock.down) + "\nLeft=" +
                                   std::to_string(200 + kBesideAnotherClock.right) + "\n"),
              std::string::npos);
    EXPECT_EQ(fx.ReadIni(), "[Settings]\nTop=100\nLeft=200\nTitleBar=0\n" + kZones);
}

} // namespace
