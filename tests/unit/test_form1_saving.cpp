// Saving: each choice as it is made, and the close.
#include <gtest/gtest.h>

#include "tests/support/form1_logic_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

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

// A user's own file made by hand while the first run still reads the
// starter table is the file the first choice writes into: the starter's
// bytes stand in only while the file is not there.
TEST(WindowClose, AFileMadeDuringTheFirstRunIsKept)
{
    Form1Fixture fx;
    ASSERT_TRUE(WriteBytes(fx.dir().File("starter.INI"), "; the starter\n" + kZones));
    const std::string own = fx.dir().File("own.INI");
    TForm1& f = fx.Open({fx.dir().File("starter.INI"), own});
    const std::string byHand = "; mine\n[TimeZoneTable]\nTotal=1\n0=+01 00 Lagos\n";
    ASSERT_TRUE(WriteBytes(own, byHand));
    f.lblHourDblClick();
    EXPECT_EQ(ReadBytes(own), byHand + "[Settings]\nTop=20\nLeft=20\nOnTop=0\nTitleBar=0\nAppearance=0\n"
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

// What the file holds after the values were written over `before`.
std::string Saved(const std::string& before, const std::string& settings, int area, int background)
{
    return before + settings + "[Timezone]\nArea=" + std::to_string(area) +
           "\n[Colors]\nBackground=" + std::to_string(background) + "\nText=0\n";
}

struct Choice {
    const char* name;
    void (*make)(TForm1&, FakeForm1View&);
    std::string after; // the file once the choice is made
};
void PrintTo(const Choice& c, std::ostream* os)
{
    *os << c.name;
}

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
    ::testing::Values(Choice{"zone", [](TForm1& f, FakeForm1View&) { f.ListBox1Click(2); },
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
                      Choice{
                          "move_at_rest",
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

// What was written last is what is on disk: after a move has been written,
// a value edited by hand survives a settled move that moved nothing and an
// end that finds nothing left to write.
TEST(WindowSaving, AWrittenMoveIsOnDisk)
{
    Form1Fixture fx;
    fx.WriteIni(kZones);
    TForm1& f = fx.Open();
    fx.view.client.left += 100;
    f.MoveSettled();
    const std::string moved = fx.ReadIni();
    ASSERT_NE(moved.find("Left=120\n"), std::string::npos);
    std::string edited = moved;
    edited.replace(edited.find("Area=0"), 6, "Area=3");
    fx.WriteIni(edited);
    f.MoveSettled();
    EXPECT_EQ(fx.ReadIni(), edited);
    EXPECT_TRUE(f.SaveBeforeExit());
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
void PrintTo(const SystemEnd& c, std::ostream* os)
{
    *os << c.name;
}

class SystemEndWithFailingWrite : public ::testing::TestWithParam<SystemEnd> {};

TEST_P(SystemEndWithFailingWrite, TellsStandardErrorOnly)
{
    Form1Fixture fx;
    fx.WriteIni(kZones);
    const std::string blocked = fx.dir().File("not-a-folder");
    const std::string own = blocked + "/zorvane.INI";
    TForm1& f = fx.Open({fx.IniPath(), own});
    ASSERT_TRUE(WriteBytes(blocked, "")); // a file where the folder must go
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
    EXPECT_NE(ReadBytes(copy).find("Top=" + std::to_string(100 + kBesideAnotherClock.down) +
                                   "\nLeft=" + std::to_string(200 + kBesideAnotherClock.right) + "\n"),
              std::string::npos);
    EXPECT_EQ(fx.ReadIni(), "[Settings]\nTop=100\nLeft=200\nTitleBar=0\n" + kZones);
}

} // namespace
