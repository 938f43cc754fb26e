// Reading and editing the profile format in memory, and its numbers.
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "settings/ini/profile_document.h"
#include "settings/ini/profile_values.h"

#include "tests/support/case_name.h"

using namespace zorvane;
using namespace std::string_literals; // "..."s keeps the NULs inside a literal
using zorvane::testing::RowName;

namespace {

// Lets an absent value be compared as a string and still differ from an empty one: "k=" followed
// by blanks reads as "", while a key line without "=" reads as kMissing.
const std::string kMissing = "<missing>";

// ---- reading a value

struct ReadRow {
    std::string name;
    // The raw bytes of the file. A row with NULs in it needs the "s" suffix, because a plain
    // literal turned into a std::string ends at its first NUL.
    std::string file;
    std::string section;
    std::string key;
    std::string value; // kMissing when there is none

    // googletest calls this when it prints a parameter; without it a failing row would be shown as
    // a dump of the struct's bytes.
    friend void PrintTo(const ReadRow& row, std::ostream* os) { *os << row.name; }
};

class Read : public ::testing::TestWithParam<ReadRow> {};

TEST_P(Read, FindsTheValue)
{
    const ReadRow& row = GetParam();
    const ProfileDocument doc(row.file);
    EXPECT_EQ(doc.Value(row.section, row.key).value_or(kMissing), row.value);
}

// Names match whatever their case, and the first match decides even if it has nothing to give: a
// bare "Top" line hides the "Top=5" below it, and a key in a second [s] is not found. One outer
// pair of equal quotes comes off, so ""x"" keeps its inner pair. The value comes out as UTF-8
// whatever the file's encoding: \x80 in Windows-1252 becomes \xE2\x82\xAC, and the UTF-16 unit
// 00FC becomes \xC3\xBC. A NUL ends the value, but reading goes on at the next line.
INSTANTIATE_TEST_SUITE_P(Files, Read,
                         ::testing::ValuesIn(std::vector<ReadRow>{
                             {"plain", "[Settings]\nTop=5\n", "Settings", "Top", "5"},
                             {"case of names", "[settings]\nTOP=5\n", "Settings", "Top", "5"},
                             {"blanks trimmed", "  [ Settings ]  \n\t Top \t=  5 \x1A\n", "Settings", "Top", "5"},
                             {"asked names trimmed", "[Settings]\nTop=5\n", " Settings ", " Top", "5"},
                             {"text after ]", "[Settings] x\nTop=5\n", "Settings", "Top", "5"},
                             {"last ] closes", "[a]b]\nTop=5\n", "a]b", "Top", "5"},
                             {"[ without ] is a key", "[Settings]\n[Top\nTop=5\n", "Settings", "Top", "5"},
                             {"later = in value", "[S]\na=b=c\n", "S", "a", "b=c"},
                             {"no = is no value", "[S]\nTop\nTop=5\n", "S", "Top", kMissing},
                             {"numeric key text", "[S]\n 1 =x\n01=y\n", "S", "1", "x"},
                             {"01 is not 1", "[S]\n01=y\n", "S", "1", kMissing},
                             {"first key wins", "[S]\nk=1\nK=2\n", "S", "k", "1"},
                             {"first section only", "[S]\na=1\n[s]\nk=2\n", "S", "k", kMissing},
                             {"empty value", "[S]\nk=  \n", "S", "k", ""},
                             {"outer quotes", "[S]\nk=\"a b\"\n", "S", "k", "a b"},
                             {"one pair only", "[S]\nk=\"\"x\"\"\n", "S", "k", "\"x\""},
                             {"single quotes", "[S]\nk='x'\n", "S", "k", "x"},
                             {"mixed quotes stay", "[S]\nk=\"x'\n", "S", "k", "\"x'"},
                             {"no inline comment", "[S]\nTop=20 ; left\n", "S", "Top", "20 ; left"},
                             {"before any section", "k=1\n[S]\n", "S", "k", kMissing},
                             {"CR endings", "[S]\rk=1\rj=2", "S", "j", "2"},
                             {"CRLF endings", "[S]\r\nk=1\r\n", "S", "k", "1"},
                             {"NUL ends value", "[S]\nk=12\0junk\nj=3\n"s, "S", "k", "12"},
                             {"line after NUL", "[S]\nk=12\0junk\nj=3\n"s, "S", "j", "3"},
                             {"UTF-8 mark skipped", "\xEF\xBB\xBF[S]\nk=1\n", "S", "k", "1"},
                             {"UTF-8 name", "[S]\nk=Z\xC3\xBCrich\n", "S", "k", "Z\xC3\xBCrich"},
                             {"Windows-1252 name", "[S]\nk=Z\xFCrich \x80\n", "S", "k", "Z\xC3\xBCrich \xE2\x82\xAC"},
                             {"UTF-16LE", "\xFF\xFE[\0S\0]\0\n\0k\0=\0\xFC\0\n\0"s, "S", "k", "\xC3\xBC"},
                             {"UTF-16BE", "\xFE\xFF\0[\0S\0]\0\n\0k\0=\0\xFC\0\n"s, "S", "k", "\xC3\xBC"},
                             {"empty file", "", "S", "k", kMissing},
                             {"garbage", "\x01\x02[\xFF\x00\n=\n"s, "S", "k", kMissing},
                         }),
                         RowName{});

// The rows above run in the suite "Files/Read", so this plain test can use the name "Read" without
// mixing two fixtures in one suite. Of the million characters 1023 are kept, and finding "j" shows
// that the rest of the long line is dropped without disturbing the line after it.
TEST(Read, LongValuesAreCut)
{
    const std::string line(1'000'000, 'x');
    const ProfileDocument doc("[S]\nk=" + line + "\nj=1\n");
    ASSERT_TRUE(doc.Value("S", "k").has_value());
    EXPECT_EQ(doc.Value("S", "k")->size(), 1023u);
    EXPECT_EQ(doc.Value("S", "j").value_or(kMissing), "1");
}

// ---- writing a value

struct WriteRow {
    std::string name;
    std::string before;
    std::string section;
    std::string key;
    std::string value;
    // The whole file as it must be afterwards, not just the edited line, so a change to line
    // endings, blanks or neighbouring keys fails the row too.
    std::string after;

