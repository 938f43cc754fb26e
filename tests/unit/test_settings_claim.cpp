// Several clocks side by side: which settings file each keeps, and the lock
// that tells a file in use.
#include <gtest/gtest.h>
#include <map>
#include <set>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

    // A path without an entry is answered Held, and a HeldLock goes with that answer alone. For
    // the others the pointer is null, which is how the claim tests tell whether the file is
    // locked.
    LockAttempt TryLock(const std::string& path) override
    {
        asked.push_back(path);
        const auto it = answers.find(path);
        const LockAnswer a = it == answers.end() ? LockAnswer::Held : it->second;
        return {a, a == LockAnswer::Held ? std::make_unique<HeldLock>() : nullptr};
    }
};

// The number goes before the last dot of the file name: work.clock.ini with 13 gives
// work.clock-13.ini. A dot in a folder's name does not count, so /a.b/clock gets its number at the
// end, and neither does a leading dot, so .zorvane becomes .zorvane-2.
TEST(NumberedSibling, GoesBeforeTheExtension)
{
    EXPECT_EQ(NumberedSibling("/home/u/.config/zorvane/zorvane.INI", 2), "/home/u/.config/zorvane/zorvane-2.INI");
    EXPECT_EQ(NumberedSibling("work.clock.ini", 13), "work.clock-13.ini");
    EXPECT_EQ(NumberedSibling("/a.b/clock", 3), "/a.b/clock-3");
    EXPECT_EQ(NumberedSibling("/home/u/.zorvane", 2), "/home/u/.zorvane-2");
    EXPECT_EQ(NumberedSibling("C:\\Clocks.d\\zorvane.INI", 2), "C:\\Clocks.d\\zorvane-2.INI");
}

// One situation a starting clock can find: the answers to its lock attempts and the files present,
// then the result the claim must give. Both inputs are plain tables, so a case needs no real file
// or lock.
struct Claim {
    const char* name;
    std::map<std::string, LockAnswer> locks;
    std::set<std::string> files; // those on disk
    // The values come from read and are saved to write; the two differ when a clock starts from
    // another file's values.
    SettingsPaths expected;
    // The file found taken: the first one even for the third clock, not the last number tried.
    std::string inUse;
    bool newCopy;
    bool locked;
};
void PrintTo(const Claim& c, std::ostream* os)
{
    *os << c.name;
}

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

// A clock tries /u/z.INI, then z-2, then z-3, and takes the first that is not in use. A new
// numbered file starts from /u/z.INI if that exists and from the seed if not; one already on disk
// is read itself. So with z and z-2 in use, the third clock reads /u/z.INI and writes /u/z-3.INI.
// Unavailable, at the first or the second file, ends the search: the clock goes back to the pair
// it was given, with no lock and no file reported in use.
INSTANTIATE_TEST_SUITE_P(Clocks, ClaimsAFile,
                         ::testing::Values(Claim{"alone", {}, {}, {"/s/seed.INI", "/u/z.INI"}, "", false, true},
                                           Claim{"second_copies_the_first_file",
                                                 {{"/u/z.INI", kInUse}},
                                                 {"/u/z.INI"},
                                                 {"/u/z.INI", "/u/z-2.INI"},
                                                 "/u/z.INI",
                                                 true,
                                                 true},
                                           Claim{"second_before_the_first_saved",
                                                 {{"/u/z.INI", kInUse}},
                                                 {},
                                                 {"/s/seed.INI", "/u/z-2.INI"},
                                                 "/u/z.INI",
                                                 true,
                                                 true},
                                           Claim{"second_finds_its_own_again",
                                                 {{"/u/z.INI", kInUse}},
                                                 {"/u/z.INI", "/u/z-2.INI"},
                                                 {"/u/z-2.INI", "/u/z-2.INI"},
                                                 "/u/z.INI",
                                                 false,
                                                 true},
                                           Claim{"third",
                                                 {{"/u/z.INI", kInUse}, {"/u/z-2.INI", kInUse}},
                                                 {"/u/z.INI", "/u/z-2.INI"},
                                                 {"/u/z.INI", "/u/z-3.INI"},
                                                 "/u/z.INI",
                                                 true,
                                                 true},
                                           Claim{"a_share_without_locks",
                                                 {{"/u/z.INI", kNoLocks}},
                                                 {"/u/z.INI"},
                                                 {"/s/seed.INI", "/u/z.INI"},
                                                 "",
                                                 false,
                                                 false},
                                           Claim{"no_lock_beside_it_shares_as_before",
                                                 {{"/u/z.INI", kInUse}, {"/u/z-2.INI", kNoLocks}},
                                                 {"/u/z.INI"},
                                                 {"/s/seed.INI", "/u/z.INI"},
                                                 "",
                                                 false,
                                                 false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClaimsAFile, AllNumbersInUseShareTheFirst)
{
    TableLocks locks;
    locks.answers["/u/z.INI"] = kInUse;
    for (int n = 2; n <= kMostClocks; ++n)
        locks.answers[NumberedSibling("/u/z.INI", n)] = kInUse;
    const ClaimedSettings claimed = ClaimSettingsFile({"/u/z.INI", "/u/z.INI"}, locks,
                                                      [](const std::string&) { return true; });
    EXPECT_EQ(claimed.paths.write, "/u/z.INI");
    EXPECT_EQ(claimed.lock, nullptr);
    // There are as many attempts as names up to kMostClocks: the search stops there instead of
    // going on to a number the table would answer with Held.
    EXPECT_EQ(locks.asked.size(), static_cast<std::size_t>(kMostClocks));
}

// The system's lock: one holder at a time, let go with its holder. A
// folder that is not there yet gets no lock, and is not made for one.
TEST(SystemLocks, OneHolderAtATime)
{
    TempDir dir;
    const std::string file = dir.File("zorvane.INI");
    const std::unique_ptr<SettingsLocks> locks = SystemSettingsLocks();
    // Kept in a variable, because the lock lasts only as long as the attempt that owns it.
    LockAttempt first = locks->TryLock(file);
    ASSERT_EQ(first.answer, LockAnswer::Held);
    EXPECT_TRUE(std::filesystem::exists(LockPathFor(file)));
    // The holder is this same process, so a lock that counts per process would be granted a second
    // time here.
    EXPECT_EQ(locks->TryLock(file).answer, LockAnswer::InUse);
    // Another number has a lock of its own. This attempt is a temporary, so its lock is let go at
    // the end of the statement.
    EXPECT_EQ(locks->TryLock(NumberedSibling(file, 2)).answer, LockAnswer::Held);
    first.lock.reset();
    EXPECT_EQ(locks->TryLock(file).answer, LockAnswer::Held);

    const std::string mistyped = (dir.path() / "a" / "b" / "x.INI").string();
    EXPECT_EQ(locks->TryLock(mistyped).answer, LockAnswer::Unavailable);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "a"));
}

