// The window commands: title bar, stacking, looks, colors, About and Exit.
#include <gtest/gtest.h>

#include "settings/ini/profile_text.h"

#include "tests/support/form1_logic_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// A new settings file takes the platform's line ending.
const std::string kNewFileEol = kNewFilesUseCrLf ? "\r\n" : "\n";

// Both ways of switching the title bar, the double click on the hour and the menu command, must
// leave the outer corner where it is. The frame takes 1 pixel at the left and 20 at the top, so a
// client area at (401, 320) means a window at (400, 300). The height goes from 95 with the title
// bar to 70 without it and back.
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
    // The height at 120 dpi is not the one at 96 dpi scaled, which would be 87.5, so each
    // resolution has its expected height written out.
    for (const auto& [dpi, height] : {std::pair{96.0, 70}, std::pair{120.0, 80}}) {
        Form1Fixture fx;
        fx.view.dpi = dpi;
        TForm1& f = fx.Open();
        // The three clicks take the title bar off, put the clock on top and bring the title bar
        // back. Each adds one entry to the two from start-up, which makes the five expected below.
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
    // This must be set before Open, because the size at start-up is checked too.
    fx.view.frames = false;
    TForm1& f = fx.Open();
    EXPECT_EQ(fx.view.Outer(), (WindowRect{20, 20, 200, 70}));
    EXPECT_TRUE(fx.view.checked[MenuItem::NoTitle1]);
    // Two switches bring the choice back to on, while the window keeps its 70 pixels throughout.
    f.lblHourDblClick();
    f.lblHourDblClick();
    EXPECT_EQ(fx.view.Outer(), (WindowRect{20, 20, 200, 70}));
    EXPECT_TRUE(fx.state().titleBar);
    // Closing the form writes the settings, so the file can only be checked after this.
    f.FormClose();
    EXPECT_NE(fx.ReadIni().find("TitleBar=1" + kNewFileEol), std::string::npos);
}

// The width and height are those expected of the outer window once the title bar has been switched
// with the zone list open.
struct ListClose {
    const char* name;
    double dpi;
    int width, height;
};
void PrintTo(const ListClose& c, std::ostream* os)
{
    *os << c.name;
}

class TitleBarClosesTheList : public ::testing::TestWithParam<ListClose> {};

// Switching the title bar while the list is open closes the list. The height returns to that of
// the bare clock, but the width stays as the list had it: 202 at 96 dpi, where the clock alone is
// 200 wide.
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
    // Taken before the first switch, so that a move or a change of size caused by the stacking
    // command shows up.
    const WindowRect outer = fx.view.Outer();
    f.Run(MenuItem::OnTop1);
    EXPECT_TRUE(fx.state().onTopFlag);
    EXPECT_TRUE(fx.view.checked[MenuItem::OnTop1]);
    // The first member is the title bar and the second the stacking, so only the second may differ
    // between the two checks.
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
    // kLookItems and kLooks are parallel: the index of the menu item is also that of its bevels
    // and the style number kept in the state. Reordering one table alone breaks that match. The
    // inner loop goes over all items after each command, so a check mark left on the previous look
    // is caught.
    for (std::size_t look = 0; look < kLookItems.size(); ++look) {
        f.Run(kLookItems[look]);
        EXPECT_EQ(fx.state().appearanceStyle, look);
        EXPECT_EQ(fx.view.bevels.width, kLooks[look].width);
        EXPECT_EQ(fx.view.bevels.inner, kLooks[look].inner);
        for (std::size_t other = 0; other < kLookItems.size(); ++other)
            EXPECT_EQ(fx.view.checked[kLookItems[other]], other == look) << look << " " << other;
    }
}

// The order is the exact log the command must leave, so a missing, extra or misplaced paint call
// fails the row. The painted controls are then checked for the color itself.
struct ColorCommand {
    const char* name;
    MenuItem item;
    std::int32_t offered; // the current color the dialog opens with
    bool panel;           // the panel's color, else the text's
    std::vector<std::string> order;
    std::vector<Control> painted;
};

