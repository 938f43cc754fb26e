// The system's time-zone database as the clock reads it: an id's offset at
// an instant, through the clock's own arithmetic, against the C library's
// localtime_r under TZ=:<id>, which shares no code with it.
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/unix_time.h"
#include "core/zone_id.h"

#include "zones/system_zone_rules.h"

#include "tests/support/case_name.h"

using namespace zorvane;
using zorvane::testing::CaseName;

namespace {

// The C library's answer: the local time of day and the UTC offset.
struct Oracle {
    int hour = 0, minute = 0;
    long offsetSeconds = 0;
};

class LibcZone {
public:
    explicit LibcZone(const std::string& id)
    {
        const char* old = std::getenv("TZ");
        saved_ = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("TZ", (":" + id).c_str(), 1);
        tzset();
    }
    ~LibcZone()
    {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    Oracle At(UnixSeconds at) const
    {
        const std::time_t t = static_cast<std::time_t>(at);
        std::tm local{};
        localtime_r(&t, &local);
        return {local.tm_hour, local.tm_min, local.tm_gmtoff};
    }

private:
    std::optional<std::string> saved_;
};

// Every change of the C library's offset within [from, to): hourly steps,
// then halving to the second.
std::vector<UnixSeconds> LibcChanges(const LibcZone& zone, UnixSeconds from, UnixSeconds to)
{
    std::vector<UnixSeconds> changes;
    for (UnixSeconds t = from; t < to; t += 3600) {
        if (zone.At(t).offsetSeconds == zone.At(t + 3600).offsetSeconds)
            continue;
        UnixSeconds before = t, after = t + 3600; // offset(before) != offset(after)
        while (after - before > 1) {
            const UnixSeconds mid = before + (after - before) / 2;
            (zone.At(mid).offsetSeconds == zone.At(before).offsetSeconds ? before : after) = mid;
        }
        changes.push_back(after);
    }
    return changes;
}

struct ZoneYear {
    const char* id;
    std::size_t changes; // in 2026, as the C library finds them
};

class AgainstLibc : public ::testing::TestWithParam<ZoneYear> {};

// The minute before and after each change of 2026, and the change itself:
// the clock's hour and minute are the C library's, and the rule names the
// change the C library finds as the next one.
TEST_P(AgainstLibc, EachChangeOf2026)
{
    const ZoneYear& c = GetParam();
    const std::unique_ptr<ZoneRules> rules = SystemZoneRules();
    const LibcZone libc(c.id);
    const std::vector<UnixSeconds> changes = LibcChanges(libc, 1767225600, 1798761600); // 2026-01-01 to 2027-01-01
    EXPECT_EQ(changes.size(), c.changes);
    for (const UnixSeconds change : changes) {
        for (const UnixSeconds at : {change - 60, change - 1, change, change + 60}) {
            const std::optional<RuleOffset> rule = rules->OffsetAt(c.id, at);
            ASSERT_TRUE(rule) << c.id;
            const HourMinute clock = LocalClock(UtcTimeAt(at), ZoneOffsetFromMinutes(rule->minutesEast));
            const Oracle expected = libc.At(at);
            EXPECT_EQ(clock, (HourMinute{expected.hour, expected.minute})) << c.id << " at " << at;
        }
        const std::optional<RuleOffset> before = rules->OffsetAt(c.id, change - 60);
        EXPECT_EQ(before->nextChange, change) << c.id;
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, AgainstLibc,
                         ::testing::Values(ZoneYear{"Europe/Berlin", 2}, ZoneYear{"America/New_York", 2},
                                           ZoneYear{"Australia/Sydney", 2}, ZoneYear{"America/Santiago", 2},
                                           ZoneYear{"Australia/Lord_Howe", 2}, ZoneYear{"America/Nuuk", 2},
                                           ZoneYear{"Europe/Dublin", 2}, ZoneYear{"Asia/Kathmandu", 0},
                                           ZoneYear{"Asia/Gaza", 2}, ZoneYear{"Africa/Casablanca", 2}),
                         [](const auto& info) { return CaseName(info.param.id); });

// Decades ahead the rule still follows the database's rules for the future.
TEST(SystemZoneRules, DecadesAhead)
{
    const std::unique_ptr<ZoneRules> rules = SystemZoneRules();
    for (const char* id : {"Europe/Berlin", "America/New_York", "Australia/Sydney", "Australia/Lord_Howe"}) {
        const LibcZone libc(id);
        for (const UnixSeconds at : {UnixSeconds{2382048000}, UnixSeconds{2697580800}, UnixSeconds{3502396800}}) {
            const std::optional<RuleOffset> rule = rules->OffsetAt(id, at); // 2045-06-26, 2055-06-25, 2080-12-27
            ASSERT_TRUE(rule) << id;
            const Oracle expected = libc.At(at);
            EXPECT_EQ(rule->minutesEast * 60L, expected.offsetSeconds) << id << " at " << at;
            EXPECT_EQ(LocalClock(UtcTimeAt(at), ZoneOffsetFromMinutes(rule->minutesEast)),
                      (HourMinute{expected.hour, expected.minute}))
                << id << " at " << at;
            ASSERT_TRUE(rule->nextChange) << id;
            EXPECT_NE(libc.At(*rule->nextChange).offsetSeconds, libc.At(*rule->nextChange - 1).offsetSeconds) << id;
        }
    }
}

TEST(SystemZoneRules, UnknownIdsAndFilesThatAreNoZone)
{
    const std::unique_ptr<ZoneRules> rules = SystemZoneRules();
    for (const char* id : {"Europe/Atlantis", "zone.tab", "iso3166.tab", "Europe"})
        EXPECT_FALSE(rules->OffsetAt(id, 1782864000)) << id;
}

struct IdCase {
    std::string id;
    bool form;
};

// Ids are names, never paths.
TEST(ZoneIdForm, NamesPassPathsDoNot)
{
    const IdCase cases[] = {
        {"Europe/Berlin", true},
        {"America/Argentina/ComodRivadavia", true},
        {"Etc/GMT+5", true},
        {"America/Port-au-Prince", true},
        {"UTC", true},
        {"", false},
        {"../../etc/passwd", false},
        {"Europe/../../../etc/passwd", false},
        {"/etc/localtime", false},
        {"/usr/share/zoneinfo/Europe/Berlin", false},
        {"Europe//Berlin", false},
        {"Europe/", false},
        {"Europe/Berlin ", false},
        {"Europe/Berlin\n", false},
        {std::string("Europe/Berlin\0x", 15), false},
        {"file:Europe/Berlin", false},
        {"Fixed/UTC+01:00:00", false},
        {"Europe\\Berlin", false},
        {"Eur\xc3\xb6pe/Berlin", false},
        {"localtime", false},
        {"America/Argentina/ComodRivadaviaX", false}, // longer than any name
    };
    for (const IdCase& c : cases)
        EXPECT_EQ(IsZoneIdForm(c.id), c.form) << c.id;
}

// Every zone and link name of this machine's database has the form, so
// the length limit and the characters stay true to the database.
TEST(ZoneIdForm, EveryNameOfThisDatabase)
{
    std::ifstream zi("/usr/share/zoneinfo/tzdata.zi");
    if (!zi)
        GTEST_SKIP() << "no /usr/share/zoneinfo/tzdata.zi";
    std::string line;
    std::size_t names = 0;
    while (std::getline(zi, line)) {
        std::istringstream words(line);
        std::string kind, first, second;
        words >> kind >> first >> second;
        const std::string name = kind == "Z" ? first : kind == "L" ? second : "";
        if (name.empty())
            continue;
        ++names;
        EXPECT_TRUE(IsZoneIdForm(name)) << name;
    }
    EXPECT_GT(names, 500u);
}

// A rule's minutes become an offset whose shifts are exactly those minutes:
// the same bytes as the table's entry for every quarter hour.
TEST(ZoneOffsetFromMinutes, ShiftsByExactlyTheMinutes)
{
    for (int minutes = -24 * 60; minutes <= 24 * 60; ++minutes) {
        const OffsetShift shift = ShiftOf(ZoneOffsetFromMinutes(minutes));
        ASSERT_EQ(shift.hours * 60 + shift.minutes, minutes);
        if (minutes % 15 == 0) {
            const int hours = minutes / 60;
            const int hundredths = std::abs(minutes % 60) * 100 / 60;
            if (hours != 0 || minutes >= 0) { // "-00 50" cannot be written
                ASSERT_EQ(ZoneOffsetFromMinutes(minutes), MakeZoneOffset(hours, hundredths)) << minutes;
            }
        }
    }
}

TEST(UnixTime, RoundTripsAgainstTheCLibrary)
{
    for (const UnixSeconds at : {UnixSeconds{0}, UnixSeconds{-1}, UnixSeconds{951782400}, UnixSeconds{1774746000},
                                 UnixSeconds{4102444799}, UnixSeconds{-2208988800}}) {
        const std::time_t t = static_cast<std::time_t>(at);
        std::tm utc{};
        gmtime_r(&t, &utc);
        const UtcTime mine = UtcTimeAt(at);
        EXPECT_EQ(mine.wYear, utc.tm_year + 1900) << at;
        EXPECT_EQ(mine.wMonth, utc.tm_mon + 1) << at;
        EXPECT_EQ(mine.wDay, utc.tm_mday) << at;
        EXPECT_EQ(mine.wDayOfWeek, utc.tm_wday) << at;
        EXPECT_EQ((HourMinute{mine.wHour, mine.wMinute}), (HourMinute{utc.tm_hour, utc.tm_min})) << at;
        EXPECT_EQ(mine.wSecond, utc.tm_sec) << at;
        EXPECT_EQ(UnixSecondsOf(mine), at);
    }
}

} // namespace
