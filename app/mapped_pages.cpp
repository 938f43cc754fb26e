/*
 * Picks the clean file mappings out of smaps text, lets their pages go with madvise, and decides
 * when that is worth doing. The reader holds one pending mapping: a header line opens it, the
 * field lines after it fill it in, and the next header or Finish judges it. The keeper drives this
 * from a count of seconds and compares the resident size with a base taken after each release.
 */
#include "mapped_pages.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace zorvane {

namespace {

constexpr std::string_view kRss = "Rss:";
constexpr std::string_view kAnonymous = "Anonymous:";

// The whole text must be hexadecimal: empty text or a leftover character fails.
bool ParseHex(std::string_view text, std::uintptr_t& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size();
}

// Cuts the next word off the front of line, so repeated calls walk through the columns; empty
// means none was left.
std::string_view NextField(std::string_view& line)
{
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    const std::size_t end = line.find(' ');
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    return field;
}

// "start-end perms offset dev inode [path]"; false for a field line.
bool ParseHeader(std::string_view line, CleanMappingReader::Mapping& mapping)
{
    const std::string_view addresses = NextField(line);
    const std::size_t dash = addresses.find('-');
    MappedRange range;
    // "1000-3000" gives 0x1000 to 0x3000. A field line such as "Size: 4 kB" has no dash in its
    // first word and is turned away here.
    if (dash == std::string_view::npos || !ParseHex(addresses.substr(0, dash), range.start) ||
        !ParseHex(addresses.substr(dash + 1), range.end) || range.end <= range.start)
        return false;
    const std::string_view perms = NextField(line);
    NextField(line); // offset
    NextField(line); // device
    const std::string_view inode = NextField(line);
    if (perms.size() != 4 || inode.empty())
        return false;
    mapping = CleanMappingReader::Mapping{};
    mapping.range = range;
    // The second letter of perms is the write flag: "r-xp" can qualify, "rw-p" cannot. Inode 0
    // means no file is behind the mapping.
    mapping.candidate = perms[1] != 'w' && inode != "0";
    return true;
}

// An unreadable number becomes -1, which Clean() rejects for either count, so a mapping in doubt
// is left alone.
long ParseKiB(std::string_view rest)
{
    const std::string_view number = NextField(rest);
    long value = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() && end == number.data() + number.size() ? value : -1;
}

} // namespace

void CleanMappingReader::Line(std::string_view line)
{
    if (line.starts_with(kRss))
        mapping_.rssKiB = ParseKiB(line.substr(kRss.size()));
    else if (line.starts_with(kAnonymous))
        mapping_.anonymousKiB = ParseKiB(line.substr(kAnonymous.size()));
    else if (Mapping next; ParseHeader(line, next)) {
        // The pending mapping must be judged before the new header overwrites it.
        Finish();
        mapping_ = next;
    }
}

// Resetting the pending mapping makes a second call add nothing. Before the first header the
// pending one is a default, which is not a candidate, so nothing is stored.
std::vector<MappedRange> CleanMappingReader::Finish()
{
    if (mapping_.Clean()) {
        // 0x1000-0x2000 followed by 0x2000-0x5000 becomes the one range 0x1000-0x5000.
        if (!clean_.empty() && clean_.back().end == mapping_.range.start)
            clean_.back().end = mapping_.range.end; // one call, one flush of the TLBs
        else
            clean_.push_back(mapping_.range);
    }
    mapping_ = Mapping{};
    return clean_;
}

std::vector<MappedRange> CleanFileMappings(std::string_view smaps)
{
    CleanMappingReader reader;
    while (!smaps.empty()) {
        const std::size_t newline = smaps.find('\n');
        reader.Line(smaps.substr(0, newline));
        smaps.remove_prefix(newline == std::string_view::npos ? smaps.size() : newline + 1);
    }
    return reader.Finish();
}

std::size_t ReleaseCleanFileMappings()
{
    // Line by line: the whole map of a Qt program is a few hundred kilobytes.
    std::ifstream file("/proc/self/smaps");
    CleanMappingReader reader;
    for (std::string line; std::getline(file, line);)
        reader.Line(line);
    std::size_t released = 0;
    // Finish also judges the last mapping, which no header follows. A range madvise refuses is
    // passed over and not counted.
    for (const MappedRange& range : reader.Finish())
        if (madvise(reinterpret_cast<void*>(range.start), range.end - range.start, MADV_DONTNEED) == 0)
            released += range.end - range.start;
    return released;
}

std::size_t ResidentBytes()
{
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file)
        return 0;
    unsigned long size = 0, resident = 0;
    // statm counts in pages, with the resident count second: 100 pages of 4096 bytes give 409600.
    const bool read = std::fscanf(file, "%lu %lu", &size, &resident) == 2;
    std::fclose(file);
    return read ? resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

void MappedPagesKeeper::EverySecond()
{
    ++seconds_;
    if (seconds_ == kFirstCheckSecond) {
        Check();
    } else if (seconds_ == kFirstCheckSecond + kCheckEverySeconds) {
        // Going back from 65 to 5 puts the checks at seconds 5, 65, 125 and so on, and keeps the
        // counter from growing.
        seconds_ = kFirstCheckSecond;
        Check();
    }
}

// The first check releases, the next only records the base, and later ones compare with it. With a
// base of 20480 KiB, the next release comes at 20736 KiB, and the check after that takes a new
// base.
void MappedPagesKeeper::Check()
{
    if (settling_) { // the tick has mapped what it uses again: that is the base
        settling_ = false;
        base_ = ResidentBytes();
        return;
    }
    if (released_ && ResidentBytes() < base_ + kGrowthToRelease)
        return;
    ReleaseCleanFileMappings();
    released_ = true;
    settling_ = true;
}

} // namespace zorvane
