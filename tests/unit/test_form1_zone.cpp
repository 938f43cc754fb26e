// Entries that follow a time-zone rule: the window takes the offset the rule
// gives when the entry is shown, keeps it until the next change of the
// clocks, and otherwise behaves exactly as with fixed offsets.
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "core/unix_time.h"

#include "tests/support/fake_zone_rules.h"
#include "tests/support/form1_logic_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

UnixSeconds Instant(int year, int month, int day, int hour, int minute)
{
    return UnixSecondsOf(UtcOn(year, month, day, hour, minute, 0));
}

// Berlin's changes around 2026: at 01:00 UTC on the last Sundays of March
// and October.
std::shared_ptr<FakeZoneRules> Database()
{
    auto rules = std::make_shared<FakeZoneRules>();
    rules->zones["Europe/Berlin"] = {{Instant(2025, 10, 26, 1, 0), 60},
                                     {Instant(2026, 3, 29, 1, 0), 120},
                                     {Instant(2026, 10, 25, 1, 0), 60},
                                     {Instant(2027, 3, 28, 1, 0), 120}};
    rules->zones["Asia/Kathmandu"] = {{Instant(1986, 1, 1, 0, 0), 345}};
    return rules;
}

// Entry 0 is Berlin with its rule, entry 1 Nepal with its rule, entry 2 a
// fixed zone, entry 3 a rule the database does not know.
const std::string kRuledIni = "[Timezone]\nArea=0\n"
                              "[TimeZoneTable]\nTotal=4\n0=+01 00 Berlin\n1=+05 75 Nepal\n2=+09 00 Tokyo\n"
                              "3=+03 00 Nowhere\n"
                              "[TimeZoneRules]\n0=Europe/Berlin\n1=Asia/Kathmandu\n3=Europe/Atlantis\n";

class RuledWindow : public ::testing::Test {
protected:
    Form1Fixture fx;
    std::shared_ptr<FakeZoneRules> rules = Database();

    void OpenAt(const UtcTime& t, const std::string& ini = kRuledIni)
    {
        fx.zoneRules = rules;
        fx.WriteIni(ini);
        fx.now = t;
        fx.Open();
    }
    std::string FaceAt(const UtcTime& t)
    {
        fx.TickAt(t);
        return fx.view.Face();
    }
};

TEST_F(RuledWindow, SpringChangeSkipsAnHour)
{
    OpenAt(UtcOn(2026, 3, 29, 0, 59, 58));
    EXPECT_EQ(fx.view.Face(), "01:59:58");
    EXPECT_EQ(FaceAt(UtcOn(2026, 3, 29, 0, 59, 59)), "01:59:59");
    EXPECT_EQ(FaceAt(UtcOn(2026, 3, 29, 1, 0, 0)), "03:00:00");
    EXPECT_EQ(FaceAt(UtcOn(2026, 3, 29, 1, 0, 1)), "03:00:01");
}

TEST_F(RuledWindow, AutumnChangeRepeatsAnHour)
{
    OpenAt(UtcOn(2026, 10, 25, 0, 59, 58));
    EXPECT_EQ(FaceAt(UtcOn(2026, 10, 25, 0, 59, 59)), "02:59:59");
    EXPECT_EQ(FaceAt(UtcOn(2026, 10, 25, 1, 0, 0)), "02:00:00");
    EXPECT_EQ(FaceAt(UtcOn(2026, 10, 25, 1, 0, 1)), "02:00:01");
}

// The rule is asked when its entry is shown and at the change, not in the
// seconds between, also for a zone whose minute part recomputes the face
// every second.
TEST_F(RuledWindow, AsksTheRuleOnlyWhenItsOffsetChanges)
{
    OpenAt(UtcOn(2026, 3, 28, 23, 0, 0));
    const UnixSeconds start = Instant(2026, 3, 28, 23, 0);
    for (UnixSeconds t = start + 1; t <= start + 3 * 3600; ++t)
        fx.TickAt(UtcTimeAt(t));
    EXPECT_EQ(fx.view.Face(), "04:00:00");
    ASSERT_EQ(rules->asked.size(), 2u);
    EXPECT_EQ(rules->asked[1].second, Instant(2026, 3, 29, 1, 0));

    rules->asked.clear();
    fx.form().ListBox1Click(1); // Nepal: +5:45, no change known
    for (UnixSeconds t = start + 3 * 3600 + 1; t <= start + 4 * 3600; ++t)
        fx.TickAt(UtcTimeAt(t));
    EXPECT_EQ(fx.view.Face(), "08:45:00");
    EXPECT_EQ(rules->asked.size(), 1u);
}

// Ticks within the second the rule was asked in at start-up (a timer that
// fires early, then on time) take the offset found then.
TEST_F(RuledWindow, TicksInTheSecondOfTheStartAskNothing)
{
    UtcTime start = UtcOn(2026, 7, 1, 12, 0, 0);
    OpenAt(start);
    start.wMilliseconds = 400;
    fx.TickAt(start);
    start.wMilliseconds = 990;
    fx.TickAt(start);
    EXPECT_EQ(fx.view.Face(), "14:00:00");
    EXPECT_EQ(rules->asked.size(), 1u);
}