    friend void PrintTo(const WriteRow& row, std::ostream* os) { *os << row.name; }
};

class Write : public ::testing::TestWithParam<WriteRow> {};

// Reading back from the edited document ties writing to reading: the edit has to land on the line
// that a lookup finds, or the old value would still be returned.
TEST_P(Write, EditsOnlyThatValue)
{
    const WriteRow& row = GetParam();
    ProfileDocument doc(row.before);
    doc.SetValue(row.section, row.key, row.value);
    EXPECT_EQ(doc.Bytes(), row.after);
    EXPECT_EQ(doc.Value(row.section, row.key).value_or(kMissing), row.value) << "does not read back";
}

// A new key goes below the section's last filled line, so the blank line before the next header
// stays where it is. With duplicate sections the first is used, even if a later one already has
// the key: k=9 joins [S] while k=2 stays in [s]. Equality is judged on the value as read, so
// Top="7" set to 7 keeps its quotes. The UTF-16 literals are split before their digits because
// "\0" followed directly by "1" or "2" would be taken as one octal escape, which would lose a
// byte.
INSTANTIATE_TEST_SUITE_P(
    Files, Write,
    ::testing::ValuesIn(std::vector<WriteRow>{
        {"in place, blanks kept", "[Settings]\r\nTop = 20 \r\n", "Settings", "Top", "16",
         "[Settings]\r\nTop = 16 \r\n"},
        {"quotes replaced", "[settings]\ntop=\"5\"\n", "Settings", "Top", "16", "[settings]\ntop=16\n"},
        {"new key after last filled line", "[Settings]\nLeft=3\n\n[Colors]\n", "Settings", "Top", "16",
         "[Settings]\nLeft=3\nTop=16\n\n[Colors]\n"},
        {"new section, break supplied", "; mine\n[TimeZoneTable]\nTotal=1", "Timezone", "Area", "0",
         "; mine\n[TimeZoneTable]\nTotal=1\n[Timezone]\nArea=0\n"},
        {"empty file", "", "Settings", "Top", "20", // a new file takes the platform's line ending
         kNewFilesUseCrLf ? "[Settings]\r\nTop=20\r\n" : "[Settings]\nTop=20\n"},
        {"CRLF file gets CRLF", "[A]\r\nx=1\r\n", "Settings", "Top", "2", "[A]\r\nx=1\r\n[Settings]\r\nTop=2\r\n"},
        {"key without =", "[S]\nTop\nTop=5\n", "S", "Top", "7", "[S]\nTop=7\nTop=5\n"},
        {"same value untouched", "[S]\nTop=\"7\"\n", "S", "Top", "7", "[S]\nTop=\"7\"\n"},
        {"first duplicate edited", "[S]\nk=1\n[S]\nk=2\n", "S", "k", "9", "[S]\nk=9\n[S]\nk=2\n"},
        {"key into first duplicate section", "[S]\na=1\n[s]\nk=2\n", "S", "k", "9", "[S]\na=1\nk=9\n[s]\nk=2\n"},
        {"last line without break", "[S]\na=1", "S", "k", "9", "[S]\na=1\nk=9\n"},
        {"header only", "[S]\n\n[T]\n", "S", "k", "9", "[S]\nk=9\n\n[T]\n"},
        {"bytes after NUL kept", "[S]\nk=12\0z\n"s, "S", "k", "3", "[S]\nk=3\0z\n"s},
        {"non-UTF-8 bytes kept", "[S]\nn=Z\xFCrich\nk=1\n", "S", "k", "2", "[S]\nn=Z\xFCrich\nk=2\n"},
        {"UTF-8 mark kept", "\xEF\xBB\xBF[S]\nk=1\n", "S", "k", "2", "\xEF\xBB\xBF[S]\nk=2\n"},
        {"UTF-16 stays UTF-16",
         "\xFF\xFE[\0S\0]\0\n\0k\0=\0"
         "1\0\n\0"s,
         "S", "k", "42",
         "\xFF\xFE[\0S\0]\0\n\0k\0=\0"
         "4\0"
         "2\0\n\0"s},
        {"lines before sections kept", "x=1\r\n[S]\r\n", "S", "k", "2", "x=1\r\n[S]\r\nk=2\r\n"},
    }),
    RowName{});

// ---- numbers as the file spells them

struct IntegerRow {
    std::string name;
    std::string text;
    // Holds nullopt where the text is no number, which keeps a refused text apart from a real 0.
    std::optional<std::int32_t> value;

