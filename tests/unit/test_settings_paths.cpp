// Where the settings file is: beside the executable, named after it.
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "settings/settings_paths.h"

#include "tests/support/case_name.h"

using namespace zorvane;
using zorvane::testing::RowName;

namespace {

struct IniPathRow {
    std::string name;
    std::string exe;
    std::string ini;

    friend void PrintTo(const IniPathRow& row, std::ostream* os) { *os << row.name; }
};

class IniPath : public ::testing::TestWithParam<IniPathRow> {};

// "/ddd...": a folder of 120 characters. Built by appending, as GCC 12
// warns falsely (-Wrestrict) when a literal is put before a new string.
std::string LongFolder()
{
    std::string folder = "/";
    folder.append(120, 'd');
    return folder;
}

TEST_P(IniPath, OfExecutable)
{
    EXPECT_EQ(MakeIniPath(GetParam().exe), GetParam().ini);
}

INSTANTIATE_TEST_SUITE_P(Paths, IniPath,
                         ::testing::ValuesIn(std::vector<IniPathRow>{
                             {"no extension", "/opt/zorvane/zorvane", "/opt/zorvane/zorvane.INI"},
                             {"extension", "C:\\Tools\\Clock.exe", "C:\\Tools\\Clock.INI"},
                             {"last dot", "/a/b.c.exe", "/a/b.c.INI"},
                             {"dot in folder only", "/a.b/clock", "/a.b/clock.INI"},
                             {"long path kept whole", LongFolder() + "/clock.exe", LongFolder() + "/clock.INI"},
                         }),
                         RowName{});

} // namespace
