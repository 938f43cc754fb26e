// "&New Place...": the places of a small time-zone database, searched, and
// the one chosen added to the file's table as a hand-written entry.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "core/unix_time.h"

#include "zones/tzdata_places.h"

#include "tests/support/fake_zone_rules.h"
#include "tests/support/form1_logic_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

using Rows = std::vector<std::string>;

// The date matters as much as the time: on 1 July the zones with summer time are in it, so an
// offset in force now differs from the standard one.
UtcTime July(int hour, int minute, int second)
{
    UtcTime t = At(hour, minute, second);
    t.wYear = 2026;
    t.wMonth = 7;
    t.wDay = 1;
    return t;
}

// Gives 01:00 UTC on that day, the moment at which European clocks change. The casts are there
// because the date's fields are 16 bits wide.
UnixSeconds Instant(int year, int month, int day)
{
    UtcTime t = At(1, 0, 0);
    t.wYear = static_cast<std::uint16_t>(year);
    t.wMonth = static_cast<std::uint16_t>(month);
    t.wDay = static_cast<std::uint16_t>(day);
    return UnixSecondsOf(t);
}

// The zones of tests/data/places, with summer time where they have it.
std::shared_ptr<FakeZoneRules> Rules()
{
    // Each pair is an instant and the offset in minutes east of UTC from then on: 345 is 5:45 and
    // -150 is -2:30. The test date, 1 July 2026, falls between the two changes of St Johns and of
    // Berlin, so -150 and 120 are in force and -210 and 60 are their standard offsets.
    auto rules = std::make_shared<FakeZoneRules>();
    rules->zones["Asia/Kathmandu"] = {{0, 345}};
    rules->zones["Asia/Kolkata"] = {{0, 330}};
    rules->zones["Asia/Tokyo"] = {{0, 540}};
    rules->zones["America/St_Johns"] = {{Instant(2026, 3, 8), -150}, {Instant(2026, 11, 1), -210}};
    rules->zones["Europe/Berlin"] = {{Instant(2026, 3, 29), 120}, {Instant(2026, 10, 25), 60}};
    rules->zones["America/Sao_Paulo"] = {{0, -180}};
    rules->zones["Africa/Abidjan"] = {{0, 0}};
    return rules;
}

// The rows keep this order and are not sorted by name. Their offsets are those of the test's date,
// so Berlin shows +02:00 and St Johns -02:30.
const Rows kAllPlaces = {"Kathmandu, Nepal, UTC+05:45",
                         "Kolkata, India, UTC+05:30",
                         "Tokyo, Japan, UTC+09:00",
                         "St Johns, Canada, UTC-02:30",
                         "Berlin, Germany, UTC+02:00",
                         "Sao Paulo, Brazil, UTC-03:00",
                         "Abidjan, C\xC3\xB4te d'Ivoire, UTC+00:00"};

// A hand-written file whose eight values are what the window saves, so that
// an addition changes only the table and the chosen zone.
const std::string kSettings = "[Settings]\nTop=20\nLeft=20\nOnTop=0\nTitleBar=1\nAppearance=0\n"
                              "[Timezone]\nArea=0\n[Colors]\nBackground=16776960\nText=0\n";
// Uneven on purpose for the comparisons: a comment, blanks around Total's value, empty lines and a
// foreign section must all come through an addition byte for byte.
const std::string kTable = "[TimeZoneTable]\n; mine, by hand\nTotal = 2 \n0=+00 00 Greenwich\n1=+01 00 Paris\n\n"
                           "[TimeZoneRules]\n1=Europe/Paris\n\n[Mine]\nx = y\n";

class NewPlace : public ::testing::Test {
protected:
    Form1Fixture fx;

    // Rules, places, clock and file are all in place before the form opens. A test that needs
    // another catalogue or a separate path for writing sets these itself and calls Open directly.
    TForm1& OpenWith(const std::string& ini, const std::string& database = ZORVANE_PLACES_DATA)
    {
        fx.zoneRules = Rules();
        fx.places = TzdataPlaces(database);
        fx.now = July(12, 34, 56);
        fx.WriteIni(ini);
        return fx.Open();
    }

    // Enter takes the selected row, which after a search is the first, so the text must bring the
    // wanted place to the top. The form must already be open.
    void Choose(const std::string& search)
    {
        fx.form().NewPlace1Click();
        fx.form().PlaceSearchEdited(search);
        fx.form().PlaceKey(ListKey::Enter);
    }
};

