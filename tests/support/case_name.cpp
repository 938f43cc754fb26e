/*
 * Copies letters and digits, spells out signs and turns each run of other characters into one
 * underscore, with none at either end.
 */
#include "tests/support/case_name.h"

#include <cctype>

namespace zorvane::testing {

std::string CaseName(std::string_view text)
{
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // In "5-3" the minus follows a digit and separates, giving "5_3"; "-3" gives "minus3".
        const bool wordStart = i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]));
        const bool digitNext = i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if ((c == '+' || c == '-') && wordStart && digitNext) // a sign
            name += c == '+' ? "plus" : "minus";
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "empty" : name;
}

} // namespace zorvane::testing
