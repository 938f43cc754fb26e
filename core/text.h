#pragma once
// UTF-8 helpers: the program keeps every text as UTF-8 and counts
// characters (code points), never bytes.
#include <string>
#include <string_view>

namespace zorvane {

bool IsValidUtf8(std::string_view bytes);

// Windows-1252 bytes to UTF-8 (the five unassigned bytes map to the C1
// controls of the same number, as Windows itself does).
std::string Cp1252ToUtf8(std::string_view bytes);

std::u32string DecodeUtf8(std::string_view utf8); // invalid sequences give U+FFFD
std::string EncodeUtf8(std::u32string_view text);

// The first max characters of a UTF-8 text, never splitting one.
std::string LeftChars(std::string_view utf8, std::size_t max);

} // namespace zorvane
