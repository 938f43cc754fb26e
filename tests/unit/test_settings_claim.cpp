// Several clocks side by side: which settings file each keeps, and the lock
// that tells a file in use.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "settings/settings_claim.h"
#include "tests/support/temp_dir.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// Locks answered from a table: a file's answer, Held for any other.
class TableLocks : public SettingsLocks {
public:
    std::map<std::string, LockAnswer> answers;
    std::vector<std::string> asked;

    LockAttempt TryLock(const std::string& path) override
    {
        asked.push_back(path);
        const auto it = answers.find(path);
        const LockAnswer a = it == answers.end() ? LockAnswer::Held : it->second;
        return {a, a == LockAnswer::Held ? std::make_unique<HeldLock>() : nullptr};
    }
};

TEST(NumberedSibling, GoesBeforeTheExtension)
{
    EXPECT_EQ(NumberedSibling("/home/u/.config/zorvane/zorvane.INI", 2), "/home/u/.config/zorvane/zorvane-2.INI");
    EXPECT_EQ(NumberedSibling("work.clock.ini", 13), "work.clock-13.ini");
    EXPECT_EQ(NumberedSibling("/a.b/clock", 3), "/a.b/clock-3");
    EXPECT_EQ(NumberedSibling("/home/u/.zorvane", 2), "/home/u/.zorvane-2");
    EXPECT_EQ(NumberedSibling("C:\\Clocks.d\\zorvane.INI", 2), "C:\\Clocks.d\\zorvane-2.INI");
}

struct Claim {
    const char* name;
    std::map<std::string, LockAnswer> locks;
    std::set<std::string> files; // those on disk
    SettingsPaths expected;
    std::string inUse;
    bool newCopy;
    bool locked;
};
void PrintTo(const Claim& c, std::ostream* os) { *os << c.name; }

class ClaimsAFile : public ::testing::TestWithParam<Claim> {};

TEST_P(ClaimsAFile, AsTheOtherClocksLeaveIt)
{
    const Claim& c = GetParam();
    TableLocks locks;
    locks.answers = c.locks;
    const ClaimedSettings claimed = ClaimSettingsFile({"/s/seed.INI", "/u/z.INI"}, locks,
                                                      [&](const std::string& p) { return c.files.count(p) > 0; });
    EXPECT_EQ(claimed.paths.read, c.expected.read);
    EXPECT_EQ(claimed.paths.write, c.expected.write);
    EXPECT_EQ(claimed.inUse, c.inUse);
    EXPECT_EQ(claimed.newCopy, c.newCopy);
    EXPECT_EQ(claimed.lock != nullptr, c.locked);
}

constexpr LockAnswer kInUse = LockAnswer::InUse;
constexpr LockAnswer kNoLocks = LockAnswer::Unavailable;

INSTANTIATE_TEST_SUITE_P(
    Clocks, ClaimsAFile,
    ::testing::Values(
        Claim{"alone", {}, {}, {"/s/seed.INI", "/u/z.INI"}, "", false, true},
        Claim{"second_copies_the_first_file", {{"/u/z.INI", kInUse}}, {"/u/z.INI"},
              {"/u/z.INI", "/u/z-2.INI"}, "/u/z.INI", true, true},
        Claim{"second_before_the_first_saved", {{"/u/z.INI", kInUse}}, {},
              {"/s/seed.INI", "/u/z-2.INI"}, "/u/z.INI", true, true},
        Claim{"second_finds_its_own_again", {{"/u/z.INI", kInUse}}, {"/u/z.INI", "/u/z-2.INI"},
              {"/u/z-2.INI", "/u/z-2.INI"}, "/u/z.INI", false, true},
        Claim{"third", {{"/u/z.INI", kInUse}, {"/u/z-2.INI", kInUse}}, {"/u/z.INI", "/u/z-2.INI"},
              {"/u/z.INI", "/u/z-3.INI"}, "/u/z.INI", true, true},
        Claim{"a_share_without_locks", {{"/u/z.INI", kNoLocks}}, {"/u/z.INI"},
              {"/s/seed.INI", "/u/z.INI"}, "", false, false},
        Claim{"no_lock_beside_it_shares_as_before", {{"/u/z.INI", kInUse}, {"/u/z-2.INI", kNoLocks}},
              {"/u/z.INI"}, {"/s/seed.INI", "/u/z.INI"}, "", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClaimsAFile, AllNumbersInUseShareTheFirst)
{
    TableLocks locks;
    locks.answers["/u/z.INI"] = kInUse;
    for (int n = 2; n <= kMostClocks; ++n)
        locks.answers[NumberedSibling("/u/z.INI", n)] = kInUse;
    const ClaimedSettings claimed = ClaimSettingsFile({"/u/z.INI", "/u/z.INI"}, locks, [](const std::string&) { return true; });
    EXPECT_EQ(claimed.paths.write, "/u/z.INI");
    EXPECT_EQ(claimed.lock, nullptr);
    EXPECT_EQ(locks.asked.size(), static_cast<std::size_t>(kMostClocks));
}

// The system's lock: one holder at a time, let go with its holder, and a
// folder that is not there yet made for it.
TEST(SystemLocks, OneHolderAtATime)
{
    TempDir dir;
    const std::string file = (dir.path() / "new folder" / "zorvane.INI").string();
    const std::unique_ptr<SettingsLocks> locks = SystemSettingsLocks();
    LockAttempt first = locks->TryLock(file);
    ASSERT_EQ(first.answer, LockAnswer::Held);
    EXPECT_TRUE(std::filesystem::exists(LockPathFor(file)));
    EXPECT_EQ(locks->TryLock(file).answer, LockAnswer::InUse);
    EXPECT_EQ(locks->TryLock(NumberedSibling(file, 2)).answer, LockAnswer::Held);
    first.lock.reset();
    EXPECT_EQ(locks->TryLock(file).answer, LockAnswer::Held);
}

} // namespace
