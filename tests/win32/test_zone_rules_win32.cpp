// The registry's zones through CLDR's table, against the tz database's
// answers: zone_rules_oracle.py works them out on Linux from the system's
// zoneinfo and names their file in ZORVANE_ZONE_CASES, and the starter
// table's rules in ZORVANE_STARTER_RULES.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/search_fold.h"

#include "zones/system_zone_rules.h"
#include "zones/system_zone_rules_win32.h"
#include "zones/windows_places.h"
#include "zones/windows_zone_names.h"

#include "window/narrowed_list.h"
#include "window/place_search.h"

using namespace zorvane;

namespace {

constexpr int kMinutesPerHour = 60;
constexpr UnixSeconds kSecondsPerMinute = 60;
constexpr UnixSeconds kSecondsPerDay = 86400;
constexpr int kHundredthsPerHour = 100;

// Where Wine 8's copy of the Windows zones is older than the tz database,
// or Windows cannot say a zone's rule, the answers differ. Each such zone
// is named here from the first year it differs, with the reason: its
// differing cases from then on are printed, not failed; a zone named here
// none of whose cases differ fails, so that the list stays true. Any other
// difference fails.
struct KnownDifference {
    int fromYear;
    const char* why;
};
const std::map<std::string, KnownDifference> kKnownDifferences = {
    {"America/Nuuk",
     {2024, "Wine 8 keeps Greenland at -02 all year (the plan tz dropped in 2023a); "
            "the tz database has -02 and -01 in summer from 2024 on"}},
    {"America/Santiago",
     {2027, "Chile changes on the Sunday after the month's first day, which Windows' "
            "n-th-weekday rules cannot say; where April or September begins on a "
            "Sunday, Windows changes a week apart from the tz database"}},
    {"Asia/Gaza",
     {2027, "Palestine's changes move with Ramadan; the tz database foresees them, Windows "
            "repeats the last year it has"}},
    {"Africa/Casablanca",
     {2027, "Morocco's hour off for Ramadan moves each year; the tz database foresees "
            "it, Windows repeats the last year it has"}},
};

struct ZoneCase {
    std::string zoneId;
    UnixSeconds at = 0;
    int minutesEast = 0;
    std::string localTime; // "hh:mm"
    std::optional<UnixSeconds> nextChange;
};

std::vector<ZoneCase> ReadCases()
{
    std::vector<ZoneCase> cases;
    const char* path = std::getenv("ZORVANE_ZONE_CASES");
    if (!path)
        return cases;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        ZoneCase c;
        std::string next;
        if (!(fields >> c.zoneId >> c.at >> c.minutesEast >> c.localTime >> next))
            continue;
        if (next != "-")
            c.nextChange = std::stoll(next);
        cases.push_back(c);
    }
    return cases;
}

// The face's hour and minute for an offset in whole minutes, through the
// clock's own arithmetic; every offset asked is a whole number of quarter
// hours, exact in hundredths of an hour.
std::string FaceTime(UnixSeconds at, int minutesEast)
{
    const UnixSeconds ofDay = at % kSecondsPerDay;
    UtcTime utc;
    utc.wHour = static_cast<std::uint16_t>(ofDay / 3600);
    utc.wMinute = static_cast<std::uint16_t>(ofDay / kSecondsPerMinute % kMinutesPerHour);
    const HourMinute hm = LocalClock(
        utc, MakeZoneOffset(minutesEast / kMinutesPerHour,
                            minutesEast % kMinutesPerHour * kHundredthsPerHour / kMinutesPerHour));
    return PadTwo(std::to_string(hm.hour)) + ":" + PadTwo(std::to_string(hm.minute));
}

int UtcYear(UnixSeconds at)
{
    using namespace std::chrono;
    return static_cast<int>(year_month_day(floor<days>(sys_seconds(seconds(at)))).year());
}

std::string Describe(const std::optional<UnixSeconds>& t)
{
    return t ? std::to_string(*t) : "none";
}

std::string Describe(const std::optional<RuleOffset>& r)
{
    if (!r)
        return "unknown";
    return std::to_string(r->minutesEast) + " min, next " + Describe(r->nextChange);
}

} // namespace

TEST(SystemZoneRules, AgreeWithTheTzDatabase)
{
    const std::vector<ZoneCase> cases = ReadCases();
    ASSERT_FALSE(cases.empty()) << "no cases: run this test through zone_rules_oracle.py";
    const auto rules = SystemZoneRules();
    std::set<std::string> differing;
    for (const ZoneCase& c : cases) {
        const auto got = rules->OffsetAt(c.zoneId, c.at);
        const std::string face = got ? FaceTime(c.at, got->minutesEast) : "--:--";
        const bool agrees = got && got->minutesEast == c.minutesEast && face == c.localTime &&
                            got->nextChange == c.nextChange;
        if (agrees)
            continue;
        const std::string what = c.zoneId + " at " + std::to_string(c.at) + ": tz " + std::to_string(c.minutesEast) +
                                 " min (" + c.localTime + "), next " + Describe(c.nextChange) + "; Windows " +
                                 Describe(got) + " (" + face + ")";
        const auto known = kKnownDifferences.find(c.zoneId);
        if (known != kKnownDifferences.end() && UtcYear(c.at) >= known->second.fromYear) {
            differing.insert(c.zoneId);
            std::cout << "DIFFERS (" << known->second.why << "): " << what << "\n";
        } else {
            ADD_FAILURE() << what;
        }
    }
    for (const auto& [zone, why] : kKnownDifferences)
        EXPECT_TRUE(differing.count(zone)) << zone << " agrees with the tz database now: drop it from the differences";
}

