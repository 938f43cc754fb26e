// The settings file on disk on Windows: a replacement is whole or not at
// all, and a failed one leaves the old file and no temporary file behind.
#include <gtest/gtest.h>

#include "settings/file_store.h"

#include "tests/win32/win32_files.h"

using namespace zorvane;
using zorvane::testing::ReadBytes;
using zorvane::testing::TempFolder;
using zorvane::testing::WriteBytes;

namespace {

// Counts files and folders directly in the folder, without descending, so a leftover temporary
// file raises the number.
int FilesIn(const std::filesystem::path& folder)
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

} // namespace

TEST(FileStoreWin32, ReplacesAndCreatesLeavingNoTemporaryFile)
{
    TempFolder dir;
    WriteBytes(dir.Path("a.INI"), "old\r\n");
    ASSERT_TRUE(ReplaceFileContents(dir.Utf8("a.INI"), "new\r\n"));
    EXPECT_EQ(ReadBytes(dir.Path("a.INI")), "new\r\n");
    // The explicit length keeps the NUL and the y after it; without it the string would end at the
    // x.
    ASSERT_TRUE(ReplaceFileContents(dir.Utf8("b.INI"), std::string("x\0y", 3)));
    EXPECT_EQ(ReadBytes(dir.Path("b.INI")), std::string("x\0y", 3));
    // Just a.INI and b.INI; a third entry would be a temporary file left behind.
    EXPECT_EQ(FilesIn(dir.folder()), 2);
    EXPECT_EQ(ReadWholeFile(dir.Utf8("a.INI")), "new\r\n");
}

TEST(FileStoreWin32, ReadOnlyFileAndFolderInItsPlaceAreKept)
{
    TempFolder dir;
    WriteBytes(dir.Path("ro.INI"), "keep");
    SetFileAttributesW(dir.Path("ro.INI").c_str(), FILE_ATTRIBUTE_READONLY);
    // The read-only mark must make the replacement fail, even though the folder itself takes new
    // files.
    EXPECT_FALSE(ReplaceFileContents(dir.Utf8("ro.INI"), "lost"));
    EXPECT_EQ(ReadBytes(dir.Path("ro.INI")), "keep");

    std::filesystem::create_directory(dir.Path("dir.INI"));
    EXPECT_FALSE(ReplaceFileContents(dir.Utf8("dir.INI"), "lost"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("dir.INI")));
    EXPECT_FALSE(ReadWholeFile(dir.Utf8("dir.INI")).has_value());

    // A missing parent folder is a failure and is not created, which the count below confirms.
    EXPECT_FALSE(ReplaceFileContents(dir.Utf8("no folder/x.INI"), "lost"));
    EXPECT_FALSE(ReadWholeFile(dir.Utf8("missing.INI")).has_value());
    // Only ro.INI and dir.INI remain after three failed replacements.
    EXPECT_EQ(FilesIn(dir.folder()), 2);
}

TEST(FileStoreWin32, NonAsciiPathsWork)
{
    TempFolder dir;
    const std::string path = dir.Utf8("Z\xC3\xBCrich.INI");
    ASSERT_TRUE(ReplaceFileContents(path, "[Settings]\r\n"));
    EXPECT_EQ(ReadWholeFile(path), "[Settings]\r\n");
    // Looks the file up by its wide name, which shows that the path's bytes were taken as UTF-8
    // and not as the system's code page.
    EXPECT_TRUE(std::filesystem::exists(dir.folder() / L"Z\u00FCrich.INI"));
}

TEST(FileStoreWin32, AFileHeldOpenByAnotherProgramIsStillRead)
{
    TempFolder dir;
    WriteBytes(dir.Path("held.INI"), "[Settings]\r\nTop=5\r\n");
    // This handle has write access, so Windows refuses any later open that does not share writing.
    // The read below succeeds only if ReadWholeFile opens the file with that sharing.
    const HANDLE other = CreateFileW(dir.Path("held.INI").c_str(), GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ReadWholeFile(dir.Utf8("held.INI")), "[Settings]\r\nTop=5\r\n");
    CloseHandle(other);
}
