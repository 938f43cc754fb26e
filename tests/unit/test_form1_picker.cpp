// The zone picker: the list opened, a row chosen, nothing chosen.
#include <gtest/gtest.h>

#include "tests/support/form1_logic_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// Drives the zone list through a fake view: opening it enlarges the client area, and a click on a
// valid row closes it again and sets the stored area, the zone label and the offset the face runs
// on. Rows without a name fall back to UTC and area 0, and rows outside the list change nothing.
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
    // 22:45:01 UTC reads 08:30:01 here, so Eucla's entry is 9 hours 45 minutes ahead, past
    // midnight.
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
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const Nameless& c, std::ostream* os)
{
    *os << c.name;
}

class EmptyNamesShowUtc : public ::testing::TestWithParam<Nameless> {};

TEST_P(EmptyNamesShowUtc, AndSelectTheFirstEntry)
{
    Form1Fixture fx;
    // Starts from area 1, so that the 0 expected below can only come from the click.
    fx.WriteIni("[Timezone]\nArea=1\n" + kZones);
    fx.now = At(22, 45, 0);
    fx.Open().ListBox1Click(GetParam().row);
    fx.TickAt(At(22, 45, 1));
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "UTC");
    EXPECT_EQ(fx.state().area, 0);
    // The stored area does not tell which offset runs: row 3 leaves 0 there too, yet its face is
    // two hours ahead of UTC.
    EXPECT_EQ(fx.view.Face(), GetParam().face);
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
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
    // 449 is still a row, as the last case above shows, so 450 is the first one past the end. The
    // list is not reopened between the two clicks: the second relies on the first having left it
    // open.
    for (int row : {-1, 450}) {
        f.ListBox1Click(row);
        EXPECT_EQ(fx.view.Client(), (ClientSize{200, 325})) << row;
        EXPECT_EQ(fx.state().area, 1) << row;
        EXPECT_EQ(fx.view.Text(Control::lblQTH), "Newfoundland") << row;
    }
}

} // namespace
