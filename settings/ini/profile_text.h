#pragma once
// The line-level reading and editing of a profile file, written once for
// byte files and for UTF-16 files (Str is std::string or std::u16string).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorvane {

#ifdef _WIN32
inline constexpr bool kNewFilesUseCrLf = true;
#else
inline constexpr bool kNewFilesUseCrLf = false;
#endif

template <class Str>
class ProfileText {
public:
    using Ch = typename Str::value_type;
    using View = std::basic_string_view<Ch>;

    ProfileText() = default;
    explicit ProfileText(Str text) : text_(std::move(text)) {}

    const Str& text() const { return text_; }

    // The raw value (before conversion to UTF-8), or nothing.
    std::optional<View> Value(View section, View key) const
    {
        const Line* line = FindKey(section, key);
        if (!line || line->equals == npos)
            return std::nullopt;
        View value = Trim(CutAtNul(View(text_).substr(line->equals + 1, line->end - line->equals - 1)));
        if (value.size() >= 2 && value.front() == value.back() &&
            (value.front() == Ch('"') || value.front() == Ch('\'')))
            value = value.substr(1, value.size() - 2);
        return value;
    }

    // Returns false when the text already held that value.
    bool SetValue(View section, View key, View value)
    {
        const std::optional<View> current = Value(section, key);
        if (current && *current == value)
            return false;
        Index();
        const Str eol = LineEnding();
        if (const Line* line = FindKey(section, key)) {
            if (line->equals == npos) {
                Replace(line->end, line->end, Str(1, Ch('=')) + Str(value));
            } else {
                const auto [from, to] = ValueSpan(*line);
                Replace(from, to, Str(value));
            }
        } else if (const Section* found = FindSection(section)) {
            const Line& last = lines_[found->lastFilled];
            Str insert = Str(key) + Ch('=') + Str(value) + eol;
            if (last.next == last.end) // the last line of the file had no line break
                insert = eol + insert;
            Replace(last.next, last.next, insert);
        } else {
            Str append;
            if (!text_.empty() && !IsBreak(text_.back()))
                append += eol;
            append += Ch('[') + Str(section) + Ch(']') + eol + Str(key) + Ch('=') + Str(value) + eol;
            Replace(text_.size(), text_.size(), append);
        }
        return true;
    }

    static bool IsSpace(Ch c)
    {
        return c == Ch('\t') || c == Ch('\n') || c == Ch('\v') || c == Ch('\f') || c == Ch('\r') || c == Ch(' ') ||
               c == Ch(0x1A);
    }