TEST(SystemZoneRules, FindEveryRuleOfTheStarterTable)
{
    constexpr UnixSeconds kSummer2026 = 1782820800; // 2026-07-01 12:00 UTC
    const char* path = std::getenv("ZORVANE_STARTER_RULES");
    ASSERT_TRUE(path) << "no rules: run this test through zone_rules_oracle.py";
    std::ifstream in(path);
    const auto rules = SystemZoneRules();
    int count = 0;
    for (std::string id; std::getline(in, id); ++count)
        EXPECT_TRUE(rules->OffsetAt(id, kSummer2026)) << id << ": no Windows zone";
    EXPECT_GT(count, 0) << "the starter table has no rules";
}

TEST(SystemZoneRules, TableTakesEveryRowAndCldrsOtherNames)
{
    // The territory-neutral row, a territory row's second id, and the
    // names CLDR lists beside its own (Nuuk for Godthab).
    const std::pair<const char*, const char*> kNames[] = {
        {"Europe/Berlin", "W. Europe Standard Time"},
        {"Europe/Busingen", "W. Europe Standard Time"},
        {"Europe/Dublin", "GMT Standard Time"},
        {"America/Godthab", "Greenland Standard Time"},
        {"America/Nuuk", "Greenland Standard Time"},
        {"Asia/Kathmandu", "Nepal Standard Time"},
        {"Europe/Kyiv", "FLE Standard Time"}, // a tz link newer than CLDR's table
        {"Etc/UTC", "UTC"},
    };
    for (const auto& [id, windows] : kNames)
        EXPECT_EQ(WindowsZoneName(id), std::optional<std::string_view>(windows)) << id;
    for (const char* id : {"", "Europe", "europe/berlin", "Europe/Berlin/", "../Europe/Berlin", "Mars/Olympus"})
        EXPECT_EQ(WindowsZoneName(id), std::nullopt) << id;
}

TEST(SystemZoneRules, UnknownIdsAndMissingZonesGiveNothing)
{
    constexpr UnixSeconds kSummer2026 = 1782820800; // 2026-07-01 12:00 UTC
    const auto rules = SystemZoneRules();
    ASSERT_TRUE(rules->OffsetAt("Europe/Berlin", kSummer2026));
    EXPECT_EQ(rules->OffsetAt("Mars/Olympus", kSummer2026), std::nullopt);

    // A system whose registry lacks the zone, and one with no enumeration.
    const auto withoutBerlin = RegistryZoneRules(
        [system = SystemZoneEnumeration()](DWORD index, DYNAMIC_TIME_ZONE_INFORMATION* zone) {
            const DWORD result = system(index, zone);
            if (result == ERROR_SUCCESS && std::wstring_view(zone->TimeZoneKeyName) == L"W. Europe Standard Time")
                zone->TimeZoneKeyName[0] = L'_';
            return result;
        });
    EXPECT_EQ(withoutBerlin->OffsetAt("Europe/Berlin", kSummer2026), std::nullopt);
    EXPECT_TRUE(withoutBerlin->OffsetAt("America/New_York", kSummer2026));
    EXPECT_EQ(RegistryZoneRules({})->OffsetAt("Europe/Berlin", kSummer2026), std::nullopt);
}

// The New Place dialog's search also finds the cities of the Windows zone's
// display name, ignoring case and accents; a zone without one is found by
// its own fields still.
TEST(WindowsPlaces, SearchFindsTheDisplayNamesCities)
{
    constexpr UnixSeconds kWinter2026 = 1767268800; // 2026-01-01 12:00 UTC
    const auto places = WindowsPlaces([](std::string_view key) -> std::optional<std::string> {
                            if (key == "W. Europe Standard Time")
                                return "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna";
                            if (key == "SA Pacific Standard Time")
                                return "(UTC-05:00) Bogot\xc3\xa1, Lima, Quito, Rio Branco";
                            return std::nullopt;
                        })->Places();
    ASSERT_TRUE(places);
    const std::vector<FoundPlace> rows = MakePlaceRows(*places, *SystemZoneRules(), kWinter2026);
    std::vector<std::string> keys;
    for (const FoundPlace& row : rows)
        keys.push_back(row.key);
    const auto found = [&](std::string_view text) {
        NarrowedList list;
        list.Narrow(FoldForSearch(text), keys, false);
        std::set<std::string> ids;
        for (const int item : list.items())
            ids.insert(rows[static_cast<std::size_t>(item)].zoneId);
        return ids;
    };
    EXPECT_TRUE(found("bern").contains("Europe/Berlin")); // a city only the display name lists
    EXPECT_TRUE(found("AMSTERDAM").contains("Europe/Vienna"));
    EXPECT_TRUE(found("Rio Branco").contains("America/Lima"));
    EXPECT_TRUE(found("bogota").contains("America/Lima")); // the display name's accent folded away
    EXPECT_TRUE(found("Quito").contains("America/Bogota"));
    EXPECT_FALSE(found("Vienna").contains("America/Lima"));
    EXPECT_TRUE(found("Kathmandu").contains("Asia/Kathmandu")); // no display name: its own fields

    // The registry's own names, as the dialog reads them.
    const std::optional<std::string> berlin = RegistryZoneDisplayName("W. Europe Standard Time");
    ASSERT_TRUE(berlin);
    EXPECT_NE(berlin->find("Berlin"), std::string::npos) << *berlin;
    EXPECT_EQ(RegistryZoneDisplayName("Mars Standard Time"), std::nullopt);
}
