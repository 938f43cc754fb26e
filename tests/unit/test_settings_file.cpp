// The settings file on disk and the eight values the program owns in it:
// defaults, each kind's conversion, the orders of reading and writing, and
// a close that keeps every byte it does not own.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include "settings/file_store.h"
#include "settings/ini/profile_document.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"

#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

using namespace zorvane;
using zorvane::testing::ReadBytes;
using zorvane::testing::RowName;
using zorvane::testing::TempDir;
using zorvane::testing::WriteBytes;
namespace fs = std::filesystem;

namespace {

std::string Name(const SavedSetting& d)
{
    return std::string(d.section) + "/" + std::string(d.key);
}

// The row of a key (the program's keys are unique across its sections).
const SavedSetting& Row(std::string_view key)
{
    // Searches by the key member alone. An unknown key throws, so a mistyped key in a case fails
    // that test with its name instead of reading past the table.
    const auto row = std::ranges::find(kSavedSettings, key, &SavedSetting::key);
    if (row == kSavedSettings.end())
        throw std::invalid_argument("no row for " + std::string(key));
    return *row;
}

// Answers every read with its default and notes what was asked, in order.
class RecordingReader : public ProfileReader {
public:
    mutable std::vector<std::string> asked;
    std::string ReadString(std::string_view s, std::string_view k, std::string_view d) const override
    {
        asked.push_back(std::string(s) + "/" + std::string(k));
        return std::string(d);
    }
    std::int32_t ReadInteger(std::string_view s, std::string_view k, std::int32_t d) const override
    {
        ReadString(s, k, "");
        return d;
    }
};

// Notes every write, in order, with the text a profile write would store.
class RecordingWriter : public ProfileWriter {
public:
    std::vector<std::string> written;
    void WriteInteger(std::string_view s, std::string_view k, std::int32_t v) override
    {
        written.push_back(std::string(s) + "/" + std::string(k) + "=" + std::to_string(v));
    }
    // Booleans are noted as words, though the file stores 1 and 0. That lets a test tell a value
    // written by WriteBool from one written by WriteInteger: OnTop appears as 1 and TitleBar as
    // false.
    void WriteBool(std::string_view s, std::string_view k, bool v) override
    {
        written.push_back(std::string(s) + "/" + std::string(k) + "=" + (v ? "true" : "false"));
    }
};

// All eight values differ from their defaults, such as Top 16 instead of 20 and the title bar off,
// so a setting that is left out or not converted shows up in the tests that use this.
SavedSettings SomeClose()
{
    SavedSettings c;
    c.top = 16;
    c.left = -300;
    c.onTop = true;
    c.titleBar = false;
    c.appearance = 3;
    c.area = 2;
    c.background = 0x00FF00;
    c.text = 255;
    return c;
}

// What SomeClose gives in a file that did not exist: sections and keys in the order of the writes,
// booleans as 1 and 0, and the background 0x00FF00 as its decimal 65280.
const std::string kClosedFresh = "[Settings]\nTop=16\nLeft=-300\nOnTop=1\nTitleBar=0\nAppearance=3\n"
                                 "[Timezone]\nArea=2\n[Colors]\nBackground=65280\nText=255\n";

class SettingsFileTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir_.File(name); }
    TempDir dir_;
};

// ---- the description and its orders

// Each key is described once and read at a step of its own, none at the
// zone table's.
TEST(SettingsDescription, EachKeyAndReadStepOnce)
{
    std::set<std::string> keys;
    // The zone table's step is put in first, so a setting at that step fails like one at a step
    // another setting has taken.
    std::set<int> steps{kZoneTableReadStep};
    for (const SavedSetting& d : kSavedSettings) {
        EXPECT_TRUE(keys.insert(Name(d)).second) << Name(d) << " described twice";
        EXPECT_TRUE(steps.insert(d.readStep).second) << Name(d) << " read at a step taken";
    }
}

