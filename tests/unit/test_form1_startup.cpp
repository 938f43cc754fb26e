// Start-up of the main window: the saved settings applied in their order,
// with sound results from files that ask for too much.
#include <gtest/gtest.h>

#include "tests/support/form1_logic_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// With no settings file the window opens titled, at 20,20 and in the plain look. The fixture's
// clock reads 12:34:56 unless a test changes it, and without a zone the face shows that UTC time
// as it is.
TEST(WindowStartup, DefaultsWithoutFile)
{
    Form1Fixture fx;
    fx.Open();
    FakeForm1View& v = fx.view;
    EXPECT_TRUE(v.errors.empty());
    // A rectangle is left, top, width, height. The height of 95 is the 70 of the bare clock plus
    // 25 for the title bar.
    EXPECT_EQ(v.Outer(), (WindowRect{20, 20, 200, 95}));
    EXPECT_EQ(v.client, (WindowRect{21, 40, 198, 74}));
    EXPECT_EQ(v.frame, (WindowFrame{true, false}));
    // The check mark runs against the item's name: NoTitle1 is checked while the title bar is
    // shown and cleared when TitleBar=0.
    EXPECT_TRUE(v.checked[MenuItem::NoTitle1]);
    EXPECT_FALSE(v.checked[MenuItem::OnTop1]);
    EXPECT_TRUE(v.checked[MenuItem::Plain1]);
    EXPECT_EQ(v.bevels.width, 1);
    EXPECT_EQ(v.colors[Control::Panel1], 0xFFFF00);
    EXPECT_EQ(v.textColors[Control::lblQTH], 0);
    EXPECT_EQ(v.Text(Control::lblQTH), "");
    EXPECT_EQ(v.Face(), "12:34:56");
    EXPECT_TRUE(v.rows.empty());
    EXPECT_EQ(fx.ReadIni(), "<missing>") << "start-up writes nothing";
}

// The window is sized before it is placed, placed before its stacking is
// set, colored before the look, and gets its title bar last.
TEST(WindowStartup, StepsInTheirOrder)
{
    Form1Fixture fx;
    fx.WriteIni("[Settings]\nAppearance=1\n" + kZones);
    fx.Open();
    std::vector<std::string> steps;
    // The log is not cleared after opening, so it holds every call from start-up. The prefix "text
    // l" drops the label texts but keeps the "text color" steps, whose order matters here.
    for (const std::string& call : fx.view.log)
        if (call.rfind("text l", 0) != 0) // the face texts come at the end
            steps.push_back(call);
    const std::vector<std::string> expected{"client 200x70",
                                            "place",
                                            "recreate frameless",
                                            "color Panel1",
                                            "color lblHour",
                                            "color lblMin",
                                            "color lblSec",
                                            "color lblQTH",
                                            "text color lblHour",
                                            "text color lblMin",
                                            "text color lblSec",
                                            "text color lblQTH",
                                            "bevels",
                                            "recreate titled"};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(fx.view.log.back(), "text lblSec 56");
}

TEST(WindowStartup, SavedSettingsApplied)
{
    Form1Fixture fx;
    // The clock and the file must both be set before Open, which reads them. Entry 0 is 5:30
    // ahead, so 22:45:07 becomes 28:15:07 and wraps past midnight to 04:15:07.
    fx.now = At(22, 45, 7);
    // Numbers may be decimal or hexadecimal, with either 0x or $ in front: 0x40 gives a top of 64
    // and $FF00 the text color 0xFF00. A left of -30 is kept because most of the window is still
    // on the screen.
    fx.WriteIni("[Settings]\nTop=0x40\nLeft=-30\nOnTop=1\nTitleBar=0\nAppearance=3\n"
                "[Timezone]\nArea=0\n[Colors]\nBackground=255\nText=$FF00\n" +
                kZones);
    fx.Open();
    FakeForm1View& v = fx.view;
    EXPECT_EQ(v.Outer(), (WindowRect{-30, 64, 200, 70}));
    EXPECT_EQ(v.frame, (WindowFrame{false, true}));
    EXPECT_TRUE(v.checked[MenuItem::OnTop1]);
    EXPECT_FALSE(v.checked[MenuItem::NoTitle1]);
    EXPECT_TRUE(v.checked[MenuItem::Raised1]);
    EXPECT_FALSE(v.checked[MenuItem::Plain1]);
    EXPECT_EQ(v.colors[Control::lblSec], 255);
    EXPECT_EQ(v.textColors[Control::lblQTH], 0xFF00);
    EXPECT_EQ(v.Text(Control::lblQTH), "India");
    EXPECT_EQ(v.Face(), "04:15:07");
    EXPECT_EQ(v.rows[2], "Eucla");
}

