/*
 * Reads a whole text as one 32-bit number or refuses it. A leading "0x" is first rewritten as "$",
 * so that after the blanks a single character decides between the hexadecimal and the decimal
 * parser. Neither returns a partial result: a bad character, a lack of digits or too large a
 * number gives nothing.
 */
#include "settings/ini/profile_values.h"

#include <string>

namespace zorvane {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> ParseHex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (const char c : digits) {
        const int d = HexDigit(c);
        if (d < 0)
            return std::nullopt;
        // Leading zeros are free: "$00000000FF" has two significant digits and gives 255. A ninth
        // significant digit would push the first out of the 32 bits.
        if (significant > 0 || d != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    // The bits are kept as they are, so "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ParseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested at each digit, so a long text cannot overflow the 64 bits. 2147483648 itself must
        // pass here because it is valid after a minus; without one, the range test below refuses
        // it.
        if (value > std::int64_t{1} << 31)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

std::optional<std::int32_t> ParseProfileInteger(std::string_view text)
{
    std::string spelled(text);
    if (spelled.size() > 2 && spelled[0] == '0' && (spelled[1] == 'x' || spelled[1] == 'X'))
        spelled.replace(0, 2, "$");
    std::string_view rest(spelled);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    if (!rest.empty() && rest.front() == '$')
        return ParseHex(rest.substr(1));
    return ParseDecimal(rest);
}

} // namespace zorvane