// A missing key reads as the described default, and the values a missing
// file gives are the described defaults.
TEST(SettingsDescription, DefaultsAreTheDescribedOnes)
{
    // The defaults are stated twice, by SavedSettings itself and by the rows. StoredNumber turns a
    // member into the number the file would hold, so the two can be compared.
    const SavedSettings defaults;
    for (const SavedSetting& d : kSavedSettings)
        EXPECT_EQ(StoredNumber(defaults, d), d.fallback) << Name(d);
}

TEST(SettingsDescription, ReadOrderWithTheZoneTableBeforeTheTitleBar)
{
    RecordingReader reader;
    ReadSettings(reader, [&](const ProfileReader& r) {
        EXPECT_EQ(&r, &reader) << "the zones are read from another file";
        reader.asked.push_back("zones");
    });
    // This is the order of the read steps, not of the writes: TitleBar, fourth in writing, is read
    // last.
    const std::vector<std::string> expected{
        "Settings/Top", "Settings/Left",       "Settings/OnTop", "Timezone/Area",    "Colors/Background",
        "Colors/Text",  "Settings/Appearance", "zones",          "Settings/TitleBar"};
    EXPECT_EQ(reader.asked, expected);
}

TEST(SettingsDescription, WriteOrderAndKindOfEachWrite)
{
    RecordingWriter writer;
    WriteSettings(writer, SomeClose());
    const std::vector<std::string> expected{"Settings/Top=16",         "Settings/Left=-300",    "Settings/OnTop=1",
                                            "Settings/TitleBar=false", "Settings/Appearance=3", "Timezone/Area=2",
                                            "Colors/Background=65280", "Colors/Text=255"};
    EXPECT_EQ(writer.written, expected);
}

// ---- each kind's conversion, from the stored text to the value and back

struct KindRow {
    std::string name;
    std::string_view key;
    std::string stored;  // the text in the file
    std::int32_t number; // the value read, as the number the file stores
    std::string written; // the text the close writes back

    friend void PrintTo(const KindRow& row, std::ostream* os) { *os << row.name; }
};

class KindConversion : public SettingsFileTest, public ::testing::WithParamInterface<KindRow> {};

TEST_P(KindConversion, ReadsAndWritesBack)
{
    const KindRow& row = GetParam();
    const SavedSetting& d = Row(row.key);
    std::string ini = "[";
    ini.append(d.section).append("]\n").append(d.key).append("=").append(row.stored).append("\n");
    ASSERT_TRUE(WriteBytes(Path("k.INI"), ini));
    SettingsFile file(Path("k.INI"));
    const SavedSettings values = ReadSettings(file, [](const ProfileReader&) {});
    for (const SavedSetting& other : kSavedSettings) {
        // The other seven must keep their defaults, which catches a value stored in the wrong
        // member.
        const std::int32_t want = other.key == row.key ? row.number : other.fallback;
        EXPECT_EQ(StoredNumber(values, other), want) << Name(other);
    }
    // The values go back through the same SettingsFile, and the result is checked from the bytes
    // on disk. A default replaces unreadable text: Top=10px is read as 20 and comes back as
    // Top=20.
    WriteSettings(file, values);
    file.Commit();
    const ProfileDocument after(ReadBytes(Path("k.INI")));
    EXPECT_EQ(after.Value(d.section, d.key).value_or("<missing>"), row.written);
}

