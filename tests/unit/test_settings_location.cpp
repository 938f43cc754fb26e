// Which settings file a run reads and writes: the decision over a table of
// situations, answered by fake probes, then the file-system side (what can
// be kept, the per-user folder made at close, a first close seeded) on real
// temporary folders.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "settings/file_store.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "settings/settings_location.h"

using namespace zorvane;
namespace fs = std::filesystem;

namespace {

// Checks which path a run reads its settings from and which it writes them to, first as a pure
// decision and then on disk. Each table row pairs a World with the expected read and write paths;
// the World's probes answer the resolver's questions from maps, so no row touches the file system.
// The on-disk tests build a fresh temporary folder, commit a SettingsFile in it and compare the
// bytes, folder modes or errors that result. The last tests put a file chosen by name through the
// same fake probes.
constexpr const char* kExe = "/opt/z/bin/zorvane";
constexpr const char* kBeside = "/opt/z/bin/zorvane.INI";
// The ".." stays in the text because the fake probes compare whole strings. A resolver that
// shortened this to /opt/z/share/zorvane would find nothing in the World, and the starter rows
// would fail.
constexpr const char* kShare = "/opt/z/bin/../share/zorvane";
constexpr const char* kStarter = "/opt/z/bin/../share/zorvane/zorvane.INI";
constexpr const char* kUser = "/home/ann/.config/zorvane/zorvane.INI";

// An UnreadableFile answers false to both isReadableFile and isFolder, so to those two probes it
// looks the same as a path that is absent.
enum class Kind { ReadableFile, UnreadableFile, Folder };

// A pretend system: what is where, what can be kept, the environment.
struct World {
    std::map<std::string, Kind> things;
    // Independent of things: a path can be keepable with no file there yet, and a file listed in
    // things but not here stands for a read-only one.
    std::set<std::string> keepable;
    std::map<std::string, std::string> environment{{"HOME", "/home/ann"}};
    // Differs from the default HOME, so the expected path shows which of the two sources was used.
    std::optional<std::string> accountHome = "/home/from-passwd";

