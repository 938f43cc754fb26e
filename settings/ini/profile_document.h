#pragma once
// A settings file in the Windows profile format, held in memory.
//
// Reading follows the profile functions' rules (case-insensitive names,
// trimming, one pair of outer quotes, first match wins). Writing edits only
// the value it owns and keeps every other byte, and the file's encoding.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "settings/ini/profile_text.h"

namespace zorvane {

class ProfileDocument {
public:
    enum class Encoding { Bytes, Utf8WithMark, Utf16Le, Utf16Be };

    ProfileDocument() = default;
    explicit ProfileDocument(std::string_view fileBytes);

    // The value as UTF-8 (bytes that are not UTF-8 are read as Windows-1252),
    // at most 1023 characters; nothing when the key or its "=" is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // value is ASCII (the program writes only numbers).
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    std::string Bytes() const;
    Encoding encoding() const { return encoding_; }

private:
    Encoding encoding_ = Encoding::Bytes;
    std::variant<ProfileText<std::string>, ProfileText<std::u16string>> text_;
    std::string strayByte_; // the odd last byte of a UTF-16 file, kept as it was
};

} // namespace zorvane
