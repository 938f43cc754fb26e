/*
 * Turns a settings file's bytes into editable text and back. The constructor takes the encoding
 * from the leading mark, and with it which of the two text forms is held; reading, editing and
 * saving then follow that choice, so the two must stay in step. Values leave as UTF-8 whatever the
 * file holds, while the text itself is never converted as a whole. Saving puts back the mark and
 * the stray byte that the constructor took off.
 */
#include "settings/ini/profile_document.h"

#include "core/text.h"

namespace zorvane {

namespace {

constexpr std::size_t kMaxValueChars = 1023;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian)
{
    // The halved size drops an odd last byte; the constructor keeps that one in strayByte_.
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        // Little-endian bytes 41 00 give (0x00 << 8) | 0x41, which is 0x0041; big-endian files
        // hold them as 00 41.
        units[i] = static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    }
    return units;
}

std::string EncodeUtf16(std::u16string_view units, bool bigEndian)
{
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t u : units) {
        const auto hi = static_cast<char>(u >> 8);
        const auto lo = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? hi : lo;
        bytes += bigEndian ? lo : hi;
    }
    return bytes;
}

std::string Utf16ToUtf8(std::u16string_view units)
{
    std::u32string chars;
    chars.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        // A high surrogate counts only with a low one right after it. D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600, and the extra step of i passes over the second unit.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            chars += static_cast<char32_t>(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            // A surrogate without its partner has no UTF-8 form. Only the reading shows the
            // replacement character; the document keeps the unit.
            chars += U'\uFFFD';
        } else {
            chars += u;
        }
    }
    return EncodeUtf8(chars);
}

std::u16string AsciiToUtf16(std::string_view ascii)
{
    // Each char becomes one unit with no decoding, which is right for ASCII only.
    return std::u16string(ascii.begin(), ascii.end());
}

} // namespace

ProfileDocument::ProfileDocument(std::string_view fileBytes)
{
    // substr shortens itself at the end of the text, so an empty or very short file matches no
    // mark and is taken as plain bytes.
    if (fileBytes.substr(0, 3) == kUtf8Mark) {
        encoding_ = Encoding::Utf8WithMark;
        text_ = ProfileText<std::string>(std::string(fileBytes.substr(3)));
    } else if (fileBytes.substr(0, 2) == "\xFF\xFE" || fileBytes.substr(0, 2) == "\xFE\xFF") {
        const bool big = fileBytes[0] == '\xFE';
        encoding_ = big ? Encoding::Utf16Be : Encoding::Utf16Le;
        const std::string_view body = fileBytes.substr(2);
        text_ = ProfileText<std::u16string>(DecodeUtf16(body, big));
        if (body.size() % 2)
            strayByte_ = std::string(body.substr(body.size() - 1));
    } else {
        text_ = ProfileText<std::string>(std::string(fileBytes));
    }
}

std::optional<std::string> ProfileDocument::Value(std::string_view section, std::string_view key) const
{
    std::optional<std::string> utf8;
    if (const auto* bytes = std::get_if<ProfileText<std::string>>(&text_)) {
        // Judged for each value by itself, so one file may mix UTF-8 and Windows-1252 lines.
        if (const auto raw = bytes->Value(section, key))
            utf8 = IsValidUtf8(*raw) ? std::string(*raw) : Cp1252ToUtf8(*raw);
    } else {
        const auto& wide = std::get<ProfileText<std::u16string>>(text_);
        const std::u16string s = AsciiToUtf16(section);
        const std::u16string k = AsciiToUtf16(key);
        if (const auto raw = wide.Value(s, k))
            utf8 = Utf16ToUtf8(*raw);
    }
    // Cut after the conversion, so the limit applies to the UTF-8 text and not to the file's raw
    // bytes or units.
    if (utf8)
        *utf8 = LeftChars(*utf8, kMaxValueChars);
    return utf8;
}

void ProfileDocument::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    if (auto* bytes = std::get_if<ProfileText<std::string>>(&text_)) {
        bytes->SetValue(section, key, value);
    } else {
        std::get<ProfileText<std::u16string>>(text_).SetValue(AsciiToUtf16(section), AsciiToUtf16(key),
                                                              AsciiToUtf16(value));
    }
}

std::string ProfileDocument::Bytes() const
{
    switch (encoding_) {
    case Encoding::Bytes: return std::get<ProfileText<std::string>>(text_).text();
    case Encoding::Utf8WithMark: return std::string(kUtf8Mark) + std::get<ProfileText<std::string>>(text_).text();
    case Encoding::Utf16Le:
    case Encoding::Utf16Be: {
        const bool big = encoding_ == Encoding::Utf16Be;
        return (big ? "\xFE\xFF" : "\xFF\xFE") + EncodeUtf16(std::get<ProfileText<std::u16string>>(text_).text(), big) +
               strayByte_;
    }
    }
    return {};
}

} // namespace zorvane
