// A random file and random writes: every written key reads back what was
// written, every other key reads as before, and every line the writes did
// not own is still there, byte for byte and in order.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <map>
#include <string>
#include <vector>

#include "settings/ini/profile_document.h"

namespace {

using namespace zorvane;

// "S" and "s", like "k" and "K" below, make writes meet under names that differ only in case.
const std::vector<std::string> kSections = {"Settings", "Timezone", "Colors", "TimeZoneTable", "S", "s"};
const std::vector<std::string> kKeys = {"Top",  "Left",  "OnTop", "TitleBar", "Area", "Background",
                                        "Text", "Total", "0",     "k",        "K"};

// Splits after LF, CR LF or a lone CR and leaves the break on its line, so joining the lines gives
// the text back: "a\r\nb\rc" becomes "a\r\n", "b\r" and "c". No line is ever an empty string,
// which CheckLines needs for back().
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            lines.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

bool IsBreak(char c)
{
    return c == '\n' || c == '\r';
}

std::string Content(const std::string& line)
{
    std::size_t end = line.size();
    while (end > 0 && IsBreak(line[end - 1]))
        --end;
    return line.substr(0, end);
}

// Takes the form std::to_string gives an integer: a minus may stand only in the first place.
bool AllDigits(const std::string& s)
{
    if (s.empty())
        return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!(std::isdigit(static_cast<unsigned char>(s[i])) || (i == 0 && s[i] == '-')))
            return false;
    return true;
}

// A line the writes may add: "[Section]" or "Key=number".
bool IsAddedLine(const std::string& line)
{
    const std::string c = Content(line);
    for (const auto& s : kSections)
        if (c == "[" + s + "]")
            return true;
    const std::size_t eq = c.find('=');
    if (eq == std::string::npos)
        return false;
    for (const auto& k : kKeys)
        if (c.substr(0, eq) == k)
            return AllDigits(c.substr(eq + 1));
    return false;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

// The same line with only a number put in: in place of the old value (from
// after "=" and its blanks to the trailing blanks, a NUL or the line break),
// or as "=value" after a key that had no "=".
bool IsOwnedEdit(const std::string& before, const std::string& after)
{
    const std::size_t eq = before.find('=');
    if (eq == std::string::npos) {
        const std::size_t end = Content(before).size();
        const std::string head = before.substr(0, end), tail = before.substr(end);
        // An insertion needs at least "=" and one digit, so anything less than two characters
        // longer is refused; this also keeps inserted[0] in range. "Top\n" to "Top=5\n" passes
        // with "=5" inserted.
        if (after.size() <= before.size() + 1 || after.compare(0, head.size(), head) != 0 ||
            after.compare(after.size() - tail.size(), tail.size(), tail) != 0)
            return false;
        const std::string inserted = after.substr(head.size(), after.size() - head.size() - tail.size());
        return inserted[0] == '=' && AllDigits(inserted.substr(1));
    }
    std::size_t from = eq + 1;
    // find gives npos when there is no NUL, and min then picks the end of the content. For "Top=
    // 12 \r\n" the blanks move from to 5 and to to 7, so the head is "Top= " and the tail " \r\n".
    std::size_t to = std::min(Content(before).size(), before.find('\0', from));
    while (from < to && IsBlank(before[from]))
        ++from;
    while (to > from && IsBlank(before[to - 1]))
        --to;
    const std::string head = before.substr(0, from), tail = before.substr(to);
    // The size test comes first: without it head and tail could overlap in after, and the
    // subtractions could wrap below zero.
    if (after.size() < head.size() + tail.size() || after.compare(0, head.size(), head) != 0 ||
        after.compare(after.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    return AllDigits(after.substr(head.size(), after.size() - head.size() - tail.size()));
}

// Walks both files in step. Each old line must turn up in order, unchanged or as an owned edit;
// new lines in between must have the form of an addition. Only the form is judged here, as the
// values are compared by the caller.
void CheckLines(const std::string& before, const std::string& after)
{
    const auto b = Lines(before);
    const auto a = Lines(after);
    std::size_t j = 0;
    for (std::size_t i = 0; i < b.size();) {
        if (j >= a.size())
            std::abort(); // a line of the file was lost
        // A last line without a break may gain one when something is added after it, so it is also
        // compared without the new break.
        const bool lastWithoutBreak = i + 1 == b.size() && !IsBreak(b[i].back());
        if (a[j] == b[i] || (lastWithoutBreak && Content(a[j]) == b[i]) || IsOwnedEdit(b[i], a[j]) ||
            (lastWithoutBreak && IsOwnedEdit(b[i], Content(a[j])))) {
            ++i;
            ++j;
        } else if (IsAddedLine(a[j])) {
            ++j;
        } else {
            std::abort(); // a line changed that no write owned
        }
    }
    // The old lines are used up; what remains can only be additions at the end.
    for (; j < a.size(); ++j)
        if (!IsAddedLine(a[j]))
            std::abort();
}

} // namespace

// Draws up to eight writes, applies them to one of two documents made from the same bytes, and
// compares the result with the untouched one, first by value and then by line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    struct Write {
        std::string section, key, value;
    };
    std::vector<Write> writes;
    const int count = in.ConsumeIntegralInRange(0, 8);
    // A braced list is evaluated from left to right, so the same input always draws section, key
    // and value in the same order.
    for (int i = 0; i < count; ++i)
        writes.push_back({kSections[in.ConsumeIntegralInRange<std::size_t>(0, kSections.size() - 1)],
                          kKeys[in.ConsumeIntegralInRange<std::size_t>(0, kKeys.size() - 1)],
                          std::to_string(in.ConsumeIntegral<std::int32_t>())});
    // This takes all the bytes that are left, so it must follow the drawing of the writes.
    const std::string before = in.ConsumeRemainingBytesAsString();

    const ProfileDocument original(before);
    ProfileDocument edited(before);
    // The expected values, keyed by lower-cased names. A later write to the same key replaces the
    // earlier one: "S"/"k" and then "s"/"K" leave one entry with the second value.
    std::map<std::pair<std::string, std::string>, std::string> last;
    for (const auto& w : writes) {
        edited.SetValue(w.section, w.key, w.value);
        // Names compare without regard to ASCII case.
        std::string s = w.section, k = w.key;
        for (auto* t : {&s, &k})
            for (char& c : *t)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        last[{s, k}] = w.value;
    }
    const std::string after = edited.Bytes();
    // Parsed afresh from the output, so the checks judge the bytes themselves and not the state
    // edited holds in memory.
    const ProfileDocument reread(after);
    for (const auto& section : kSections)
        for (const auto& key : kKeys) {
            std::string s = section, k = key;
            for (auto* t : {&s, &k})
                for (char& c : *t)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Every pairing of section and key is looked up, written or not, so a write that
            // disturbs a neighbouring key shows as well.
            const auto it = last.find({s, k});
            const auto now = reread.Value(section, key);
            if (it != last.end() ? now != it->second : now != original.Value(section, key))
                std::abort();
        }
    // CheckLines looks for breaks and "=" as single bytes, so documents in another encoding get
    // the value checks alone.
    if (original.encoding() == ProfileDocument::Encoding::Bytes)
        CheckLines(before, after);
    return 0;
}
