// The program's own path, read from the kernel's link as bytes.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "app/executable_path.h"

using namespace zorvane;
namespace fs = std::filesystem;

namespace {

// Each test gets a fresh folder under /tmp, where a symbolic link plays the kernel's link to the
// running program, and the folder goes with everything in it afterwards.
class ExecutableLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/zorvane-exe-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        root_ = name;
    }
    void TearDown() override { fs::remove_all(root_); }
    // A link standing in for /proc/self/exe.
    std::string LinkTo(const std::string& target)
    {
        // The link's name is fixed, so a test can call this once; a second link would find the
        // name taken. The target need not exist.
        const std::string link = (root_ / "exe").string();
        fs::create_symlink(target, link);
        return link;
    }
    fs::path root_;
};

TEST_F(ExecutableLink, TheRunningProgramIsFound)
{
    const std::optional<std::string> path = ExecutablePath();
    ASSERT_TRUE(path);
    EXPECT_EQ(fs::path(*path).filename(), "test_executable_path");
    EXPECT_TRUE(fs::is_regular_file(*path));
}

// Not UTF-8: the bytes come back as they are, never a guess at text.
TEST_F(ExecutableLink, AFolderNamedInLatin1KeepsItsBytes)
{
    const std::string folder = (root_ / "J\xf6rg's clocks").string();
    fs::create_directory(folder);
    std::ofstream(folder + "/zorvane") << "x";
    EXPECT_EQ(ExecutablePath(LinkTo(folder + "/zorvane").c_str()), folder + "/zorvane");
}

TEST_F(ExecutableLink, AFileReplacedWhileRunningKeepsItsName)
{
    // No such file is made, so the kernel's " (deleted)" mark is dropped; the next test makes a
    // file with that ending, and it stays.
    const std::string gone = (root_ / "zorvane").string();
    EXPECT_EQ(ExecutablePath(LinkTo(gone + " (deleted)").c_str()), gone);
}

TEST_F(ExecutableLink, AFileReallyNamedDeletedIsKept)
{
    const std::string odd = (root_ / "zorvane (deleted)").string();
    std::ofstream(odd) << "x";
    EXPECT_EQ(ExecutablePath(LinkTo(odd).c_str()), odd);
}

TEST_F(ExecutableLink, NoPathIsAnErrorNotAGuess)
{
    EXPECT_FALSE(ExecutablePath((root_ / "no-such-link").string().c_str()));
    EXPECT_FALSE(ExecutablePath(LinkTo("relative/zorvane").c_str())) << "a relative name says nothing";
}

} // namespace
