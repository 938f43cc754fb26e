// Which mappings a running clock lets go of, and that letting go loses
// nothing: a page read from a file comes back as it was, a page the
// process wrote is never touched.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "mapped_pages.h"

namespace zorvane {
namespace {

// Builds one record in the form of /proc/self/smaps; Rss and Anonymous are the figures the tests
// vary, the other lines stay fixed.
std::string Entry(const char* header, int rssKiB, int anonymousKiB)
{
    return std::string(header) + "\nSize:                 64 kB\nRss:           " + std::to_string(rssKiB) +
           " kB\nPss:                  8 kB\nAnonymous:      " + std::to_string(anonymousKiB) +
           " kB\nVmFlags: rd mr mw me\n";
}

TEST(CleanFileMappings, KeepsOnlyUnwrittenPagesOfFiles)
{
    // A mapping qualifies when it has a file behind it, cannot be written, has pages in memory and
    // has no Anonymous pages. Each false row breaks one of these; the rw-p row shows that a
    // writable mapping is refused even while nothing has been written.
    struct Case {
        const char* header;
        int rssKiB;
        int anonymousKiB;
        bool clean;
    } const cases[] = {
        {"7f0000000000-7f0000010000 r-xp 00000000 08:01 1234 /usr/lib/libQt6Core.so.6", 64, 0, true},
        {"7f0000010000-7f0000020000 r--p 00010000 08:01 1234 /usr/lib/libQt6Core.so.6", 64, 0, true},
        {"7f0000020000-7f0000030000 r--p 00020000 08:01 1234 /usr/lib/libQt6Core.so.6", 64, 8, false}, // relocated
        {"7f0000030000-7f0000040000 rw-p 00030000 08:01 1234 /usr/lib/libQt6Core.so.6", 64, 0, false},
        {"7f0000040000-7f0000050000 r--s 00000000 08:01 99 /var/cache/fontconfig/x.cache-8", 64, 0, true},
        {"7f0000050000-7f0000060000 rw-s 00000000 00:01 7 /SYSV00000000 (deleted)", 64, 0, false},
        {"7f0000060000-7f0000070000 r--p 00000000 00:00 0 ", 64, 0, false},          // anonymous
        {"7ffc00000000-7ffc00002000 r-xp 00000000 00:00 0 [vdso]", 8, 0, false},      // the kernel's
        {"7f0000080000-7f0000090000 r-xp 00000000 08:01 55 /usr/lib/libunused.so", 0, 0, false}, // nothing mapped
    };
    for (const Case& c : cases) {
        const std::vector<MappedRange> found = CleanFileMappings(Entry(c.header, c.rssKiB, c.anonymousKiB));
        EXPECT_EQ(found.size(), c.clean ? 1u : 0u) << c.header;
    }
}

TEST(CleanFileMappings, JoinsNeighboursAndSkipsWhatItCannotRead)
{
    // The first two ranges touch and become one. The writable third leaves a gap, so the fourth
    // stays on its own, and the text 7f00-7f01 in its path must not be taken for a new header.
    const std::string smaps =
        Entry("7f0000000000-7f0000010000 r-xp 00000000 08:01 1234 /lib/a.so", 64, 0) +
        Entry("7f0000010000-7f0000020000 r--p 00010000 08:01 1234 /lib/a.so", 64, 0) +
        Entry("7f0000020000-7f0000030000 rw-p 00020000 08:01 1234 /lib/a.so", 64, 4) +
        Entry("7f0000030000-7f0000040000 r-xp 00000000 08:01 1235 /lib/name with 7f00-7f01 r-xp 0 0 1 in it", 64, 0) +
        Entry("zz-7f0000050000 r-xp 00000000 08:01 9 /lib/bad.so", 64, 0) +
        "7f0000060000-7f0000070000 r-xp 00000000 08:01 9 /lib/cut.so\nRss: 64 kB\n"; // no Anonymous line
    const std::vector<MappedRange> expected = {{0x7f0000000000, 0x7f0000020000}, {0x7f0000030000, 0x7f0000040000}};
    EXPECT_EQ(CleanFileMappings(smaps), expected);
}

// Tells whether a page is in memory for this process. When pagemap cannot be opened or read it
// answers true, so the EXPECT_FALSE after the release fails rather than passing without proof.
bool Present(const void* address)
{
    const int pagemap = open("/proc/self/pagemap", O_RDONLY);
    if (pagemap < 0)
        return true;
    std::uint64_t entry = 0;
    // pagemap holds one 8-byte entry per page, indexed by page number: with 4096-byte pages,
    // address 0x5000 is page 5 and its entry starts at byte 40. Bit 63 of the entry says the page
    // is present.
    const off_t at = static_cast<off_t>(reinterpret_cast<std::uintptr_t>(address) / sysconf(_SC_PAGESIZE) * 8);
    const bool read = pread(pagemap, &entry, sizeof entry, at) == sizeof entry;
    close(pagemap);
    return !read || (entry >> 63) != 0;
}

class MappedFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/zorvane-pages-XXXXXX";
        fd_ = mkstemp(name);
        ASSERT_GE(fd_, 0);
        // The open descriptor, and later the mapping, keep the unlinked file alive, so no name is
        // left in /tmp even if a test stops early.
        unlink(name);
        const std::string content(kSize, 'z');
        ASSERT_EQ(write(fd_, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    }
    void TearDown() override { close(fd_); }

    static constexpr std::size_t kSize = 16 * 4096;
    int fd_ = -1;
};

TEST_F(MappedFile, ReleasedPagesComeBackAsTheFileHasThem)
{
    // volatile makes the reads below real memory accesses: the first brings page 5 in, and the
    // last must fetch it from the file again.
    auto* pages = static_cast<volatile char*>(mmap(nullptr, kSize, PROT_READ, MAP_PRIVATE, fd_, 0));
    ASSERT_NE(pages, MAP_FAILED);
    ASSERT_EQ(pages[5 * 4096], 'z');
    ASSERT_TRUE(Present(const_cast<char*>(pages) + 5 * 4096));

    // At least, not exactly: the test program's own libraries are file mappings that can be
    // released in the same call.
    EXPECT_GE(ReleaseCleanFileMappings(), kSize);
    EXPECT_FALSE(Present(const_cast<char*>(pages) + 5 * 4096));
    EXPECT_EQ(pages[5 * 4096], 'z');
    munmap(const_cast<char*>(pages), kSize);
}

// A library's relocated part: written once, then made read-only.
TEST_F(MappedFile, PagesTheProcessWroteAreKept)
{
    auto* pages = static_cast<char*>(mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd_, 0));
    ASSERT_NE(pages, MAP_FAILED);
    // Writing to a private mapping gives the process its own copy of page 3, which the file does
    // not get. Dropping that copy would bring back 'z'.
    pages[3 * 4096] = 'w';
    // By its permissions the mapping now looks untouched; the Anonymous figure is what still shows
    // the write.
    ASSERT_EQ(mprotect(pages, kSize, PROT_READ), 0);

    ReleaseCleanFileMappings();
    EXPECT_EQ(pages[3 * 4096], 'w');
    munmap(pages, kSize);
}

} // namespace
} // namespace zorvane