TEST(WindowStartup, UnknownLookKeepsDesignBevels)
{
    Form1Fixture fx;
    // 263 is 256 + 7, so the stored style is 7. No look has that number, which leaves every look
    // item unchecked and the bevels as designed.
    fx.WriteIni("[Settings]\nAppearance=263\n");
    fx.Open();
    EXPECT_EQ(fx.state().appearanceStyle, 7) << "only the low byte counts";
    for (MenuItem look : kLookItems)
        EXPECT_FALSE(fx.view.checked[look]);
    EXPECT_EQ(fx.view.bevels.inner, kDesignLook.inner);
    EXPECT_EQ(fx.view.bevels.outer, kDesignLook.outer);
    EXPECT_EQ(fx.view.bevels.width, kDesignLook.width);
}

// More zones than the list holds: the error is shown, and the rest of the
// settings still apply.
TEST(WindowStartup, TooManyZonesStillStartsUp)
{
    Form1Fixture fx;
    std::string ini = "[Settings]\nTitleBar=0\nAppearance=4\n[Timezone]\nArea=1\n[TimeZoneTable]\nTotal=451\n";
    // The indexes run from 0 to 450, one more than the 450 entries allowed, so only the last one
    // is refused. Area=1 still finds Zone1, whose one hour turns 12:34:56 into 13:34:56.
    for (int i = 0; i < 451; ++i)
        ini += std::to_string(i) + "=+01 00 Zone" + std::to_string(i) + "\n";
    fx.WriteIni(ini);
    fx.Open();
    const std::vector<std::string> expected{"Der Index der Liste überschreitet das Maximum (450)"};
    EXPECT_EQ(fx.view.errors, expected) << "no full stop after the parenthesis";
    EXPECT_TRUE(fx.view.checked[MenuItem::Lowered1]);
    EXPECT_FALSE(fx.view.frame.titleBar);
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "Zone1");
    EXPECT_EQ(fx.view.Face(), "13:34:56");
    EXPECT_EQ(fx.view.rows[449], "Zone449");
    // Asking with count leaves the map alone, whereas indexing with 450 would create the very row
    // that must be absent.
    EXPECT_EQ(fx.view.rows.count(450), 0u);
}

// The parameter is text rather than a number, so the same characters go into the file and are
// looked for after closing.
class AreaOutsideTable : public ::testing::TestWithParam<std::string> {};

TEST_P(AreaOutsideTable, ShowsUtcWithoutNameAndIsSavedBack)
{
    Form1Fixture fx;
    fx.WriteIni("[Timezone]\nArea=" + GetParam() + "\n" + kZones);
    fx.Open();
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "");
    EXPECT_EQ(fx.view.Face(), "12:34:56");
    fx.form().Closing();
    // The newline in the searched text ends the number, so 200 cannot be matched by a longer value
    // such as 2001.
    EXPECT_NE(fx.ReadIni().find("Area=" + GetParam() + "\n"), std::string::npos);
}

// The values cover a negative index, one beyond the 450 limit, the largest 32-bit integer, and
// 200, which is under the limit but is still treated as having no entry.
INSTANTIATE_TEST_SUITE_P(Areas, AreaOutsideTable, ::testing::Values("-1", "451", "2147483647", "200"));