// Opening the dialog lists the places before anything is typed, and an empty message means the
// database was found.
TEST_F(NewPlace, OffersEveryPlaceWithItsOffsetNowTheFirstSelected)
{
    OpenWith(kSettings).NewPlace1Click();
    EXPECT_TRUE(fx.view.placeDialogOpen);
    EXPECT_EQ(fx.view.placeDialogRows, kAllPlaces);
    EXPECT_EQ(fx.view.placeSelected, 0);
    EXPECT_EQ(fx.view.placeMessage, "");
}

TEST_F(NewPlace, SearchMatchesCityCountryCodeAndZoneIdIgnoringCaseAndAccents)
{
    TForm1& f = OpenWith(kSettings);
    f.NewPlace1Click();
    const struct {
        std::string search;
        Rows shown;
    } cases[] = {
        {"germany", {"Berlin, Germany, UTC+02:00"}},
        {"DENMARK", {"Berlin, Germany, UTC+02:00"}}, // every country of the zone
        {"np", {"Kathmandu, Nepal, UTC+05:45"}},     // the code
        {"asia/k", {"Kathmandu, Nepal, UTC+05:45", "Kolkata, India, UTC+05:30"}},
        {"s\xC3\xA3o", {"Sao Paulo, Brazil, UTC-03:00"}},
        {"cote", {"Abidjan, C\xC3\xB4te d'Ivoire, UTC+00:00"}},
        {"st johns", {"St Johns, Canada, UTC-02:30"}},
        {"atlantis", {}},
    };
    // The searches follow one another in the same dialog without clearing, so each must start from
    // all the places and not from the rows left by the last. "atlantis" leaves none and the
    // selection becomes -1.
    for (const auto& c : cases) {
        f.PlaceSearchEdited(c.search);
        EXPECT_EQ(fx.view.placeDialogRows, c.shown) << c.search;
        EXPECT_EQ(fx.view.placeSelected, c.shown.empty() ? -1 : 0) << c.search;
    }
    f.PlaceSearchEdited("");
    EXPECT_EQ(fx.view.placeDialogRows, kAllPlaces);
}

// Up on the first row stays at 0. After Escape the earlier selection of row 2 must not be usable
// any more, so a late Enter leaves the file as it was. A double click chooses by row number
// without Enter: row 2 is Tokyo.
TEST_F(NewPlace, UpDownMoveEnterChoosesEscapeCloses)
{
    TForm1& f = OpenWith(kSettings + kTable);
    const std::string before = fx.ReadIni();
    f.NewPlace1Click();
    f.PlaceKey(ListKey::Up);
    EXPECT_EQ(fx.view.placeSelected, 0);
    f.PlaceKey(ListKey::Down);
    f.PlaceKey(ListKey::Down);
    EXPECT_EQ(fx.view.placeSelected, 2);
    f.PlaceKey(ListKey::Escape);
    EXPECT_FALSE(fx.view.placeDialogOpen);
    EXPECT_EQ(fx.ReadIni(), before);
    f.PlaceKey(ListKey::Enter); // the dialog is gone: nothing to choose
    EXPECT_EQ(fx.ReadIni(), before);

    f.NewPlace1Click();
    f.PlaceRowDoubleClicked(2);
    EXPECT_FALSE(fx.view.placeDialogOpen);
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "Tokyo");
}

