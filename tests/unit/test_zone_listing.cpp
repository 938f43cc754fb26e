// "zorvane --zones": the table as the clock reads it, entry by entry.
#include <gtest/gtest.h>
#include <string>

#include "settings/ini/document_reader.h"

#include "app/zone_listing.h"

#include "tests/support/fake_zone_rules.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// Renders the listing for settings given as text and compares it with the expected lines. The text
// is parsed into a document, read through a DocumentReader and joined with fake zone rules at a
// given instant, so neither the machine's clock nor its time-zone database affects the result.
std::string Listing(const std::string& bytes, UnixSeconds now)
{
    const ProfileDocument doc(bytes);
    const DocumentReader reader(doc);
    FakeZoneRules rules;
    // Each pair is an instant and the minutes east that hold from then on. On 2026-07-01 the first
    // Berlin pair applies, giving +02:00, and the second is the next change; Kathmandu's 345
    // minutes are +05:45 with nothing later.
    rules.zones["Europe/Berlin"] = {{1774746000, 120}, {1792890000, 60}}; // 2026-03-29, 2026-10-25 01:00 UTC
    rules.zones["Asia/Kathmandu"] = {{0, 345}};
    return ZoneListing(reader, "/home/u/.config/zorvane/zorvane.INI", rules, now);
}

// Each kind of entry: fixed (with the clock's own reading of +05 30), ruled
// with a next change, ruled with none known, unknown, and not an id at all.
TEST(ZoneListing, EveryEntryAsTheClockReadsIt)
{
    // The second number of an offset is hundredths of an hour: 30 gives 18 minutes, 75 gives 45
    // and 50 gives 30. Entries 3 and 5 have rules that are not found and keep their fixed offsets.
    const std::string listing = Listing(
        "[TimeZoneTable]\nTotal=6\n0=+05 30 Odd\n1=+01 00 Berlin\n2=+05 75 Nepal\n3=+03 00 Nowhere\n"
        "4=-03 50 Newfoundland\n5=+00 00 Path\n"
        "[TimeZoneRules]\n1=Europe/Berlin\n2=Asia/Kathmandu\n3=Europe/Atlantis\n5=../../etc/passwd\n",
        1782864000); // 2026-07-01 00:00 UTC
    EXPECT_EQ(listing, "Settings file: /home/u/.config/zorvane/zorvane.INI\n"
                       "Offsets now at 2026-07-01 00:00 UTC\n"
                       "Entry  Name          Fixed   Rule              Now     Next change\n"
                       "    0  Odd           +05:18  -                 +05:18  fixed\n"
                       "    1  Berlin        +01:00  Europe/Berlin     +02:00  2026-10-25 01:00 UTC\n"
                       "    2  Nepal         +05:45  Asia/Kathmandu    +05:45  none known\n"
                       "    3  Nowhere       +03:00  Europe/Atlantis   +03:00  unknown zone\n"
                       "    4  Newfoundland  -03:30  -                 -03:30  fixed\n"
                       "    5  Path          +00:00  ../../etc/passwd  +00:00  unknown zone\n");
}

// Only the places the clock shows: not the clock's own zone, a duplicate or
// an index past the table.
TEST(ZoneListing, MarksThePlacesShown)
{
    // Of the five places, 2 comes first and is place 1, 0 is the clock's own Area, the second 2 is
    // a duplicate and 7 is past the three entries. Entry 1 is therefore place 2: skipped ones use
    // up no number.
    const std::string listing = Listing("[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=3\n0=+01 00 A\n1=+02 00 B\n"
                                        "2=+03 00 C\n[MorePlaces]\nTotal=5\n0=2\n1=0\n2=2\n3=7\n4=1\n",
                                        0);
    EXPECT_NE(listing.find("    0  A     +01:00  -     +01:00  fixed\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("    1  B     +02:00  -     +02:00  fixed  (place 2)\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("    2  C     +03:00  -     +03:00  fixed  (place 1)\n"), std::string::npos) << listing;
}

// The whole text is compared, so neither the time line nor the column headings may appear when
// there are no entries.
TEST(ZoneListing, NoTableSaysSo)
{
    EXPECT_EQ(Listing("[Settings]\nTop=3\n", 0),
              "Settings file: /home/u/.config/zorvane/zorvane.INI\n"
              "No zones: the section [TimeZoneTable] has no entries (Total is missing or 0).\n");
}

TEST(ZoneListing, TooLongATableListsWhatTheClockLoads)
{
    // Indexes run to 459, past the maximum of 450. Entry 450 is still listed by name but without
    // its +01 00, and 451 onwards is left out.
    std::string ini = "[TimeZoneTable]\nTotal=460\n";
    for (int i = 0; i < 460; ++i)
        ini += std::to_string(i) + "=+01 00 Zone " + std::to_string(i) + "\n";
    const std::string listing = Listing(ini, 0);
    EXPECT_NE(listing.find("  449  Zone 449  +01:00"), std::string::npos);
    EXPECT_NE(listing.find("  450  Zone 450  +00:00"), std::string::npos) << "entry 450 keeps offset 0";
    EXPECT_EQ(listing.find("Zone 451"), std::string::npos);
    EXPECT_NE(listing.find("Der Index der Liste überschreitet das Maximum (450)\n"), std::string::npos);
}

} // namespace
