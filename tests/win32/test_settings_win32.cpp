// The settings file on Windows: the system's profile functions read every
// tricky file as the program's own reader does (the reader Linux uses),
// the close keeps every byte it does not own, and the file's place falls
// back to the user's folder when the program's folder takes no file.
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "platform/utf16_win32.h"

#include "settings/ini/profile_document.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "settings/settings_paths_win32.h"
#include "settings/settings_source.h"

#include "tests/win32/win32_files.h"

using namespace zorvane;
using zorvane::testing::ReadBytes;
using zorvane::testing::TempFolder;
using zorvane::testing::WriteBytes;

namespace {

// The file text is a std::string because some cases contain NUL bytes, which a plain C string
// would cut short.
struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
};

// Writes the byte order mark FF FE, then each code unit with its low byte first: U+041C becomes 1C
// 04.
std::string Utf16Le(const std::u16string& text)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

// The cases carry no expected values, since the test compares two readers on the same bytes. Texts
// with a NUL need their exact length, 14 and 11 bytes here, and must be recounted when edited. The
// literal in the first of them is split after \0 because a following 2 would join the octal
// escape.
const ReadCase kReadCases[] = {
    {"trimmed", "[Settings]\r\n  Top  =  20 \t\r\n", "Settings", "Top"},
    {"case and blanks in names", "[ settings ]\nTOP=7\n", "Settings", "Top"},
    {"header with trailing text", "[Settings] x\nTop=3\n", "Settings", "Top"},
    {"first equals splits", "[S]\na=b=c\n", "S", "a"},
    {"empty value", "[S]\na=\n", "S", "a"},
    {"no equals", "[S]\na\n", "S", "a"},
    {"missing key", "[S]\nb=1\n", "S", "a"},
    {"missing section", "[T]\na=1\n", "S", "a"},
    {"quotes", "[S]\na=\"x y\"\n", "S", "a"},
    {"one-sided quote", "[S]\na=\"x\n", "S", "a"},
    {"inline semicolon kept", "[S]\nTop=20 ; left\n", "S", "Top"},
    {"first duplicate wins", "[S]\na=1\na=2\n", "S", "a"},
    {"later section copy not searched", "[S]\nb=1\n[s]\na=2\n", "S", "a"},
    {"key 01 is not 1", "[T]\n01=x\n1=y\n", "T", "1"},
    {"bracket without close is a key", "[S]\n[a=1\n", "S", "[a"},
    {"CR only", "[S]\ra=1\rb=2\r", "S", "b"},
    {"no final newline", "[S]\na=last", "S", "a"},
    {"lines before any section", "a=1\n[S]\n", "S", "a"},
    {"UTF-8 name", "[T]\n0=+01 00 Z\xC3\xBCrich\n", "T", "0"},
    {"Windows-1252 name", "[T]\n0=+01 00 Z\xFCrich\n", "T", "0"},
    {"UTF-8 mark", "\xEF\xBB\xBF[T]\r\n0=+01 00 Z\xC3\xBCrich\r\n", "T", "0"},
    {"UTF-16", Utf16Le(u"[T]\r\n0=+03 00 \u041C\u043E\u0441\u043A\u0432\u0430\r\n"), "T", "0"},
    {"NUL ends a value",
     std::string("[S]\na=1\0"
                 "2\nb=3\n",
                 14),
     "S", "a"},
    {"NUL line then more", std::string("[S]\n\0x\nb=3\n", 11), "S", "b"},
    {"long value cut", "[S]\na=" + std::string(3000, '7') + "\n", "S", "a"},
};

class ProfileFunctionsRead : public ::testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(ProfileFunctionsRead, AgreeWithTheProgramsReader)
{
    const ReadCase& c = GetParam();
    TempFolder dir;
    // A fresh name for each file: the profile functions cache files by name.
    WriteBytes(dir.Path("read.INI"), c.file);
    // Built from the same bytes that were written to disk, so any difference below comes from the
    // reading and not from the input.
    const ProfileDocument document(c.file);
    const std::optional<std::string> system = ReadSettingsValue(dir.Utf8("read.INI"), document, c.section, c.key);
    // Compares optionals, so a missing key on one side and an empty value on the other count as a
    // difference.
    EXPECT_EQ(system, document.Value(c.section, c.key)) << c.name;
}

