// The tz database's place tables as they are read: each line a place, and
// lines that are hostile or damaged passed over without harm.
#include <gtest/gtest.h>
#include <string>

#include "zones/tzdata_places.h"

#include "tests/support/temp_dir.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// The byte \xFF cannot occur in UTF-8, so FR has a row here but no usable name, while AR, which a
// test below looks up, has no row. The escape ends at the "n"; a letter from a to f in its place
// would become part of the escape.
const std::string kCountries = "#code\tname\nNP\tNepal\nDE\tGermany\nDK\tDenmark\nFR\tFr\xFFnce\n";

// Flattens the places to one line apiece, so that a single string comparison checks their number
// and order along with their ids, cities and countries.
std::string Summary(const std::vector<Place>& places)
{
    std::string text;
    for (const Place& p : places) {
        text += p.zoneId + "|" + p.city;
        for (const Country& c : p.countries)
            text += "|" + c.code + "=" + c.name;
        text += "\n";
    }
    return text;
}

TEST(PlaceTables, EachDataLineIsAPlaceWithItsCountriesAndCity)
{
    // The "\r" must not end up in the first id. The city is taken from the id's last part, with
    // underscores as blanks, and not from the comment column: "America/Argentina/Buenos_Aires"
    // gives "Buenos Aires" without the "(BA, CF)".
    const std::string zones = "# comment\nNP\t+2743+08519\tAsia/Kathmandu\r\n"
                              "DE,DK\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
                              "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
                              "FR\t+4852+00220\tEurope/Paris"; // no last line break
    EXPECT_EQ(Summary(ParsePlaceTables(zones, kCountries)),
              "Asia/Kathmandu|Kathmandu|NP=Nepal\n"
              "Europe/Berlin|Berlin|DE=Germany|DK=Denmark\n"
              "America/Argentina/Buenos_Aires|Buenos Aires|AR=AR\n" // a code without a name shows as itself
              "Europe/Paris|Paris|FR=FR\n");                        // so does one whose name is not UTF-8
}

TEST(PlaceTables, HostileLinesArePassedOver)
{
    // Good lines stand first and last, so the test also shows that reading goes on after a bad
    // one. The first literal is wrapped in std::string because two bare literals cannot be joined
    // with +.
    const std::string zones = std::string("NP\t+2743+08519\tAsia/Kathmandu\n") +
                              "XX\t+0000+00000\t../../etc/passwd\n"
                              "XX\t+0000+00000\t/etc/shadow\n"
                              "XX\t+0000+00000\tEurope/../../x\n"
                              "XX\t+0000+00000\tlocaltime\n"
                              "JP\t+353916+1394441\tAsia/Tokyo\tKant\xC5\n" + // not UTF-8
                              "XX\t+0000+00000\tEurope/Berlin\t" +
                              std::string(5000, 'x') + "\n" +                             // overlong
                              "XX\t+0000+00000\tAmerica/" + std::string(40, 'A') + "\n" + // no id is so long
                              "XX\tEurope/Berlin\n"                                       // a column short
                              "\n\t\t\n"
                              "de,D1,DE\t+5230+01322\tEurope/Berlin\n"; // only the well-formed code
    EXPECT_EQ(Summary(ParsePlaceTables(zones, kCountries)),
              "Asia/Kathmandu|Kathmandu|NP=Nepal\nEurope/Berlin|Berlin|DE=Germany\n");
}

TEST(PlaceTables, TheFolderTakesZoneTabWhereZone1970TabIsMissing)
{
    TempDir dir;
    ASSERT_TRUE(WriteBytes(dir.File("iso3166.tab"), kCountries));
    ASSERT_TRUE(WriteBytes(dir.File("zone.tab"), "NP\t+2743+08519\tAsia/Kathmandu\n"));
    const auto places = TzdataPlaces(dir.path().string())->Places();
    ASSERT_TRUE(places);
    EXPECT_EQ(Summary(*places), "Asia/Kathmandu|Kathmandu|NP=Nepal\n");
}

TEST(PlaceTables, MissingEmptyOrHugeTablesAreNoDatabase)
{
    // A "-" leaves the file out altogether, which is not the same as an empty file. A table that
    // can be read but holds no place also counts as no database, not as an empty list. The huge
    // table has 2 << 20 = 2,097,152 bytes.
    const struct {
        const char* name;
        std::string zones;     // zone1970.tab; "-": none
        std::string countries; // iso3166.tab; "-": none
    } cases[] = {
        {"no country names", "NP\t+2743+08519\tAsia/Kathmandu\n", "-"},
        {"no zones", "-", kCountries},
        {"not one place", "# nothing\n../x\t\t\n", kCountries},
        {"huge", std::string(2 << 20, '#'), kCountries},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps one case's tables from supplying what the next one
        // leaves out.
        TempDir dir;
        if (c.zones != "-") {
            ASSERT_TRUE(WriteBytes(dir.File("zone1970.tab"), c.zones));
        }
        if (c.countries != "-") {
            ASSERT_TRUE(WriteBytes(dir.File("iso3166.tab"), c.countries));
        }
        EXPECT_FALSE(TzdataPlaces(dir.path().string())->Places()) << c.name;
    }
}

} // namespace
