// The zone list's filter line: typed text narrows the rows to the entries
// whose name or rule holds it, keys move and choose, Escape takes back.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/support/form1_logic_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

using Rows = std::vector<std::string>;

// UTF-8 bytes are spelt as hex escapes, and an escape runs on through every hex digit after it, so
// the letter following must not be one: the r in "\xBCrich" ends it. In an offset the second
// number counts hundredths of an hour, so India's "+05 50" is 5:30. Entries 3 and 4 have no rule
// and can match by name alone.
const std::string kTable = "[TimeZoneTable]\nTotal=6\n0=+05 50 India\n1=-03 00 Brasilia, Sao Paulo\n"
                           "2=+01 00 Z\xC3\xBCrich\n3=+09 00 Tokyo\n4=-03 50 Newfoundland\n5=+01 00 Berlin\n"
                           "[TimeZoneRules]\n0=Asia/Kolkata\n1=America/Sao_Paulo\n2=Europe/Zurich\n5=Europe/Berlin\n";

struct Typed {
    const char* name;
    std::string text;
    Rows shown; // "New Place..." is the last row whenever text is typed
};
// GoogleTest finds this by argument-dependent lookup, so a failure prints the case's name instead
// of its raw bytes.
void PrintTo(const Typed& c, std::ostream* os)
{
    *os << c.name;
}

class FilterNarrows : public ::testing::TestWithParam<Typed> {};

TEST_P(FilterNarrows, ToEntriesWhoseNameOrRuleHoldsTheText)
{
    Form1Fixture fx;
    fx.WriteIni(kTable);
    TForm1& f = fx.Open();
    f.TimeZone1Click();
    f.ZoneFilterEdited(GetParam().text);
    EXPECT_EQ(fx.view.ZoneRowTexts(), GetParam().shown);
    // Without a match the New Place row is the one left and takes the selection. Otherwise the
    // first match has it, by table index: "europe/" shows entries 2 and 5 and selects 2.
    EXPECT_EQ(fx.view.zoneRowSelected, GetParam().shown.size() > 1 ? fx.view.zoneRows.front() : kNewPlaceRow);
}

// These names go to GoogleTest unchanged, which accepts letters, digits and underscores and needs
// them unique. "kolk" reaches India through Asia/Kolkata, while "indiaasia" shows that name and
// rule are not joined into one text for the search.
INSTANTIATE_TEST_SUITE_P(
    Texts, FilterNarrows,
    ::testing::Values(Typed{"part_of_a_name", "sao", {"Brasilia, Sao Paulo", "New Place..."}},
                      Typed{"case_ignored", "BRASIL", {"Brasilia, Sao Paulo", "New Place..."}},
                      Typed{"accent_typed", "s\xC3\xA3o", {"Brasilia, Sao Paulo", "New Place..."}},
                      Typed{"accent_in_the_name", "zur", {"Z\xC3\xBCrich", "New Place..."}},
                      Typed{"rule_only", "kolk", {"India", "New Place..."}},
                      Typed{"blank_matches_the_rules_underscore", "sao paulo", {"Brasilia, Sao Paulo", "New Place..."}},
                      Typed{"rows_keep_table_order", "europe/", {"Z\xC3\xBCrich", "Berlin", "New Place..."}},
                      Typed{"no_match_leaves_only_new_place", "atlantis", {"New Place..."}},
                      Typed{"no_match_across_name_and_rule", "indiaasia", {"New Place..."}}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts with Tokyo, entry 3, as the file's zone and the list already open. The file has to be
// written before the form opens on it.
class Filter : public ::testing::Test {
protected:
    Form1Fixture fx;
    TForm1* f = nullptr;

    void SetUp() override
    {
        fx.WriteIni("[Timezone]\nArea=3\n" + kTable);
        f = &fx.Open();
        f->TimeZone1Click();
    }
};

// The unfiltered list has a row for all 450 places of the table, though the file fills six. The
// file's Area=3 does not count as a choice, hence the selection of -1.
TEST_F(Filter, OpensFocusedAndEmptyWithTodaysList)
{
    EXPECT_TRUE(fx.view.filterShown);
    EXPECT_EQ(fx.view.zoneRows.size(), 450u);
    EXPECT_FALSE(fx.view.newPlaceRow);
    EXPECT_EQ(fx.view.zoneRowSelected, -1); // nothing chosen yet this run
}

// "r" leaves entries 1, 2 and 5, and the selection holds those table indices, not positions on
// screen: Down goes 1, 2, 5 and Up returns to 2. Enter then sets the zone, saves it and folds the
// window back to the clock.
TEST_F(Filter, UpDownMoveAndEnterChoosesTheSelectedRow)
{
    f->ZoneFilterEdited("r"); // Brasilia, Sao Paulo; Zürich; Berlin
    f->ZoneFilterKey(ListKey::Up);
    EXPECT_EQ(fx.view.zoneRowSelected, 1); // stays at the top
    f->ZoneFilterKey(ListKey::Down);
    f->ZoneFilterKey(ListKey::Down);
    EXPECT_EQ(fx.view.zoneRowSelected, 5);
    EXPECT_EQ(fx.state().area, 3); // moving chooses nothing
    f->ZoneFilterKey(ListKey::Up);
    f->ZoneFilterKey(ListKey::Enter);
    EXPECT_EQ(fx.state().area, 2);
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "Z\xC3\xBCrich");
    EXPECT_EQ(fx.view.Client(), (ClientSize{200, 70}));
    EXPECT_NE(fx.ReadIni().find("Area=2"), std::string::npos);
}

// Each edit passes the whole text, so a shorter one searches the table again and brings Brasilia
// back. Tokyo was chosen by Enter in this run, so reopening selects row 3, where a first opening
// selects none.
TEST_F(Filter, BackspaceWidensAndTheEmptyFilterSelectsTheChosenRow)
{
    f->ZoneFilterEdited("tok");
    f->ZoneFilterKey(ListKey::Enter);
    f->TimeZone1Click();
    EXPECT_EQ(fx.view.filterText, ""); // each opening starts afresh
    EXPECT_EQ(fx.view.zoneRowSelected, 3);
    f->ZoneFilterEdited("b");
    f->ZoneFilterEdited("be");
    EXPECT_EQ(fx.view.ZoneRowTexts(), (Rows{"Berlin", "New Place..."}));
    f->ZoneFilterEdited("b");
    EXPECT_EQ(fx.view.ZoneRowTexts(), (Rows{"Brasilia, Sao Paulo", "Berlin", "New Place..."}));
    f->ZoneFilterEdited("");
    EXPECT_EQ(fx.view.zoneRows.size(), 450u);
    EXPECT_FALSE(fx.view.newPlaceRow);
    EXPECT_EQ(fx.view.zoneRowSelected, 3);
}

// The height tells the two steps apart: 325 with the list open, 70 for the clock alone.
TEST_F(Filter, EscapeClearsTheTextThenClosesChangingNothing)
{
    const std::string before = fx.ReadIni();
    f->ZoneFilterEdited("tok");
    f->ZoneFilterKey(ListKey::Escape);
    EXPECT_EQ(fx.view.filterText, "");
    EXPECT_EQ(fx.view.zoneRows.size(), 450u);
    EXPECT_EQ(fx.view.Client(), (ClientSize{200, 325})); // still open
    f->ZoneFilterKey(ListKey::Escape);
    EXPECT_EQ(fx.view.Client(), (ClientSize{200, 70}));
    EXPECT_FALSE(fx.view.filterShown);
    EXPECT_EQ(fx.state().area, 3);
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "Tokyo");
    EXPECT_EQ(fx.ReadIni(), before);
    f->TimeZone1Click(); // and it opens again
    EXPECT_EQ(fx.view.Client(), (ClientSize{200, 325}));
}

