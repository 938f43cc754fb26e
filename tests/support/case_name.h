#pragma once
// Names for the rows of parameterized GoogleTest tables: a failing row is
// reported by its case text ("+05 50" becomes "plus05_50"), as GoogleTest
// takes only letters, digits and "_" in a name.
#include <cctype>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace zorvane::testing {

inline std::string CaseName(std::string_view text)
{
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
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

// The name generator for INSTANTIATE_TEST_SUITE_P over rows with a name.
struct RowName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return CaseName(info.param.name);
    }
};

} // namespace zorvane::testing
