#include "core/search_fold.h"

#include "core/text.h"

namespace zorvane {

namespace {

// The base letters of U+00C0 to U+017F, one per code point; '*' marks the
// few that fold to two letters or to none (× and ÷ stay as they are).
constexpr std::u32string_view kLatinBase =
    U"aaaaaa*ceeeeiiiidnooooo*ouuuuy**aaaaaa*ceeeeiiiidnooooo*ouuuuy*y"    // U+00C0..U+00FF
    U"aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkkllllllllll" // U+0100..U+0142
    U"nnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";      // U+0143..U+017F

constexpr char32_t kLatinFirst = 0xC0;
constexpr char32_t kCombiningFirst = 0x300; // the accents written after their letter
constexpr char32_t kCombiningLast = 0x36F;

void AppendFolded(std::string& out, char32_t c)
{
    if (c < 0x80) {
        const char a = static_cast<char>(c);
        out += a == '_' ? ' ' : (a >= 'A' && a <= 'Z') ? static_cast<char>(a - 'A' + 'a') : a;
        return;
    }
    if (c >= kCombiningFirst && c <= kCombiningLast)
        return;
    if (c >= kLatinFirst && c - kLatinFirst < kLatinBase.size()) {
        const char32_t base = kLatinBase[c - kLatinFirst];
        if (base != U'*') {
            out += static_cast<char>(base);
            return;
        }
        switch (c) {
        case U'Æ':
        case U'æ': out += "ae"; return;
        case U'Þ':
        case U'þ': out += "th"; return;
        case U'ß': out += "ss"; return;
        case U'Ĳ':
        case U'ĳ': out += "ij"; return;
        case U'Œ':
        case U'œ': out += "oe"; return;
        default: break; // × and ÷
        }
    }
    out += EncodeUtf8(std::u32string_view(&c, 1));
}

} // namespace

std::string FoldForSearch(std::string_view utf8)
{
    std::string folded;
    folded.reserve(utf8.size());
    for (const char32_t c : DecodeUtf8(utf8))
        AppendFolded(folded, c);
    return folded;
}

bool FoldedContains(std::string_view foldedText, std::string_view foldedNeedle)
{
    return foldedText.find(foldedNeedle) != std::string_view::npos;
}

} // namespace zorvane