#ifndef _WIN32
// The lock belongs to the file a write replaces, whatever name leads to it:
// a clock on another name of a file another clock keeps finds it in use,
// and a name that only looks the same leads to another file.
struct OtherName {
    const char* name;
    const char* kept;  // the first clock's name, in the test's folder
    const char* other; // the second clock's
    bool sameFile;
};
void PrintTo(const OtherName& c, std::ostream* os)
{
    *os << c.name;
}

class LockByFile : public ::testing::TestWithParam<OtherName> {};

TEST_P(LockByFile, NotByName)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path& d = dir.path();
    fs::create_directories(d / "other" / "deep");
    fs::create_directories(d / "work");
    // Since work/link leads to other/deep, the system takes work/link/../x.INI to other/x.INI,
    // while dropping link/.. from the text would give work/x.INI. The last two cases need both
    // files to tell these apart.
    fs::create_directory_symlink(d / "other" / "deep", d / "work" / "link");
    for (const char* f : {"other/x.INI", "work/x.INI", "real.INI"})
        ASSERT_TRUE(WriteBytes((d / f).string(), "[Settings]\n"));
    fs::create_symlink("real.INI", d / "link.INI");
    // A hard link is a second name of the same file with nothing to follow, so resolving the path
    // cannot show that the two are one.
    fs::create_hard_link(d / "real.INI", d / "hard.INI");

    const std::unique_ptr<SettingsLocks> locks = SystemSettingsLocks();
    // This attempt has to outlive the second one; as a temporary it would have let its lock go
    // before the comparison.
    const LockAttempt first = locks->TryLock((d / GetParam().kept).string());
    ASSERT_EQ(first.answer, LockAnswer::Held);
    EXPECT_EQ(locks->TryLock((d / GetParam().other).string()).answer,
              GetParam().sameFile ? LockAnswer::InUse : LockAnswer::Held);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LockByFile,
    ::testing::Values(OtherName{"symbolic_link", "real.INI", "link.INI", true},
                      OtherName{"symbolic_link_first", "link.INI", "real.INI", true},
                      OtherName{"hard_link", "real.INI", "hard.INI", true},
                      OtherName{"dot_dot_through_a_linked_folder", "other/x.INI", "work/link/../x.INI", true},
                      OtherName{"dot_dot_is_not_its_text", "work/x.INI", "work/link/../x.INI", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A lock file another user made and holds, in a shared folder, tells
// nothing of this user's clocks: the file is shared, as where no lock can
// be had, never taken for one in use.
TEST(SystemLocks, AnotherUsersLockIsNoLockToBeHad)
{
    // Giving a file to another user takes root's rights; without them the test is skipped, not
    // failed.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the lock file is given to another user";
    constexpr uid_t kNobody = 65534;
    TempDir dir;
    ::chmod(dir.path().c_str(), 01777);
    const std::string file = dir.File("zorvane.INI");
    ASSERT_TRUE(WriteBytes(LockPathFor(file), ""));
    ASSERT_EQ(::chown(LockPathFor(file).c_str(), kNobody, kNobody), 0);
    // A flock belongs to the open file, not to the process, so this separate descriptor blocks
    // another attempt from the same process just as a second program's would.
    const int theirs = ::open(LockPathFor(file).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(theirs, 0);
    ASSERT_EQ(::flock(theirs, LOCK_EX | LOCK_NB), 0);

    // The lock is held, yet the answer must not be InUse, or this user's clock would move to a
    // numbered file because of someone else's.
    EXPECT_EQ(SystemSettingsLocks()->TryLock(file).answer, LockAnswer::Unavailable);
    const ClaimedSettings claimed = ClaimSettingsFile({file, file});
    EXPECT_EQ(claimed.paths.write, file);
    EXPECT_EQ(claimed.lock, nullptr);
    EXPECT_EQ(claimed.inUse, "");
    ::close(theirs);
}

#endif // the POSIX locks' own rules

} // namespace
