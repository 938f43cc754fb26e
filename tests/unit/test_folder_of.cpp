// The folder of a path, by its text: one rule wherever the program needs it.
#include <gtest/gtest.h>
#include <ostream>

#include "settings/folder_of.h"

using namespace zorvane;

namespace {

struct FolderCase {
    const char* path;
    const char* folder;
};
void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << '"' << c.path << '"';
}

class Folder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(Folder, OfPath)
{
    EXPECT_EQ(FolderOf(std::string_view(GetParam().path)), GetParam().folder);
    // The wide form, as the Windows calls take paths, follows the same rule.
    const std::string_view path = GetParam().path;
    const std::string_view folder = GetParam().folder;
    EXPECT_EQ(FolderOf(std::wstring_view(std::wstring(path.begin(), path.end()))),
              std::wstring(folder.begin(), folder.end()));
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Folder,
                         ::testing::Values(FolderCase{"/home/me/zorvane.INI", "/home/me"},
                                           FolderCase{"rel/zorvane.INI", "rel"}, FolderCase{"zorvane.INI", "."},
                                           FolderCase{"", "."}, FolderCase{"/zorvane", "/"},
                                           FolderCase{"//zorvane", "/"}, FolderCase{"a//zorvane", "a"},
                                           FolderCase{"a/b/", "a/b"}));

#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(Windows, Folder,
                         ::testing::Values(FolderCase{"C:\\Zorvane\\zorvane.exe", "C:\\Zorvane"},
                                           FolderCase{"C:\\zorvane.exe", "C:\\"}, FolderCase{"C:/zorvane.exe", "C:/"},
                                           FolderCase{"\\zorvane.exe", "\\"},
                                           FolderCase{"Z:\\a/b\\zorvane.INI", "Z:\\a/b"},
                                           FolderCase{"\\\\server\\share\\zorvane.exe", "\\\\server\\share"}));
#else
// A backslash is a character of a name on POSIX.
INSTANTIATE_TEST_SUITE_P(Posix, Folder, ::testing::Values(FolderCase{"/tmp/a\\b", "/tmp"}, FolderCase{"a\\b", "."}));
#endif

} // namespace