// GoogleTest accepts only letters, digits and underscores in these names, so "key 01 is not 1"
// becomes "key_01_is_not_1". The cast matters because isalnum is undefined for negative char
// values. Two names that differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Files, ProfileFunctionsRead, ::testing::ValuesIn(kReadCases), [](const auto& info) {
    std::string n;
    for (const char* p = info.param.name; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

TEST(SettingsFileWin32, CloseKeepsTheTableAndANewFileUsesCrLf)
{
    TempFolder dir;
    const std::string table = "; mine\n[TimeZoneTable]\nTotal=1\n0=+05 50 India\n";
    WriteBytes(dir.Path("kept.INI"), table);
    SavedSettings values;
    // Only the area is set here; the other values expected below are the defaults of
    // SavedSettings.
    values.area = 0;
    {
        SettingsFile file(dir.Utf8("kept.INI"));
        WriteSettings(file, values);
        file.Commit();
    }
    const std::string after = ReadBytes(dir.Path("kept.INI"));
    // The comment line and the zone table must stay byte for byte at the front, with the new
    // sections appended after them.
    EXPECT_EQ(after.substr(0, table.size()), table);
    // The appended lines end in a bare LF like those already in the file, while the new file below
    // gets CR LF.
    EXPECT_EQ(after.substr(table.size()), "[Settings]\nTop=20\nLeft=20\nOnTop=0\nTitleBar=1\nAppearance=0\n"
                                          "[Timezone]\nArea=0\n[Colors]\nBackground=16776960\nText=0\n");

    SettingsFile fresh(dir.Utf8("new.INI"));
    fresh.WriteInteger("Settings", "Top", 20);
    fresh.Commit();
    EXPECT_EQ(ReadBytes(dir.Path("new.INI")), "[Settings]\r\nTop=20\r\n");
    // Reads back through a new object, and the default of 0 differs from 20, so a value that was
    // not found would show.
    EXPECT_EQ(SettingsFile(dir.Utf8("new.INI")).ReadInteger("Settings", "Top", 0), 20);
}

TEST(SettingsFileWin32, ReadsThroughTheProfileFunctionsAfterAReplacement)
{
    TempFolder dir;
    WriteBytes(dir.Path("z.INI"), "[Settings]\r\nTop=1\r\n");
    // This read comes first on purpose: it gives the profile functions the chance to cache the old
    // contents before the file is replaced.
    EXPECT_EQ(SettingsFile(dir.Utf8("z.INI")).ReadInteger("Settings", "Top", 0), 1);
    SettingsFile file(dir.Utf8("z.INI"));
    file.WriteInteger("Settings", "Top", 2);
    file.Commit();
    // The profile functions' cache must not serve the old file.
    EXPECT_EQ(SettingsFile(dir.Utf8("z.INI")).ReadInteger("Settings", "Top", 0), 2);
}

TEST(SettingsPathsWin32, BesideTheExecutableWhenItsFolderTakesFiles)
{
    TempFolder dir;
    const std::wstring exe = (dir.folder() / L"zorvane.exe").wstring();
    // Neither the settings file nor the appdata folder exists yet; being able to create files
    // beside the executable is enough to choose that place.
    const SettingsPaths paths = WindowsSettingsPaths(exe, (dir.folder() / L"appdata").wstring());
    EXPECT_EQ(paths.read, TempFolder::AsUtf8(dir.folder() / L"zorvane.INI"));
    EXPECT_EQ(paths.write, paths.read);
}

TEST(SettingsPathsWin32, TheUsersOwnFileWhenTheFolderTakesNone)
{
    TempFolder dir;
    // A folder that cannot take a new file; a missing one is such a folder.
    const std::wstring exe = (dir.folder() / L"Program Files" / L"Zorvane" / L"zorvane.exe").wstring();
    const std::wstring appData = dir.folder().wstring();
    const std::string beside = TempFolder::AsUtf8(dir.folder() / L"Program Files" / L"Zorvane" / L"zorvane.INI");
    const std::string own = TempFolder::AsUtf8(dir.folder() / L"Zorvane" / L"zorvane.INI");

    // With no file of the user's own yet, the two paths differ: settings are read from beside the
    // program and written to the user's folder.
    SettingsPaths paths = WindowsSettingsPaths(exe, appData);
    EXPECT_EQ(paths.read, beside) << "the file beside the program seeds the user's";
    EXPECT_EQ(paths.write, own);
    // The call creates the folder itself, so a later write to the own path has somewhere to go.
    EXPECT_TRUE(std::filesystem::is_directory(dir.folder() / L"Zorvane"));

    // Once the user's own file exists it takes over for reading too, and the file beside the
    // program is no longer consulted.
    WriteBytes(dir.folder() / L"Zorvane" / L"zorvane.INI", "[Settings]\r\n");
    paths = WindowsSettingsPaths(exe, appData);
    EXPECT_EQ(paths.read, own);
    EXPECT_EQ(paths.write, own);
}

TEST(SettingsFileWin32, EndingTheReadsLeavesTheFileUntouched)
{
    TempFolder dir;
    // Chosen so that a rewrite would likely show: a comment, blanks around the equals sign, the
    // section twice in different case and no final newline.
    const std::string bytes = "; odd\n[settings]\ntop = 7 \n[Settings]\nLeft=1";
    WriteBytes(dir.Path("untouched.INI"), bytes);
    // Taken before the reads, as the value to compare with afterwards.
    const auto written = std::filesystem::last_write_time(dir.Path("untouched.INI"));
    {
        const SettingsFile file(dir.Utf8("untouched.INI"));
        // Finds "top = 7 " in the first section although the case differs and blanks surround the
        // value.
        EXPECT_EQ(file.ReadInteger("Settings", "Top", 0), 7);
    } // the profile functions' cache is flushed here
    EXPECT_EQ(ReadBytes(dir.Path("untouched.INI")), bytes);
    // The time would also reveal a rewrite with identical bytes, which the comparison of contents
    // cannot.
    EXPECT_EQ(std::filesystem::last_write_time(dir.Path("untouched.INI")), written);
}
