#pragma once
// Numbers as the settings file spells them: "20", "-300", "$FF", "0x10".
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvane {

// The whole text must convert: leading blanks, then [+-]decimal digits
// within 32 bits, or "$" (or "0x") and at most 8 significant hexadecimal
// digits, which give the 32-bit pattern. Anything else gives nothing.
std::optional<std::int32_t> ParseProfileInteger(std::string_view text);

} // namespace zorvane
