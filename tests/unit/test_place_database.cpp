// The system's own tz database: every place it lists can be added, with its
// rule's standard offset as the entry's fixed one and a rule the clock's
// "--zones" resolves.
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <sstream>

#include "core/unix_time.h"
#include "core/zone_entry_text.h"

#include "settings/zone_table_addition.h"

#include "zones/system_zone_rules.h"
#include "zones/tzdata_places.h"

#include "window/place_search.h"

#include "app/zone_listing.h"

#include "tests/support/temp_dir.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// The C library's standard offset of the zone, in minutes east.
int LibcStandardMinutes(const std::string& zoneId)
{
    setenv("TZ", (":" + zoneId).c_str(), 1);
    tzset();
    return static_cast<int>(-timezone / 60);
}

TEST(PlaceDatabase, EveryZoneAddsAnEntryWithItsStandardOffsetAndAKnownRule)
{
    const auto places = TzdataPlaces()->Places();
    if (!places)
        GTEST_SKIP() << "no tz database installed";
    const auto rules = SystemZoneRules();
    const UnixSeconds now = static_cast<UnixSeconds>(std::time(nullptr));
    const std::vector<FoundPlace> rows = MakePlaceRows(*places, *rules, now);
    EXPECT_EQ(rows.size(), places->size()); // every zone of the table is offered

    TempDir dir;
    const std::string path = dir.File("zorvane.INI");
    SettingsFile file(path);
    std::size_t expected = 0;
    for (const FoundPlace& row : rows) {
        EXPECT_EQ(row.standardMinutes, LibcStandardMinutes(row.zoneId)) << row.zoneId;
        const ZoneTableAddition added = AddZoneEntry(file, ZoneEntryText(row.standardMinutes, row.city), row.zoneId);
        EXPECT_EQ(added.entry, expected++);
    }
    file.Commit();

    // "--zones" lists each entry: its fixed offset and the rule it resolves.
    const SettingsFile reread(path);
    std::istringstream listing(ZoneListing(reread, path, *rules, now));
    std::string line;
    for (int header = 0; header < 3; ++header)
        std::getline(listing, line);
    for (const FoundPlace& row : rows) {
        ASSERT_TRUE(std::getline(listing, line));
        const std::string fixed = UtcOffsetText(row.standardMinutes).substr(3);
        EXPECT_NE(line.find("  " + fixed + "  " + row.zoneId + " "), std::string::npos) << line;
        EXPECT_EQ(line.find("unknown zone"), std::string::npos) << line;
    }
}

} // namespace
