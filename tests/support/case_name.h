#pragma once
// Names for the rows of parameterized GoogleTest tables: a failing row is
// reported by its case text ("+05 50" becomes "plus05_50"), as GoogleTest
// takes only letters, digits and "_" in a name.
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace zorvane::testing {

std::string CaseName(std::string_view text);

// The name generator for INSTANTIATE_TEST_SUITE_P over rows with a name.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return CaseName(info.param.name);
    }
};

} // namespace zorvane::testing
