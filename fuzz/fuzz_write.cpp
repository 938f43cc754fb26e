// A random file and random writes: every written key reads back what was
// written, every other key reads as before, and every line the writes did
// not own is still there, byte for byte and in order.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "profile_document.h"

namespace {

using namespace zorvane;

const std::vector<std::string> kSections = {"Settings", "Timezone", "Colors", "TimeZoneTable", "S", "s"};
const std::vector<std::string> kKeys = {"Top", "Left", "OnTop", "TitleBar", "Area", "Background", "Text",
                                        "Total", "0", "k", "K"};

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

bool IsBreak(char c) { return c == '\n' || c == '\r'; }

std::string Content(const std::string& line)
{
    std::size_t end = line.size();
    while (end > 0 && IsBreak(line[end - 1]))
        --end;
    return line.substr(0, end);
}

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

// The same line with only a number put in (the value, or "=value" after a
// key that had no "=").
bool IsOwnedEdit(const std::string& before, const std::string& after)
{
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::string inserted = after.substr(prefix, after.size() - prefix - suffix);
    const std::string removed = before.substr(prefix, before.size() - prefix - suffix);
    // What went is the old value only: never a NUL and what follows it, a
    // line break, or the blanks around the value.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; };
    if (removed.find_first_of(std::string("\0\r\n", 3)) != std::string::npos ||
        (!removed.empty() && (blank(removed.front()) || blank(removed.back()))))
        return false;
    const bool hadEquals = before.find('=') != std::string::npos;
    if (hadEquals)
        return before.find('=') < prefix && AllDigits(inserted.empty() ? "0" : inserted);
    return inserted.size() > 1 && inserted[0] == '=' && AllDigits(inserted.substr(1));
}

void CheckLines(const std::string& before, const std::string& after)
{
    const auto b = Lines(before);
    const auto a = Lines(after);
    std::size_t j = 0;
    for (std::size_t i = 0; i < b.size();) {
        if (j >= a.size())
            std::abort(); // a line of the file was lost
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
    for (; j < a.size(); ++j)
        if (!IsAddedLine(a[j]))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    struct Write {
        std::string section, key, value;
    };
    std::vector<Write> writes;
    const int count = in.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < count; ++i)
        writes.push_back({kSections[in.ConsumeIntegralInRange<std::size_t>(0, kSections.size() - 1)],
                          kKeys[in.ConsumeIntegralInRange<std::size_t>(0, kKeys.size() - 1)],
                          std::to_string(in.ConsumeIntegral<std::int32_t>())});
    const std::string before = in.ConsumeRemainingBytesAsString();

    const ProfileDocument original(before);
    ProfileDocument edited(before);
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
    const ProfileDocument reread(after);
    for (const auto& section : kSections)
        for (const auto& key : kKeys) {
            std::string s = section, k = key;
            for (auto* t : {&s, &k})
                for (char& c : *t)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const auto it = last.find({s, k});
            const auto now = reread.Value(section, key);
            if (it != last.end() ? now != it->second : now != original.Value(section, key))
                std::abort();
        }
    if (original.encoding() == ProfileDocument::Encoding::Bytes)
        CheckLines(before, after);
    return 0;
}
