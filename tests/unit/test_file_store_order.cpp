// The settings file's replacement in the order a power cut cannot spoil:
// the new file's bytes reach the disk before the rename makes them the
// file, and the folder's entry after it. The calls are observed as the
// store makes them: this executable's own fsync and rename stand in front
// of the C library's, note each call and pass it on.
#include <climits>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "settings/file_store.h"

#include "tests/support/temp_dir.h"

namespace {

std::vector<std::string>* calls = nullptr; // while a test observes

std::string PathOf(int fd)
{
    char path[PATH_MAX] = {};
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : "?";
}

template <class F>
F Next(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    if (calls)
        calls->push_back("fsync " + PathOf(fd));
    return Next<int (*)(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    if (calls)
        calls->push_back(std::string("rename ") + from + " " + to);
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

namespace {

using zorvane::testing::TempDir;

class ObservedCalls {
public:
    ObservedCalls() { calls = &log; }
    ~ObservedCalls() { calls = nullptr; }
    std::vector<std::string> log;
};

// Each call with the folder's path written as "DIR".
std::vector<std::string> Relative(std::vector<std::string> log, const std::string& folder)
{
    for (std::string& call : log)
        for (std::size_t at; (at = call.find(folder)) != std::string::npos;)
            call.replace(at, folder.size(), "DIR");
    return log;
}

TEST(FileStoreOrder, SyncsTheNewFileThenRenamesThenSyncsTheFolder)
{
    for (const bool exists : {false, true}) {
        TempDir dir;
        const std::string folder = std::filesystem::canonical(dir.path()).string();
        const std::string file = folder + "/zorvane.INI";
        if (exists) {
            ASSERT_TRUE(zorvane::testing::WriteBytes(file, "[Settings]\nTop=1\n"));
        }
        std::vector<std::string> log;
        {
            ObservedCalls observed;
            ASSERT_TRUE(zorvane::ReplaceFileContents(file, "[Settings]\nTop=2\n"));
            log = Relative(observed.log, folder);
        }
        ASSERT_EQ(log.size(), 3u) << (exists ? "over a file" : "a new file");
        const std::string temp = log[0].substr(std::string("fsync ").size());
        EXPECT_TRUE(temp.starts_with("DIR/.zorvane.INI.")) << log[0];
        EXPECT_EQ(log[1], "rename " + temp + " DIR/zorvane.INI") << "the synced file is the one renamed";
        EXPECT_EQ(log[2], "fsync DIR");
        EXPECT_EQ(zorvane::testing::ReadBytes(file), "[Settings]\nTop=2\n");
    }
}

} // namespace