// Setting the system time past the next change, or back before the instant
// the offset was found for, asks the rule again at once.
TEST_F(RuledWindow, SystemTimeSetAcrossAChange)
{
    OpenAt(UtcOn(2026, 3, 1, 12, 0, 0));
    EXPECT_EQ(fx.view.Face(), "13:00:00");
    EXPECT_EQ(FaceAt(UtcOn(2026, 7, 1, 12, 0, 5)), "14:00:05");
    EXPECT_EQ(FaceAt(UtcOn(2026, 3, 1, 12, 0, 10)), "13:00:10");
    EXPECT_EQ(FaceAt(UtcOn(2026, 3, 1, 12, 0, 11)), "13:00:11");
    EXPECT_EQ(rules->asked.size(), 3u);
}

TEST_F(RuledWindow, ChosenEntryTakesItsRule)
{
    OpenAt(UtcOn(2026, 7, 1, 12, 0, 0), kRuledIni + "[Timezone]\n");
    fx.form().ListBox1Click(2); // fixed: +9
    EXPECT_EQ(FaceAt(UtcOn(2026, 7, 1, 12, 0, 1)), "21:00:01");
    fx.form().ListBox1Click(0); // Berlin in summer
    EXPECT_EQ(FaceAt(UtcOn(2026, 7, 1, 12, 0, 2)), "14:00:02");
    EXPECT_EQ(fx.view.Text(Control::lblQTH), "Berlin");
    EXPECT_EQ(fx.state().area, 0);
}

TEST_F(RuledWindow, UnknownRuleKeepsTheFixedOffsetAndIsToldOnce)
{
    OpenAt(UtcOn(2026, 7, 1, 12, 0, 0));
    fx.form().ListBox1Click(3);
    EXPECT_EQ(FaceAt(UtcOn(2026, 7, 1, 12, 0, 1)), "15:00:01");
    fx.form().ListBox1Click(0);
    fx.form().ListBox1Click(3);
    EXPECT_EQ(FaceAt(UtcOn(2026, 7, 1, 12, 0, 2)), "15:00:02");
    ASSERT_EQ(fx.warnings.size(), 1u);
    EXPECT_NE(fx.warnings[0].find("3=Europe/Atlantis"), std::string::npos) << fx.warnings[0];
    EXPECT_NE(fx.warnings[0].find("unknown zone"), std::string::npos) << fx.warnings[0];
}

// An id that is no database name is unknown without the database being
// asked: a shared table must not make the program open a path.
TEST_F(RuledWindow, PathsAreNeverAskedFor)
{
    for (const std::string id : {"../../../etc/passwd", "/etc/localtime", "Europe/../../x", "localtime"}) {
        rules->asked.clear();
        Form1Fixture other;
        other.zoneRules = rules;
        other.now = UtcOn(2026, 7, 1, 12, 0, 0);
        other.WriteIni("[TimeZoneTable]\nTotal=1\n0=+02 00 Somewhere\n[TimeZoneRules]\n0=" + id + "\n");
        other.Open();
        EXPECT_EQ(other.view.Face(), "14:00:00") << id;
        EXPECT_TRUE(rules->asked.empty()) << id;
        EXPECT_EQ(other.warnings.size(), 1u) << id;
    }
}

// Without a database, or with a file that names no rules, the window shows
// and writes exactly what it does with fixed offsets alone; the close keeps
// the rules' section as it was.
TEST(WindowRules, NoRulesOrNoDatabaseChangeNothing)
{
    auto run = [](const std::string& ini, std::shared_ptr<const ZoneRules> rules) {
        Form1Fixture fx;
        fx.zoneRules = std::move(rules);
        fx.WriteIni(ini);
        fx.now = UtcOn(2026, 7, 1, 1, 10, 0);
        fx.Open();
        fx.TickAt(UtcOn(2026, 7, 1, 1, 10, 1));
        fx.form().ListBox1Click(1);
        fx.TickAt(UtcOn(2026, 7, 1, 1, 10, 2));
        fx.form().FormClose();
        return std::make_pair(fx.view.log, fx.ReadIni());
    };
    const std::string plain = "[Settings]\nTop=30\n[Timezone]\nArea=1\n" + kZones;
    const auto fixedOnly = run(plain, nullptr);
    const auto withDatabase = run(plain, Database());
    EXPECT_EQ(withDatabase.first, fixedOnly.first);
    EXPECT_EQ(withDatabase.second, fixedOnly.second);

    const std::string rulesSection = kRuledIni.substr(kRuledIni.find("[TimeZoneRules]"));
    const auto noDatabase = run(kRuledIni, nullptr);
    EXPECT_EQ(noDatabase.first, run(kRuledIni.substr(0, kRuledIni.size() - rulesSection.size()), nullptr).first);
    EXPECT_NE(noDatabase.second.find(rulesSection), std::string::npos) << noDatabase.second;
}

} // namespace