// The kinds differ in what they make of odd numbers. OnTop is on for 1 alone, so 2 and -1 are
// written back as 0; TitleBar is off for 0 alone, so 2 and -1 become 1. Appearance keeps the
// lowest eight bits: 261 is 256 + 5 and gives 5, and -1 gives 255. A color takes all 32 bits:
// 0x80000005 is beyond the signed range, wraps to -2147483643 and is written in that form.
// Unreadable text gives the key's own default, off for OnTop and on for TitleBar.
INSTANTIATE_TEST_SUITE_P(Kinds, KindConversion,
                         ::testing::ValuesIn(std::vector<KindRow>{
                             {"integer plain", "Left", "-300", -300, "-300"},
                             {"integer 0x", "Top", "0x10", 16, "16"},
                             {"integer unreadable is the default", "Top", "10px", 20, "20"},
                             {"integer empty is the default", "Left", "", 20, "20"},
                             {"integer max", "Area", "2147483647", 2147483647, "2147483647"},
                             {"only one: 1 is on", "OnTop", "1", 1, "1"},
                             {"only one: 2 is off", "OnTop", "2", 0, "0"},
                             {"only one: -1 is off", "OnTop", "-1", 0, "0"},
                             {"only one: unreadable is off", "OnTop", "yes", 0, "0"},
                             {"boolean 0 is off", "TitleBar", "0", 0, "0"},
                             {"boolean 2 is on", "TitleBar", "2", 1, "1"},
                             {"boolean -1 is on", "TitleBar", "-1", 1, "1"},
                             {"boolean unreadable is on", "TitleBar", "no", 1, "1"},
                             {"low byte 261 is 5", "Appearance", "261", 5, "5"},
                             {"low byte -1 is 255", "Appearance", "-1", 255, "255"},
                             {"low byte 4", "Appearance", "4", 4, "4"},
                             {"color hex", "Text", "$FF", 255, "255"},
                             {"color system bit", "Background", "0x80000005", static_cast<std::int32_t>(0x80000005u),
                              "-2147483643"},
                         }),
                         RowName{});

// ---- the file on disk

TEST_F(SettingsFileTest, MissingFileGivesDefaults)
{
    SettingsFile file(Path("missing.INI"));
    int loads = 0;
    const SavedSettings s = ReadSettings(file, [&](const ProfileReader&) { ++loads; });
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(s.top, 20);
    EXPECT_EQ(s.left, 20);
    EXPECT_FALSE(s.onTop);
    EXPECT_EQ(s.area, 0);
    EXPECT_EQ(s.background, 0xFFFF00);
    EXPECT_EQ(s.text, 0);
    EXPECT_EQ(s.appearance, 0);
    EXPECT_TRUE(s.titleBar);
    EXPECT_FALSE(fs::exists(Path("missing.INI"))) << "reading created the file";
}

TEST_F(SettingsFileTest, ValuesAreConvertedTogether)
{
    ASSERT_TRUE(WriteBytes(Path("v.INI"), "[Settings]\nTop=0x10\nLeft=10px\nOnTop=2\nAppearance=261\nTitleBar=0\n"
                                          "[Colors]\nBackground=0x80000005\n"));
    SettingsFile file(Path("v.INI"));
    const SavedSettings s = ReadSettings(file, [](const ProfileReader&) {});
    EXPECT_EQ(s.top, 16);
    EXPECT_EQ(s.left, 20);
    EXPECT_FALSE(s.onTop);
    EXPECT_EQ(s.appearance, 5);
    EXPECT_FALSE(s.titleBar);
    EXPECT_EQ(s.background, static_cast<std::int32_t>(0x80000005u));
}

// A new file shows the order of the writes.
TEST_F(SettingsFileTest, CloseCreatesFileInWriteOrder)
{
    SettingsFile file(Path("new.INI"));
    WriteSettings(file, SomeClose());
    file.Commit();
    EXPECT_EQ(ReadBytes(Path("new.INI")), kClosedFresh);
}

TEST_F(SettingsFileTest, CloseKeepsEverythingElse)
{
    // The old file mixes what a close must leave alone: a comment, CRLF line ends, a zone name
    // with a byte that is not valid UTF-8, a foreign key and section, and a last line without an
    // end.
    const std::string before = "; my zones\r\n[TimeZoneTable]\r\nTotal=2\r\n0=+01 00 Z\xFCrich\r\n"
                               "1=-03 50 St. John's\r\n\r\n[Settings]\r\nTop = 5 \r\nExtra=keep\r\n\r\n"
                               "[Colors]\r\nText=\"0\"\r\n[Mine]\r\nx=y";
    // Top gets its new value inside the old spacing, while the quotes around Text go with its old
    // value. Missing keys follow the last key of their section, ahead of the blank line after it.
    // Timezone is new and goes to the end, so x=y first gets the line end it lacked. Added lines
    // use CRLF like the rest.
    const std::string after = "; my zones\r\n[TimeZoneTable]\r\nTotal=2\r\n0=+01 00 Z\xFCrich\r\n"
                              "1=-03 50 St. John's\r\n\r\n[Settings]\r\nTop = 16 \r\nExtra=keep\r\n"
                              "Left=-300\r\nOnTop=1\r\nTitleBar=0\r\nAppearance=3\r\n\r\n"
                              "[Colors]\r\nText=255\r\nBackground=65280\r\n[Mine]\r\nx=y\r\n"
                              "[Timezone]\r\nArea=2\r\n";
    ASSERT_TRUE(WriteBytes(Path("keep.INI"), before));
    SettingsFile file(Path("keep.INI"));
    WriteSettings(file, SomeClose());
    file.Commit();
    EXPECT_EQ(ReadBytes(Path("keep.INI")), after);
}