    static View Trim(View v)
    {
        while (!v.empty() && IsSpace(v.front()))
            v.remove_prefix(1);
        while (!v.empty() && IsSpace(v.back()))
            v.remove_suffix(1);
        return v;
    }

private:
    static constexpr std::size_t npos = Str::npos;

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;       // end of the content, before the line break
        std::size_t next = 0;      // start of the next line
        std::size_t equals = npos; // the first "=", for key lines
    };
    struct Section {
        std::size_t header = 0;     // line index of "[...]"
        std::size_t end = 0;        // one past its last line
        std::size_t lastFilled = 0; // its last non-blank line
        // The first line of each key, built when the section is first asked
        // for: a large section the program never reads costs no map.
        mutable bool keysBuilt = false;
        mutable std::unordered_map<std::string, std::size_t> keys;
    };

    static bool IsBreak(Ch c) { return c == Ch('\n') || c == Ch('\r'); }

    static View CutAtNul(View v)
    {
        const std::size_t nul = v.find(Ch(0));
        return nul == npos ? v : v.substr(0, nul);
    }

    // Names compare without regard to ASCII case; the map key is the folded
    // name, each code unit spread over its bytes so no two names collide.
    static std::string Fold(View name)
    {
        std::string folded;
        folded.reserve(name.size() * sizeof(Ch));
        for (Ch c : name) {
            if (c >= Ch('A') && c <= Ch('Z'))
                c = static_cast<Ch>(c - Ch('A') + Ch('a'));
            for (std::size_t b = 0; b < sizeof(Ch); ++b)
                folded += static_cast<char>((static_cast<unsigned long>(c) >> (8 * b)) & 0xFF);
        }
        return folded;
    }

    static std::string NameKey(View raw) { return Fold(Trim(CutAtNul(raw))); }

    void Index() const
    {
        if (indexed_)
            return;
        lines_.clear();
        sections_.clear();
        sectionByName_.clear();
        const View all(text_);
        std::size_t current = npos;
        for (std::size_t pos = 0; pos < all.size();) {
            Line line;
            line.begin = pos;
            std::size_t end = pos;
            while (end < all.size() && !IsBreak(all[end]))
                ++end;
            line.end = end;
            line.next = end;
            if (line.next < all.size())
                line.next +=
                    (all[line.next] == Ch('\r') && line.next + 1 < all.size() && all[line.next + 1] == Ch('\n')) ? 2
                                                                                                                 : 1;
            pos = line.next;
            const std::size_t number = lines_.size();
            lines_.push_back(line);
            AddLine(all, number, current);
        }
        if (current != npos)
            sections_[current].end = lines_.size();
        indexed_ = true;
    }

    void AddLine(View all, std::size_t number, std::size_t& current) const
    {
        const Line& line = lines_[number];
        const View trimmed = Trim(all.substr(line.begin, line.end - line.begin));
        if (trimmed.empty())
            return;
        if (trimmed.front() == Ch('[')) {
            const std::size_t close = trimmed.rfind(Ch(']'));
            if (close != npos) {
                if (current != npos)
                    sections_[current].end = number;
                const std::string name = NameKey(trimmed.substr(1, close - 1));
                sections_.push_back(Section{number, number + 1, number, false, {}});
                const auto [it, fresh] = sectionByName_.emplace(name, sections_.size() - 1);
                // A later section of the same name is never searched.
                if (!fresh)
                    sections_.pop_back();
                current = fresh ? sections_.size() - 1 : npos;
                return;
            }
        }
        if (current != npos)
            sections_[current].lastFilled = number;
    }

    void BuildKeys(const Section& section) const
    {
        section.keysBuilt = true;
        const View all(text_);
        for (std::size_t n = section.header + 1; n < section.end; ++n) {
            Line& line = lines_[n];
            const View content = all.substr(line.begin, line.end - line.begin);
            if (Trim(content).empty())
                continue;
            const std::size_t eq = content.find(Ch('='));
            line.equals = eq == npos ? npos : line.begin + eq;
            section.keys.emplace(NameKey(eq == npos ? content : content.substr(0, eq)), n);
        }
    }

    const Section* FindSection(View section) const
    {
        Index();
        const auto it = sectionByName_.find(Fold(Trim(section)));
        return it == sectionByName_.end() ? nullptr : &sections_[it->second];
    }

    const Line* FindKey(View section, View key) const
    {
        const Section* found = FindSection(section);
        if (!found)
            return nullptr;
        if (!found->keysBuilt)
            BuildKeys(*found);
        const auto it = found->keys.find(Fold(Trim(key)));
        return it == found->keys.end() ? nullptr : &lines_[it->second];
    }

    // The bytes a new value replaces: from after "=" and its blanks to the
    // end of the value (before trailing blanks or a NUL).
    std::pair<std::size_t, std::size_t> ValueSpan(const Line& line) const
    {
        const View all(text_);
        std::size_t from = line.equals + 1;
        std::size_t to = line.end;
        const std::size_t nul = all.substr(from, to - from).find(Ch(0));
        if (nul != npos)
            to = from + nul;
        while (from < to && IsSpace(all[from]))
            ++from;
        while (to > from && IsSpace(all[to - 1]))
            --to;
        return {from, to};
    }

    // The file's own line ending, judged by its first line; a file with no
    // line break yet takes the platform's.
    Str LineEnding() const
    {
        const std::size_t brk = View(text_).find_first_of(View(kBreaks, 2));
        if (brk == npos)
            return kNewFilesUseCrLf ? Str{Ch('\r'), Ch('\n')} : Str(1, Ch('\n'));
        if (text_[brk] == Ch('\r') && brk + 1 < text_.size() && text_[brk + 1] == Ch('\n'))
            return Str{Ch('\r'), Ch('\n')};
        return Str(1, Ch('\n'));
    }

    void Replace(std::size_t from, std::size_t to, const Str& with)
    {
        text_.replace(from, to - from, with);
        indexed_ = false;
    }

    static constexpr Ch kBreaks[2] = {Ch('\r'), Ch('\n')};

    Str text_;
    mutable bool indexed_ = false;
    mutable std::vector<Line> lines_;
    mutable std::vector<Section> sections_;
    mutable std::unordered_map<std::string, std::size_t> sectionByName_;
};

} // namespace zorvane