class ColorCommands : public ::testing::TestWithParam<ColorCommand> {};

// Each color goes to its controls in the design's order; the other color
// stays as it was.
TEST_P(ColorCommands, PaintInOrderAndLeaveTheOtherColor)
{
    const ColorCommand& row = GetParam();
    constexpr std::int32_t kChosen = 0x1E140A;
    Form1Fixture fx;
    // The file must be there before Open reads it. Its two colors differ from each other and from
    // the chosen one, so a control painted with the wrong color cannot pass by chance.
    fx.WriteIni("[Colors]\nBackground=$123456\nText=$654321\n");
    TForm1& f = fx.Open();
    // The log is emptied after Open so that it holds only what the command does, and the dialog's
    // answer is queued before the command asks for it.
    fx.view.ClearLog();
    fx.view.colorAnswers.push_back({kChosen});
    f.Run(row.item);
    EXPECT_EQ(fx.view.colorsOffered, std::vector<std::int32_t>{row.offered});
    EXPECT_EQ(fx.view.log, row.order);
    const auto& changed = row.panel ? fx.view.colors : fx.view.textColors;
    for (Control c : row.painted)
        EXPECT_EQ(changed.at(c), kChosen) << "control " << static_cast<int>(c);
    if (row.panel)
        EXPECT_EQ(fx.view.textColors[Control::lblHour], 0x654321) << "no text changes";
    else
        EXPECT_EQ(fx.view.colors[Control::Panel1], 0x123456) << "the panel keeps its color";
}

INSTANTIATE_TEST_SUITE_P(
    BackgroundAndText, ColorCommands,
    ::testing::Values(
        // The location label takes its panel's color.
        ColorCommand{"background",
                     MenuItem::Background1,
                     0x123456,
                     true,
                     {"color Panel1", "color lblHour", "color lblMin", "color lblSec", "color lblQTH"},
                     {Control::Panel1, Control::lblHour, Control::lblMin, Control::lblSec, Control::lblQTH}},
        ColorCommand{"text",
                     MenuItem::Text1,
                     0x654321,
                     false,
                     {"text color lblHour", "text color lblMin", "text color lblSec", "text color lblQTH"},
                     {Control::lblHour, Control::lblMin, Control::lblSec, Control::lblQTH}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowCommands, CancelOrFailureChangesNothing)
{
    Form1Fixture fx;
    TForm1& f = fx.Open();
    fx.view.ClearLog();
    // The four commands below take these in order: the first two are cancelled and the last two
    // fail, as their second member says. Only a failure is told to the user, hence exactly two
    // notices.
    fx.view.colorAnswers = {{std::nullopt}, {std::nullopt}, {std::nullopt, true}, {std::nullopt, true}};
    for (MenuItem item : {MenuItem::Background1, MenuItem::Text1, MenuItem::Background1, MenuItem::Text1})
        f.Run(item);
    EXPECT_TRUE(fx.view.log.empty());
    const std::vector<std::string> notices(2, "Color selection dialog failed to load");
    EXPECT_EQ(fx.view.notices, notices);
    EXPECT_TRUE(fx.view.errors.empty());
    // Closing saves the colors, which must still be the defaults: 16776960 is 0xFFFF00, and the
    // text is 0.
    fx.form().Closing();
    EXPECT_NE(fx.ReadIni().find("Background=16776960" + kNewFileEol + "Text=0" + kNewFileEol), std::string::npos);
}

TEST(WindowCommands, InfoAndExitAskTheView)
{
    Form1Fixture fx;
    TForm1& f = fx.Open();
    f.Run(MenuItem::Info1);
    EXPECT_EQ(fx.view.aboutShown, 1);
    // The command only asks the view to close. Nothing has been saved at this point, so ReadIni
    // still finds no file and gives "<missing>".
    f.Run(MenuItem::Exit1);
    EXPECT_EQ(fx.view.closeRequests, 1);
    EXPECT_EQ(fx.ReadIni(), "<missing>") << "the view's close event saves, not the command";
}

} // namespace