// Neither replaced nor rewritten: its time stays the old one set here.
TEST_F(SettingsFileTest, UnchangedFileIsNotRewritten)
{
    ASSERT_TRUE(WriteBytes(Path("same.INI"), kClosedFresh));
    // The time is set a year back because a rewrite within the resolution of file times could
    // otherwise leave the same time and go unnoticed.
    const auto old = fs::last_write_time(Path("same.INI")) - std::chrono::hours(24 * 365);
    fs::last_write_time(Path("same.INI"), old);
    SettingsFile file(Path("same.INI"));
    WriteSettings(file, SomeClose());
    file.Commit();
    EXPECT_EQ(fs::last_write_time(Path("same.INI")), old) << "the file was written again";
    EXPECT_EQ(ReadBytes(Path("same.INI")), kClosedFresh);
}

TEST_F(SettingsFileTest, ReplacementKeepsPermissionsAndLinks)
{
    // A new file under the common umask 022 would also be readable by others, so a replacement
    // that does not carry the mode over is noticed.
    constexpr auto kOwnerReadWriteGroupRead = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    ASSERT_TRUE(WriteBytes(Path("real.INI"), "[Settings]\nTop=1\n"));
    fs::permissions(Path("real.INI"), kOwnerReadWriteGroupRead);
    fs::create_symlink(Path("real.INI"), Path("link.INI"));
    // Renaming a new file onto the link's own path would replace the link, so the replacement has
    // to be made at the file it leads to.
    ASSERT_TRUE(ReplaceFileContents(Path("link.INI"), "[Settings]\nTop=2\n"));
    EXPECT_TRUE(fs::is_symlink(Path("link.INI"))) << "the link was replaced by a file";
    EXPECT_EQ(ReadBytes(Path("real.INI")), "[Settings]\nTop=2\n");
    EXPECT_EQ(fs::status(Path("real.INI")).permissions(), kOwnerReadWriteGroupRead);
    // No temporary file is left beside it.
    for (const auto& entry : fs::directory_iterator(dir_.path()))
        EXPECT_NE(entry.path().filename().string().rfind(".real.INI.", 0), 0u) << "left over: " << entry.path();
}