// "Kathm" matches nothing, so Enter acts on the New Place row and hands the text on as the
// dialog's search. With "r" the selection runs 1, 2, 5, New Place, and the fourth Down stays
// there. Cancelling leaves the zone at 3.
TEST_F(Filter, EnterWithoutAMatchOrOnTheLastRowStartsTheDialogWithTheText)
{
    f->ZoneFilterEdited("Kathm");
    f->ZoneFilterKey(ListKey::Enter);
    EXPECT_TRUE(fx.view.placeDialogOpen);
    EXPECT_EQ(fx.view.placeSearch, "Kathm");
    f->PlaceKey(ListKey::Escape);
    EXPECT_FALSE(fx.view.placeDialogOpen);

    f->ZoneFilterEdited("r");
    for (int i = 0; i < 4; ++i) // past the three entries, and no further
        f->ZoneFilterKey(ListKey::Down);
    EXPECT_EQ(fx.view.zoneRowSelected, kNewPlaceRow);
    f->ZoneFilterKey(ListKey::Enter);
    EXPECT_EQ(fx.view.placeSearch, "r");
    f->PlaceKey(ListKey::Escape);
    f->ListBox1Click(kNewPlaceRow); // a click on that row
    EXPECT_TRUE(fx.view.placeDialogOpen);
    EXPECT_EQ(fx.state().area, 3);
}

TEST_F(Filter, TitleBarSwitchClosesTheListSoTheNextOpeningStartsAfresh)
{
    f->ZoneFilterEdited("tok");
    f->lblHourDblClick();
    EXPECT_FALSE(fx.view.filterShown);
    f->TimeZone1Click();
    EXPECT_EQ(fx.view.filterText, "");
    EXPECT_EQ(fx.view.zoneRows.size(), 450u);
}

// Index 449 is the last a full table has, so this covers its upper end. "place 44" finds 44 and
// 440 to 449 but not 144, because the blank must come right before the digits.
TEST(FilterOfAFullTable, FindsAnyOfItsRowsAndChoosesByEnter)
{
    std::string ini = "[TimeZoneTable]\nTotal=450\n";
    for (int i = 0; i < 450; ++i)
        ini += std::to_string(i) + "=+01 00 Place " + std::to_string(i) + "\n";
    Form1Fixture fx;
    fx.WriteIni(ini);
    TForm1& f = fx.Open();
    f.TimeZone1Click();
    f.ZoneFilterEdited("place 44");
    // The New Place row is not among these indices although text is typed; the view reports it
    // apart, in newPlaceRow.
    EXPECT_EQ(fx.view.zoneRows, (std::vector<int>{44, 440, 441, 442, 443, 444, 445, 446, 447, 448, 449}));
    f.ZoneFilterEdited("place 449");
    f.ZoneFilterKey(ListKey::Enter);
    EXPECT_EQ(fx.state().area, 449);
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "Place 449");
}

} // namespace