    friend void PrintTo(const IntegerRow& row, std::ostream* os) { *os << row.name; }
};

class Integer : public ::testing::TestWithParam<IntegerRow> {};

TEST_P(Integer, ConvertsTheWholeTextOrNothing)
{
    const IntegerRow& row = GetParam();
    EXPECT_EQ(ParseProfileInteger(row.text), row.value);
}

// Decimal text must fit the signed 32-bit range, but hex text gives the 32 bits themselves:
// 0x80000005 is 2147483653 unsigned and reads as -2147483643, whereas decimal 2147483648 is
// refused. Leading zeros do not count towards the eight hex digits, so $000000000001 is 1 and
// $100000000 is refused. Blanks may lead but not trail. Overflow gives nothing rather than a
// wrapped or clamped number, even for 5000 nines.
INSTANTIATE_TEST_SUITE_P(Texts, Integer,
                         ::testing::ValuesIn(std::vector<IntegerRow>{
                             {"decimal", "20", 20},
                             {"negative", "-300", -300},
                             {"plus", "+7", 7},
                             {"0x", "0x10", 16},
                             {"0X", "0X1f", 31},
                             {"dollar", "$FF", 255},
                             {"leading blanks", "  12", 12},
                             {"bit pattern", "0x80000005", static_cast<std::int32_t>(0x80000005u)},
                             {"leading hex zeros", "$000000000001", 1},
                             {"nine hex digits", "$100000000", std::nullopt},
                             {"min", "-2147483648", INT32_MIN},
                             {"max", "2147483647", INT32_MAX},
                             {"too big", "2147483648", std::nullopt},
                             {"too small", "-2147483649", std::nullopt},
                             {"trailing text", "10px", std::nullopt},
                             {"trailing blank", "10 ", std::nullopt},
                             {"empty", "", std::nullopt},
                             {"sign only", "-", std::nullopt},
                             {"0x alone", "0x", std::nullopt},
                             {"lone dollar", "$", std::nullopt},
                             {"sign before dollar", "-$5", std::nullopt},
                             {"huge", std::string(5000, '9'), std::nullopt},
                         }),
                         RowName{});

} // namespace