// A file of the longest name a folder takes is still replaced whole, by a
// new file renamed over it (a new inode), never rewritten in place; a new
// file is made with what the umask allows, as every program makes files.
TEST_F(SettingsFileTest, ReplacementWhateverTheNameAndUmask)
{
    // The 251 letters and the 4 characters of .INI make 255 bytes, the limit of common file
    // systems. A temporary name made by adding to this one would be too long to create.
    const std::string longest = Path(std::string(251, 'z') + ".INI");
    ASSERT_TRUE(WriteBytes(longest, "[Settings]\nTop=1\n"));
    struct stat before {};
    ASSERT_EQ(::stat(longest.c_str(), &before), 0);
    ASSERT_TRUE(ReplaceFileContents(longest, "[Settings]\nTop=2\n"));
    struct stat after {};
    ASSERT_EQ(::stat(longest.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "rewritten in place";
    EXPECT_EQ(ReadBytes(longest), "[Settings]\nTop=2\n");

    // The umask is the whole process's, so it is changed for this one call and put back before the
    // assertion, which leaves the function on failure. Under 022 a file asked for with 0666 ends
    // as 0644: read and write for the owner, read for everyone else.
    const mode_t mask = ::umask(022);
    const bool made = ReplaceFileContents(Path("new.INI"), "[Settings]\n");
    ::umask(mask);
    ASSERT_TRUE(made);
    EXPECT_EQ(fs::status(Path("new.INI")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// ---- a failed close

enum class Obstacle { ReadOnlyFile, FolderInItsPlace, MissingFolder, WriteCutShort };

// The process may write files of a few bytes only (a full disk, a quota):
// a write past them fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is set, and the destructor undoes the two in reverse,
    // so no write meets the limit while SIGXFSZ would still end the process. Both settings are
    // process-wide, so keep the object's life to the write under test.
    FileSizeLimit()
    {
        constexpr rlim_t kFewBytes = 8;
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        // Copied so that the hard limit stays as it was. Only the soft one is lowered, and a
        // process may raise that again up to the hard one without root's rights.
        rlimit small = old_;
        small.rlim_cur = kFewBytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

struct FailRow {
    std::string name;
    std::string file;
    Obstacle obstacle;

    friend void PrintTo(const FailRow& row, std::ostream* os) { *os << row.name; }
};

class FailedWrite : public SettingsFileTest, public ::testing::WithParamInterface<FailRow> {};

TEST_P(FailedWrite, KeepsTheOldFile)
{
    const FailRow& row = GetParam();
    const std::string path = Path(row.file);
    const std::string old = "[TimeZoneTable]\nTotal=1\n0=+01 00 Mine\n";
    if (row.obstacle == Obstacle::ReadOnlyFile || row.obstacle == Obstacle::WriteCutShort) {
        ASSERT_TRUE(WriteBytes(path, old));
    }
    // Renaming over a file needs rights on its folder only, so a read-only file has to be refused
    // by a check of the file itself.
    if (row.obstacle == Obstacle::ReadOnlyFile)
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    else if (row.obstacle == Obstacle::FolderInItsPlace)
        fs::create_directories(path);
    SettingsFile file(path);
    EXPECT_EQ(file.ReadInteger("Settings", "Top", 20), 20);
    WriteSettings(file, SomeClose());
    try {
        // Filled only for the row that needs it. Leaving the block lifts the limit before the
        // handler runs, so the checks that follow can write their reports in full.
        std::optional<FileSizeLimit> limit;
        if (row.obstacle == Obstacle::WriteCutShort)
            limit.emplace();
        file.Commit();
        FAIL() << "the write did not fail";
    } catch (const SettingsWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "nach " + path + " kann nicht geschrieben werden");
    }
    // Nothing is left beside the file: no temporary file of the write.
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
        // With a missing folder the expected name is one no entry has, so any entry fails, the
        // folder itself included. In the other cases what stands at path is the one entry allowed.
        EXPECT_EQ(entry.path().string(), row.obstacle == Obstacle::MissingFolder ? "" : path) << "left over";
    }
    switch (row.obstacle) {
    case Obstacle::ReadOnlyFile:
    // The old text is longer than the limit of 8 bytes, so finding it whole shows that the write
    // cut short did not go into this file.
    case Obstacle::WriteCutShort: EXPECT_EQ(ReadBytes(path), old); break;
    case Obstacle::FolderInItsPlace: EXPECT_TRUE(fs::is_directory(path)); break;
    case Obstacle::MissingFolder:
        EXPECT_FALSE(fs::exists(fs::path(path).parent_path())) << "the folder was made";
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, FailedWrite,
                         ::testing::ValuesIn(std::vector<FailRow>{
                             {"read-only file", "ro.INI", Obstacle::ReadOnlyFile},
                             {"folder in its place", "dir.INI", Obstacle::FolderInItsPlace},
                             {"missing folder", "nowhere/x.INI", Obstacle::MissingFolder},
                             {"write cut short", "full.INI", Obstacle::WriteCutShort},
                         }),
                         RowName{});

} // namespace