struct Added {
    const char* name;
    std::string search;
    std::string entry; // the line the table gets as entry 2
    std::string rule;
    std::string face; // at 12:34:57 UTC on 2026-07-01
};
void PrintTo(const Added& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second ::testing::Test base beside NewPlace's own.
class AddsAnEntry : public NewPlace, public ::testing::WithParamInterface<Added> {};

TEST_P(AddsAnEntry, AsAHandWrittenOneAndShowsIt)
{
    const Added& c = GetParam();
    OpenWith(kSettings + kTable);
    Choose(c.search);
    // The whole file is compared, so anything beyond four changes fails: Area becomes 2, Total
    // becomes 3 with its blanks kept, and the entry and its rule each follow the last line of
    // their section, before the empty line.
    EXPECT_EQ(fx.ReadIni(), "[Settings]\nTop=20\nLeft=20\nOnTop=0\nTitleBar=1\nAppearance=0\n"
                            "[Timezone]\nArea=2\n[Colors]\nBackground=16776960\nText=0\n"
                            "[TimeZoneTable]\n; mine, by hand\nTotal = 3 \n0=+00 00 Greenwich\n1=+01 00 Paris\n" +
                                c.entry + "\n\n[TimeZoneRules]\n1=Europe/Paris\n2=" + c.rule + "\n\n[Mine]\nx = y\n");
    EXPECT_EQ(fx.state().area, 2);
    // Nine characters precede the name: two for "2=" and seven for an offset such as "+09 00 ".
    // This holds while the index has one digit.
    EXPECT_EQ(fx.view.rows[2], c.entry.substr(9));
    fx.TickAt(July(12, 34, 57));
    EXPECT_EQ(fx.view.Face(), c.face);
    EXPECT_TRUE(fx.view.errors.empty());
    EXPECT_TRUE(fx.view.notices.empty());
}

// The fraction is in hundredths, so 5:45 is written "+05 75". St Johns shows that the clock
// follows the rule: 12:34:57 less 2:30 is 10:04:57, while its entry's -03 50 would give 09:04:57.
INSTANTIATE_TEST_SUITE_P(
    Offsets, AddsAnEntry,
    ::testing::Values(Added{"whole_hours", "tokyo", "2=+09 00 Tokyo", "Asia/Tokyo", "21:34:57"},
                      Added{"half_hour", "kolkata", "2=+05 50 Kolkata", "Asia/Kolkata", "18:04:57"},
                      Added{"three_quarters", "nepal", "2=+05 75 Kathmandu", "Asia/Kathmandu", "18:19:57"},
                      // In summer: the entry keeps the standard offset, the face the rule's.
                      Added{"negative_in_summer", "canada", "2=-03 50 St Johns", "America/St_Johns", "10:04:57"},
                      Added{"summer_time_east", "berlin", "2=+01 00 Berlin", "Europe/Berlin", "14:34:57"}),
    [](const auto& info) { return std::string(info.param.name); });

// Read afresh, the added entry is the table's like any other.
// The list opened to add a place beneath the clock: the place found becomes
// a new row there, and the big clock keeps its zone.
TEST_F(NewPlace, FoundWhileAddingAPlaceItBecomesARow)
{
    // AddPlace1Click changes what a choice in the list means, and that must last through the
    // dialog. The new entry 2 becomes a row beneath the clock, while area stays 0 and the big
    // clock stays on Greenwich.
    TForm1& f = OpenWith(kSettings + kTable);
    f.AddPlace1Click();
    f.ZoneFilterEdited("nepal");
    f.ZoneFilterKey(ListKey::Enter); // no entry matches: the dialog, with the text
    ASSERT_TRUE(fx.view.placeDialogOpen);
    f.PlaceKey(ListKey::Enter);
    EXPECT_EQ(fx.state().area, 0);
    ASSERT_EQ(fx.state().places.rows.size(), 1u);
    EXPECT_EQ(fx.state().places.rows[0].entry, 2u);
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "Greenwich");
    EXPECT_NE(fx.ReadIni().find("2=+05 75 Kathmandu\n"), std::string::npos);
}

// The second form gets the saved text and the rules but no place catalogue, so the name must come
// from the file itself. 12:34:56 plus 5:45 is 18:19:56.
TEST_F(NewPlace, TheNextStartLoadsTheAddedEntry)
{
    OpenWith(kTable);
    Choose("nepal");
    Form1Fixture again;
    again.zoneRules = Rules();
    again.now = July(12, 34, 56);
    again.WriteIni(fx.ReadIni());
    again.Open();
    EXPECT_EQ(again.view.Text(Control::lblQTH), "Kathmandu");
    EXPECT_EQ(again.view.Face(), "18:19:56");
}

// The first entry of a new table has index 0, and Area names it. The comparison also fixes the
// order of the added sections: table and rules first, then the settings.
TEST_F(NewPlace, AFileWithoutATableGetsOneAtItsEnd)
{
    OpenWith("; nothing yet\n");
    Choose("nepal");
    EXPECT_EQ(fx.ReadIni(), "; nothing yet\n[TimeZoneTable]\nTotal=1\n0=+05 75 Kathmandu\n"
                            "[TimeZoneRules]\n0=Asia/Kathmandu\n"
                            "[Settings]\nTop=20\nLeft=20\nOnTop=0\nTitleBar=1\nAppearance=0\n"
                            "[Timezone]\nArea=0\n[Colors]\nBackground=16776960\nText=0\n");
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "Kathmandu");
}