    // The lambdas hold a pointer to this World, not a copy, so it must outlive the probes. They
    // look things up at call time, so a later change to the World shows in the answers.
    LocationProbes Probes() const
    {
        LocationProbes p;
        p.environment = [this](const char* name) -> std::optional<std::string> {
            // A variable set to "" comes back as an empty string, not as nullopt; the row with an
            // empty XDG_CONFIG_HOME depends on that difference.
            const auto it = environment.find(name);
            return it == environment.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        p.accountHome = [this] { return accountHome; };
        p.isReadableFile = [this](const std::string& path) { return Is(path, Kind::ReadableFile); };
        p.isFolder = [this](const std::string& path) { return Is(path, Kind::Folder); };
        p.canKeepSettingsAt = [this](const std::string& path) { return keepable.count(path) > 0; };
        return p;
    }
    bool Is(const std::string& path, Kind kind) const
    {
        const auto it = things.find(path);
        return it != things.end() && it->second == kind;
    }
};

// Nothing is keepable here and no user's file exists, so each installed row states just what
// differs from a first run without write access beside the program.
World Installed()
{
    World w;
    w.things[kShare] = Kind::Folder;
    w.things[kStarter] = Kind::ReadableFile;
    return w;
}

struct LocationCase {
    const char* name;
    World world;
    std::string exe;
    SettingsPaths expected;
};

// One World variable serves all rows. Each block assigns it afresh before changing it, otherwise
// the files and variables of one row would leak into the next.
std::vector<LocationCase> Cases()
{
    std::vector<LocationCase> cases;
    // The World is taken by value, so moving it into the row leaves the caller's variable intact.
    // The expected pair is given as read path, then write path.
    auto add = [&](const char* name, World w, SettingsPaths expected, std::string exe = kExe) {
        cases.push_back({name, std::move(w), std::move(exe), std::move(expected)});
    };
    World w;

    // Assigning {} brings back the default member values too: HOME is /home/ann again and the
    // account's home is set.
    w = {};
    w.things[kBeside] = Kind::ReadableFile;
    w.keepable = {kBeside};
    add("portable copy with its file", w, {kBeside, kBeside});

    w = {};
    w.keepable = {kBeside};
    add("portable copy without a file starts with the defaults beside it", w, {kBeside, kBeside});

    w = {};
    w.things[kBeside] = Kind::ReadableFile;
    // The file beside is missing from keepable, so reading and writing part ways: the values come
    // from it and go to the user's file.
    add("read-only file beside a portable copy is read, the user's file written", w, {kBeside, kUser});

    w = {};
    add("read-only folder without a file: the user's file", w, {kUser, kUser});

    add("installed, first run: the starter table seeds the user's file", Installed(), {kStarter, kUser});

    w = Installed();
    w.things[kUser] = Kind::ReadableFile;
    add("installed, later runs: the user's file", w, {kUser, kUser});

    w = Installed();
    // The same file and the same write access as in the first row; the installed share folder and
    // its starter table are what move the write path to the user's file.
    w.things[kBeside] = Kind::ReadableFile;
    w.keepable = {kBeside};
    add("installed and writable (root): the administrator's file is read, never written", w, {kBeside, kUser});

    w = Installed();
    w.keepable = {kBeside};
    add("installed and writable (root) with no file beside: nothing written there", w, {kStarter, kUser});

    w = Installed();
    w.things[kStarter] = Kind::UnreadableFile;
    add("unreadable starter table: the defaults", w, {kUser, kUser});

    w = Installed();
    // A folder is not a readable file, so reading falls through to the starter table, while the
    // write path stays on the user's name and does not slip to another file.
    w.things[kUser] = Kind::Folder;
    add("a folder in place of the user's file: the table is read, the close reports the folder", w, {kStarter, kUser});

    w = Installed();
    w.things[kUser] = Kind::UnreadableFile;
    w.things[kBeside] = Kind::ReadableFile;
    add("an unreadable user's file is never read over: the close reports it", w, {kBeside, kUser});

    w = Installed();
    w.environment["XDG_CONFIG_HOME"] = "/srv/cfg";
    add("XDG_CONFIG_HOME names the folder", w, {kStarter, "/srv/cfg/zorvane/zorvane.INI"});

    w = Installed();
    // The expected path has a single slash after cfg, so joining the parts must not double it. The
    // HOME row with "/" below checks the same at the root.
    w.environment["XDG_CONFIG_HOME"] = "/srv/cfg/";
    add("XDG_CONFIG_HOME with a final slash", w, {kStarter, "/srv/cfg/zorvane/zorvane.INI"});

    w = Installed();
    w.environment["XDG_CONFIG_HOME"] = "cfg";
    add("relative XDG_CONFIG_HOME is ignored", w, {kStarter, kUser});

    w = Installed();
    w.environment["XDG_CONFIG_HOME"] = "";
    add("empty XDG_CONFIG_HOME is ignored", w, {kStarter, kUser});

    w = Installed();
    w.environment.erase("HOME");
    add("no HOME: the account's home", w, {kStarter, "/home/from-passwd/.config/zorvane/zorvane.INI"});

    w = Installed();
    w.environment["HOME"] = "relative";
    add("relative HOME: the account's home", w, {kStarter, "/home/from-passwd/.config/zorvane/zorvane.INI"});

    w = Installed();
    w.environment["HOME"] = "/";
    add("HOME is the root folder", w, {kStarter, "/.config/zorvane/zorvane.INI"});

    w = Installed();
    w.environment.erase("HOME");
    // With HOME erased as well, no user's path can be formed. The write path falls back to the
    // file beside although keepable does not list it.
    w.accountHome.reset();
    add("no home at all: the file beside, which then reports that it cannot be written", w, {kBeside, kBeside});

    w = {};
    // The readable clock.INI in the share folder is not picked as the read path. Only the file
    // name follows the program, clock.bin giving clock.INI; the folder under .config is still
    // zorvane.
    w.things["/opt/z/bin/../share/zorvane/clock.INI"] = Kind::ReadableFile;
    w.things[kShare] = Kind::Folder;
    add("a renamed program keeps its own name", w,
        {"/home/ann/.config/zorvane/clock.INI", "/home/ann/.config/zorvane/clock.INI"}, "/opt/z/bin/clock.bin");

    w = {};
    // A lone \xf6 byte is not valid UTF-8, so any conversion of the path on its way through would
    // change or reject it. The escape ends at the "r", which is no hex digit.
    w.keepable = {"/home/j\xf6rg/zorvane.INI"};
    add("a folder named in Latin-1 keeps its bytes", w, {"/home/j\xf6rg/zorvane.INI", "/home/j\xf6rg/zorvane.INI"},
        "/home/j\xf6rg/zorvane");
    return cases;
}

class Location : public ::testing::TestWithParam<LocationCase> {};

// The probes point into the World held by the test parameter, which lives for the whole test, so
// the call can use them without a copy.
TEST_P(Location, ReadsAndWritesTheRightFile)
{
    const LocationCase& c = GetParam();
    const SettingsPaths paths = ResolveSettingsPaths(c.exe, c.world.Probes());
    EXPECT_EQ(paths.read, c.expected.read);
    EXPECT_EQ(paths.write, c.expected.write);
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, and the names must
// differ. "installed, first run" becomes "installed__first_run", so two rows must not differ in
// punctuation alone.
std::string RowName(const ::testing::TestParamInfo<LocationCase>& info)
{
    std::string name;
    for (const char ch : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Situations, Location, ::testing::ValuesIn(Cases()), RowName);

// Real folders below.
class LocationOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place, so the name has to be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/zorvane-location-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        root_ = name;
    }
    void TearDown() override
    {
        // The error_code overloads report a failed clean-up through ec instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::permissions(root_ / "ro", fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }
    // The name must be relative: joining an absolute path with operator/ would drop root_ and
    // reach outside the temporary folder.
    std::string At(const std::string& name) const { return (root_ / name).string(); }
    static void Write(const std::string& path, const std::string& bytes)
    {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the next line. Binary mode keeps line endings as given.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) { return ReadWholeFile(path).value_or("<missing>"); }

    fs::path root_;
};

TEST_F(LocationOnDisk, WhatCanBeKept)
{
    Write(At("writable.INI"), "x");
    Write(At("read-only.INI"), "x");
    ::chmod(At("read-only.INI").c_str(), 0444);
    fs::create_directory(At("folder.INI"));
    // Both links point at nothing. The first target could be made in this writable folder, the
    // second lies in a folder that does not exist, and that alone decides the answers below.
    fs::create_symlink(At("not-yet.INI"), At("dangling.INI"));
    fs::create_symlink(At("nowhere/x.INI"), At("dangling-elsewhere.INI"));

    EXPECT_TRUE(CanKeepSettingsAt(At("writable.INI")));
    EXPECT_TRUE(CanKeepSettingsAt(At("missing.INI"))) << "a missing file in a writable folder";
    EXPECT_TRUE(CanKeepSettingsAt(At("dangling.INI"))) << "a link to a file that can be made";
    EXPECT_FALSE(CanKeepSettingsAt(At("read-only.INI")));
    EXPECT_FALSE(CanKeepSettingsAt(At("folder.INI")));
    EXPECT_FALSE(CanKeepSettingsAt(At("nowhere/missing.INI"))) << "no folder to put it in";
    EXPECT_FALSE(CanKeepSettingsAt(At("dangling-elsewhere.INI")));
}

// The first close of a user: the per-user folder is made, for the user
// only, and the file starts as the bytes that were read.
TEST_F(LocationOnDisk, FirstCloseMakesTheUserFolderAndKeepsTheSeed)
{
    const std::string seed = At("starter.INI");
    // The comment line and the CRLF endings are there to be kept: the expected result is these
    // bytes unchanged, with the new section appended in the same line ending.
    const std::string table = "; made by hand\r\n[TimeZoneTable]\r\nTotal=1\r\n0=+05 50 India\r\n";
    Write(seed, table);
    // None of home, .config and zorvane exists yet, so the commit has to make three levels.
    const std::string user = At("home/.config/zorvane/zorvane.INI");

    SettingsFile file(user, seed, /*userFolder=*/true);
    file.WriteInteger("Settings", "Top", 40);
    file.Commit();

    EXPECT_EQ(Read(user), table + "[Settings]\r\nTop=40\r\n");
    EXPECT_EQ(Read(seed), table);
    struct stat st {};
    ASSERT_EQ(::stat(At("home/.config/zorvane").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The parent made on the way must be private as well, not just the last folder.
    ASSERT_EQ(::stat(At("home/.config").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// A file the user named gets its own folder made by its first write, and
// no more: a mistyped name leaves no tree of folders behind.
TEST_F(LocationOnDisk, AChosenFileGetsOnlyItsOwnFolder)
{
    Write(At("seed.INI"), "[TimeZoneTable]\nTotal=0\n");
    // Only clocks is missing here, one level, so it is made. The second file below lacks a, b and
    // c, and its commit must fail before even a is created.
    SettingsFile own(At("clocks/x.INI"), At("seed.INI"), /*userFolder=*/false);
    own.WriteInteger("Settings", "Top", 40);
    own.Commit();
    EXPECT_EQ(Read(At("clocks/x.INI")), "[TimeZoneTable]\nTotal=0\n[Settings]\nTop=40\n");

    SettingsFile mistyped(At("a/b/c/x.INI"), At("seed.INI"), /*userFolder=*/false);
    mistyped.WriteInteger("Settings", "Top", 40);
    EXPECT_THROW(mistyped.Commit(), SettingsWriteError);
    EXPECT_FALSE(fs::exists(At("a")));
}

TEST_F(LocationOnDisk, AFolderThatCannotBeMadeIsAWriteError)
{
    // A plain file occupies the name of the first folder needed, so no folder can be made below
    // it; it must come through unchanged.
    Write(At("home"), "a file where the home folder should be");
    SettingsFile file(At("home/.config/zorvane/zorvane.INI"), At("none.INI"), /*userFolder=*/true);
    file.WriteInteger("Settings", "Top", 40);
    EXPECT_THROW(file.Commit(), SettingsWriteError);
    EXPECT_EQ(Read(At("home")), "a file where the home folder should be");
}

TEST_F(LocationOnDisk, AFolderInPlaceOfTheUserFileIsAWriteError)
{
    fs::create_directories(At("zorvane/zorvane.INI"));
    Write(At("seed.INI"), "[TimeZoneTable]\nTotal=0\n");
    SettingsFile file(At("zorvane/zorvane.INI"), At("seed.INI"), /*userFolder=*/true);
    file.WriteInteger("Settings", "Top", 40);
    try {
        file.Commit();
        // FAIL records the failure and returns from the test; it does not throw, so the handler
        // below cannot swallow it.
        FAIL() << "no error";
    } catch (const SettingsWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "nach " + At("zorvane/zorvane.INI") + " kann nicht geschrieben werden");
    }
    EXPECT_TRUE(fs::is_directory(At("zorvane/zorvane.INI")));
}

// Root reads every file: as root the test steps down to nobody for the
// file's reading and writing, and back.
class AsOrdinaryUser {
public:
    static constexpr uid_t kNobody = 65534;
    explicit AsOrdinaryUser(const std::vector<std::string>& owned)
    {
        if (::geteuid() != 0)
            return;
        // Ownership is handed over while still root, since an ordinary user could not do it after
        // the step down.
        for (const std::string& path : owned)
            EXPECT_EQ(::chown(path.c_str(), kNobody, kNobody), 0) << path;
        // The group goes first: once the effective user is no longer root, changing the group
        // would be refused. The destructor goes the other way round, user first, to regain that
        // right.
        stepped_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        EXPECT_TRUE(stepped_);
    }
    ~AsOrdinaryUser()
    {
        if (stepped_) {
            EXPECT_EQ(::seteuid(0), 0);
            EXPECT_EQ(::setegid(0), 0);
        }
    }

private:
    bool stepped_ = false;
};

// A file that is there but cannot be read is never replaced by the seed or
// the eight values alone: what it holds would be lost.
TEST_F(LocationOnDisk, AnUnreadableFileIsNeverReplaced)
{
    const std::string user = At("zorvane.INI");
    const std::string held = "[TimeZoneTable]\nTotal=1\n0=+05 50 India\n";
    Write(user, held);
    ::chmod(user.c_str(), 0200);
    Write(At("seed.INI"), "[Settings]\n");
    ::chmod(root_.c_str(), 0755);
    {
        // The folder is handed over too, so that making or renaming files in it is allowed. With
        // the file itself at mode 0200, writing would succeed; only the refusal to replace an
        // unread file can make the commit throw.
        AsOrdinaryUser user_only({root_.string(), user, At("seed.INI")});
        ASSERT_FALSE(ReadWholeFile(user)) << "the file can be read after all";
        SettingsFile file(user, At("seed.INI"), /*userFolder=*/true);
        file.WriteInteger("Settings", "Top", 40);
        EXPECT_THROW(file.Commit(), SettingsWriteError);
    }
    ::chmod(user.c_str(), 0600);
    EXPECT_EQ(Read(user), held);
}

} // namespace

namespace {

// --settings FILE: that file is read and written; while it is missing the
// first start reads what a user's own file starts from.
TEST(ChosenSettingsFile, StartsAsAUsersFile)
{
    const std::string chosen = "/home/ann/clocks/tokyo.INI";
    // The World gains one file at a time, which shows the order of preference for reading: the
    // chosen file, then the one beside the program, then the starter table.
    World world = Installed();
    EXPECT_EQ(ChosenSettingsPaths(chosen, kExe, world.Probes()).read, kStarter);
    EXPECT_EQ(ChosenSettingsPaths(chosen, kExe, world.Probes()).write, chosen);
    world.things[kBeside] = Kind::ReadableFile; // an administrator's table
    EXPECT_EQ(ChosenSettingsPaths(chosen, kExe, world.Probes()).read, kBeside);
    world.things[chosen] = Kind::ReadableFile;
    EXPECT_EQ(ChosenSettingsPaths(chosen, kExe, world.Probes()).read, chosen);
    World bare;
    EXPECT_EQ(ChosenSettingsPaths(chosen, kExe, bare.Probes()).read, chosen); // nothing to start from
}

// A relative name is taken from the current folder. A ".." is left for
// the system to resolve: after a linked folder it leads out of the link's
// target, not back to where the name's text began.
TEST(ChosenSettingsFile, RelativeNamesAreTakenFromTheCurrentFolder)
{
    const World world;
    const fs::path here = fs::current_path();
    EXPECT_EQ(ChosenSettingsPaths("clocks/./tokyo.INI", kExe, world.Probes()).write,
              (here / "clocks" / "tokyo.INI").string());
    // The doubled slash is folded but the ".." stays. Full lexical normalising would drop
    // "link/.." and give x.INI in the current folder, a different file if link is a symbolic link.
    EXPECT_EQ(ChosenSettingsPaths("link//../x.INI", kExe, world.Probes()).write,
              (here / "link" / ".." / "x.INI").string());
    EXPECT_EQ(ChosenSettingsPaths("/w/link/../x.INI", kExe, world.Probes()).write, "/w/link/../x.INI");
}

} // namespace