struct Placement {
    const char* name;
    int left, top;
    int placedLeft, placedTop;
};
// GoogleTest finds this overload through the parameter's namespace and prints the case name in
// failure messages instead of the raw bytes.
void PrintTo(const Placement& c, std::ostream* os)
{
    *os << c.name;
}

class PlaceOnScreen : public ::testing::TestWithParam<Placement> {};

TEST_P(PlaceOnScreen, LostWindowsComeBack)
{
    const Placement& p = GetParam();
    Form1Fixture fx;
    // The work area starts at 0,24, so the fallback position 20,44 is its corner plus 20 each way.
    // It must be set before Open, which places the window.
    fx.view.workArea = {0, 24, 1280, 1000};
    fx.WriteIni("[Settings]\nTitleBar=0\nLeft=" + std::to_string(p.left) + "\nTop=" + std::to_string(p.top) + "\n");
    fx.Open();
    EXPECT_EQ(fx.view.Outer().left, p.placedLeft);
    EXPECT_EQ(fx.view.Outer().top, p.placedTop);
}

// At -150 a window 200 wide still shows 50 pixels and stays put, while at 1280 it starts exactly
// at the right edge and shows none. A lost window has both coordinates replaced: far_below moves
// from left 10 to 20 as well. The names double as test names, which allow only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Places, PlaceOnScreen,
                         ::testing::Values(Placement{"partly_off_the_left_edge", -150, 10, -150, 10},
                                           Placement{"far_left", -5000, 10, 20, 44},
                                           Placement{"far_below", 10, 100000, 20, 44},
                                           Placement{"just_past_the_right_edge", 1280, 10, 20, 44}),
                         [](const auto& info) { return std::string(info.param.name); });

// The clock size is that of the window without a title bar, and withTitle is the outer height once
// the bar is on; the width is the same in both states.
struct Resolution {
    const char* name;
    double dpi;
    ClientSize clock;
    int withTitle;
};
void PrintTo(const Resolution& c, std::ostream* os)
{
    *os << c.name;
}

class SizesFollowResolution : public ::testing::TestWithParam<Resolution> {};

TEST_P(SizesFollowResolution, ClockAndTitleBarHeights)
{
    const Resolution& r = GetParam();
    Form1Fixture fx;
    fx.view.dpi = r.dpi;
    fx.WriteIni("[Settings]\nTitleBar=0\n");
    fx.Open();
    EXPECT_EQ(fx.view.Client(), r.clock);
    // A double click on the hour switches the title bar on and the second one switches it off
    // again. The size must then return exactly, so that repeated switching cannot make the window
    // grow or shrink.
    fx.form().lblHourDblClick();
    EXPECT_EQ(fx.view.Outer().width, r.clock.width);
    EXPECT_EQ(fx.view.Outer().height, r.withTitle);
    fx.form().lblHourDblClick();
    EXPECT_EQ(fx.view.Client(), r.clock);
}

// The size is chosen, not scaled: 96.5 gets the same 250x80 as 120, since anything tested other
// than exactly 96 takes the larger layout. The bar adds 25 at 96 and 30 at the larger size.
INSTANTIATE_TEST_SUITE_P(Resolutions, SizesFollowResolution,
                         ::testing::Values(Resolution{"at_96", 96.0, {200, 70}, 95},
                                           Resolution{"at_120", 120.0, {250, 80}, 110},
                                           Resolution{"at_96_5_which_is_not_96", 96.5, {250, 80}, 110}),
                         [](const auto& info) { return std::string(info.param.name); });

// Names reach the view exactly as the file holds them; the view shows them
// as plain text.
TEST(WindowStartup, NamesPassUnchanged)
{
    Form1Fixture fx;
    // The name is everything after the offset, inner spaces included, and the equals sign in
    // "src=x" must not be taken for the one that ends the key. The control character at the end
    // must survive too.
    fx.WriteIni(
        "[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=2\n0=+01 00 <b>Bold</b> & Co &&\n1=+01 00 <img src=x>\x01\n");
    fx.Open();
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "<b>Bold</b> & Co &&");
    EXPECT_EQ(fx.view.rows[1], "<img src=x>\x01");
}

} // namespace