// The match goes by rule, not by name: the search finds Kathmandu, yet the existing entry called
// Nepal is taken.
TEST_F(NewPlace, AnEntryWithThatRuleIsChosenInsteadOfASecond)
{
    OpenWith(kSettings + "[TimeZoneTable]\nTotal=2\n0=+00 00 Greenwich\n1=+05 75 Nepal\n"
                         "[TimeZoneRules]\n1=Asia/Kathmandu\n");
    Choose("kathmandu");
    EXPECT_EQ(fx.state().area, 1);
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "Nepal");
    // Splices the new Area into the old text; 6 is the length of "Area=0". Total and the table
    // stay as they were.
    EXPECT_EQ(fx.ReadIni(), kSettings.substr(0, kSettings.find("Area=0")) + "Area=1" +
                                kSettings.substr(kSettings.find("Area=0") + 6) +
                                "[TimeZoneTable]\nTotal=2\n0=+00 00 Greenwich\n1=+05 75 Nepal\n"
                                "[TimeZoneRules]\n1=Asia/Kathmandu\n");
}

// With 450 entries the indices 0 to 449 are used up. The notice replaces the addition, the dialog
// closes, and neither the file nor the chosen zone changes.
TEST_F(NewPlace, AFullTableSaysSoAndAddsNothing)
{
    std::string ini = kSettings + "[TimeZoneTable]\nTotal=450\n";
    for (int i = 0; i < 450; ++i)
        ini += std::to_string(i) + "=+01 00 Place " + std::to_string(i) + "\n";
    OpenWith(ini);
    Choose("nepal");
    EXPECT_EQ(fx.view.notices, Rows{"The zone table is full (450 entries)."});
    EXPECT_EQ(fx.ReadIni(), ini);
    EXPECT_EQ(fx.state().area, 0);
    EXPECT_FALSE(fx.view.placeDialogOpen);
}

TEST_F(NewPlace, AFailedWriteIsShownAndAddsNothing)
{
    fx.zoneRules = Rules();
    fx.places = TzdataPlaces(ZORVANE_PLACES_DATA);
    fx.WriteIni(kTable);
    // A plain file in the folder's place makes the write fail whatever rights the test runs with,
    // which a read-only folder would not do for an administrator.
    ASSERT_TRUE(WriteBytes(fx.dir().File("not-a-folder"), ""));
    fx.Open({fx.IniPath(), fx.dir().File("not-a-folder/z.INI")}); // a file stands where the folder would be
    Choose("nepal");
    ASSERT_EQ(fx.view.errors.size(), 1u);
    EXPECT_NE(fx.view.errors[0].find("kann nicht geschrieben werden."), std::string::npos);
    EXPECT_EQ(fx.state().area, 0);
    // The table in memory must not run ahead of the file: after the failed write there is still no
    // row 2, and the zone stays 0.
    EXPECT_EQ(fx.view.rows.count(2), 0u);
    EXPECT_EQ(fx.ReadIni(), kTable);
}

TEST_F(NewPlace, WithoutADatabaseTheDialogSaysSoAndChangesNothing)
{
    // Two ways to have no database: a folder that does not exist, and one that exists but holds no
    // such data. OpenWith writes the file anew in each round, so both start alike.
    for (const std::string& folder : {fx.dir().File("no-such-folder"), fx.dir().path().string()}) {
        TForm1& f = OpenWith(kTable, folder);
        f.NewPlace1Click();
        EXPECT_EQ(fx.view.placeMessage, "No time-zone database found.") << folder;
        EXPECT_TRUE(fx.view.placeDialogRows.empty());
        f.PlaceKey(ListKey::Enter);
        EXPECT_EQ(fx.ReadIni(), kTable);
        EXPECT_EQ(fx.view.Text(Control::lblQTH), "Greenwich");
    }
}

// The database is read when the dialog first opens, and once.
class CountingCatalog : public PlaceCatalog {
public:
    std::unique_ptr<PlaceCatalog> real = TzdataPlaces(ZORVANE_PLACES_DATA);
    // Mutable because Places() is const and still has to count its calls.
    mutable int asked = 0;
    std::optional<std::vector<Place>> Places() const override
    {
        ++asked;
        return real->Places();
    }
};

// Opening the form must not ask the catalogue at all. The second opening goes through the menu and
// still shows every place with the count at 1, so the rows come from what the first one read. The
// test keeps its own pointer to the catalogue to read the count.
TEST_F(NewPlace, TheDatabaseIsReadAtTheFirstOpeningOnly)
{
    auto catalog = std::make_shared<CountingCatalog>();
    fx.zoneRules = Rules();
    fx.places = catalog;
    TForm1& f = fx.Open();
    EXPECT_EQ(catalog->asked, 0);
    f.NewPlace1Click();
    f.PlaceKey(ListKey::Escape);
    f.Run(MenuItem::NewPlace1);
    EXPECT_EQ(catalog->asked, 1);
    EXPECT_EQ(fx.view.placeDialogRows.size(), kAllPlaces.size());
}

} // namespace
