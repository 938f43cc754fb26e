#pragma once
// Letting go of the page mappings a running clock no longer uses.
//
// Start-up touches megabytes of library code and read-only data that the
// once-a-second tick never runs again, and the process keeps them mapped.
// Where waking a process costs in proportion to the pages it has mapped (on
// a virtual machine that shadows page tables it is about 0.4 ms a minute per
// megabyte for a once-a-second wake), the clock pays for them all day.
// Clean pages of files can be unmapped at no risk: the next touch maps them
// again from the page cache, as after the kernel reclaimed them itself.
// Pages a process wrote (a private mapping's copies, say the relocated part
// of a library) and every writable mapping are left alone.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zorvane {

struct MappedRange {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    bool operator==(const MappedRange&) const = default;
};

// Reads a /proc/PID/smaps text a line at a time (see CleanFileMappings).
class CleanMappingReader {
public:
    struct Mapping {
        MappedRange range;
        bool candidate = false; // backed by a file and not writable
        long rssKiB = -1;
        long anonymousKiB = -1;

        bool Clean() const { return candidate && rssKiB > 0 && anonymousKiB == 0; }
    };

    void Line(std::string_view line);
    std::vector<MappedRange> Finish(); // the clean ranges read so far

private:
    Mapping mapping_;
    std::vector<MappedRange> clean_;
};

// The ranges of a /proc/PID/smaps text that are backed by a file, not
// writable, hold pages (Rss) and hold none of the process's own copies
// (Anonymous 0), adjacent ones joined. Lines it cannot read leave their
// mapping out.
std::vector<MappedRange> CleanFileMappings(std::string_view smaps);

// Unmaps the pages of this process's clean file mappings; returns the bytes
// of the ranges let go (0 where /proc is not there).
std::size_t ReleaseCleanFileMappings();

// This process's resident size in bytes, from /proc/self/statm; 0 if unread.
std::size_t ResidentBytes();

// Told of every second the clock shows. It releases once start-up has
// settled, and afterwards looks once a minute. A minute after a release the
// resident size is taken as the base: the ticks since have mapped again
// what they use. Only when it has grown by kGrowthToRelease over that base
// (a new text painted, a menu or dialog opened) is the map read again,
// which costs about as much as a minute of ticks; the resident size costs
// hardly anything.
class MappedPagesKeeper {
public:
    static constexpr int kFirstCheckSecond = 5;
    static constexpr int kCheckEverySeconds = 60;
    static constexpr std::size_t kGrowthToRelease = 256 * 1024;

    void EverySecond();

private:
    void Check();

    int seconds_ = 0;
    bool released_ = false;
    bool settling_ = false;
    std::size_t base_ = 0;
};

} // namespace zorvane
