// Loading the zone table from entry texts into the tables and the list rows.
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>

#include "core/clock.h"
#include "core/text.h"
#include "core/zone_table.h"

#include "settings/ini/document_reader.h"
#include "settings/zone_rules_section.h"

#include "tests/support/case_name.h"

using namespace zorvane;
using zorvane::testing::RowName;

namespace {

// The settings file as the loader sees it.
class FileReader {
public:
    explicit FileReader(const std::string& bytes) : doc_(bytes), reader_(doc_) {}
    // Lets a FileReader be passed directly where LoadZoneTable and ReadZoneRules take a
    // ProfileReader. The reference points into this object, so it must not outlive it.
    operator const ProfileReader&() const { return reader_; }

private:
    // Must stay declared before reader_: members are initialized in declaration order, and reader_
    // is built from doc_.
    ProfileDocument doc_;
    DocumentReader reader_;
};

// Records each stored row under its index, so a row stored with an empty name can be told from a
// row that was never stored.
class Rows : public ZoneRowSink {
public:
    std::map<int, std::string> rows;

protected:
    void StoreRow(int index, const std::string& name) override { rows[index] = name; }
};

// Writes total as given, whatever the number of entries, so a test can leave gaps or claim more
// entries than there are. Table(5, ...) with the keys 0, 1, 2 and 4 gives a table whose key 3 is
// missing.
std::string Table(long long total, const std::map<int, std::string>& entries)
{
    std::string s = "[TimeZoneTable]\nTotal=" + std::to_string(total) + "\n";
    for (const auto& [i, text] : entries)
        s += std::to_string(i) + "=" + text + "\n";
    return s;
}

// ---- one entry text

struct EntryRow {
    const char* name;
    const char* text;
    const char* zoneName;
    int hours;
    int hundredths;

    // GoogleTest finds this overload through the argument's type and prints the row's name in
    // messages instead of the struct's raw bytes.
    friend void PrintTo(const EntryRow& row, std::ostream* os) { *os << row.name; }
};

class Entry : public ::testing::TestWithParam<EntryRow> {};

TEST_P(Entry, GivesNameHoursAndHundredths)
{
    const EntryRow& row = GetParam();
    const ZoneEntry e = ParseZoneEntry(row.text);
    EXPECT_EQ(e.name, row.zoneName);
    EXPECT_EQ(e.hours, row.hours);
    EXPECT_EQ(e.hundredths, row.hundredths);
}

// The rows pin a layout by position: "+05 50 A B" has the hours in characters 1 to 3, the
// hundredths in 5 and 6 and the name from character 8. A number ends at the first character that
// does not fit, so "3x" gives 3 and "0A" gives 0, while a leading $ makes it hexadecimal ("$1F" is
// 31). In "-5  10 X" the blank after the 5 stops the reading and the result is 5, not -5.
INSTANTIATE_TEST_SUITE_P(
    Texts, Entry,
    ::testing::Values(
        EntryRow{"name with blanks", "+05 50 A B", "A B", 5, 50}, EntryRow{"no name", "+05 50", "", 5, 50},
        EntryRow{"exactly seven", "+05 50 ", "", 5, 50}, EntryRow{"missing key", "Nil", "", 0, 0},
        EntryRow{"negative", "-03 30 West", "West", -3, 30}, EntryRow{"minus zero", "-00 50 Half", "Half", 0, 50},
        EntryRow{"sign dropped when reading stops", "-5  10 X", "X", 5, 10},
        EntryRow{"leading blank", " +5 30 X", "X", 5, 30}, EntryRow{"hexadecimal", "$1F 0A X", "X", 31, 0},
        EntryRow{"hex hundredths", "+01 $F X", "X", 1, 15}, EntryRow{"dollar after sign", "+$5 00 X", "X", 0, 0},
        EntryRow{"lone dollar", "$   00 X", "X", 0, 0}, EntryRow{"letters", "abc de X", "X", 0, 0},
        EntryRow{"digit then letter", "+05 3x X", "X", 5, 3},
        EntryRow{"wide characters count once", "+01 00 Z\xC3\xBCrich", "Z\xC3\xBCrich", 1, 0},
        EntryRow{"empty", "", "", 0, 0}),
    RowName{});

TEST(EntryText, LongEntryKeeps248NameCharacters)
{
    // Two-byte characters: the cut counts characters and never splits one.
    std::string text = "+01 00 ";
    for (int i = 0; i < 300; ++i)
        text += "\xC3\xA4"; // ä
    const ZoneEntry e = ParseZoneEntry(text);
    // Seven characters come before the name, so the 248 kept ones end at character 255 of the
    // text. Of the 300 written, the last 52 are dropped.
    EXPECT_EQ(DecodeUtf8(e.name).size(), 248u);
    // 248 characters of two bytes each.
    EXPECT_EQ(e.name.size(), 496u);
    EXPECT_TRUE(IsValidUtf8(e.name)) << "a character was split";
}

// ---- the whole table

TEST(LoadZoneTable, FillsTablesAndRows)
{
    FileReader file(Table(5, {{0, "+05 50 India"}, {1, "-03 50 Newfoundland"}, {2, "+05 50"}, {4, "+09 75 Eucla"}}));
    ZoneTable table;
    Rows rows;
    LoadZoneTable(file, table, rows);
    // Checked before the lookups below, because operator[] on the map adds a missing row with an
    // empty name, and the checks of rows 2 and 3 would then pass for rows never stored.
    EXPECT_EQ(rows.rows.size(), 5u);
    EXPECT_EQ(table.names[0], "India");
    EXPECT_EQ(rows.rows[0], "India");
    EXPECT_EQ(table.offsets[0], MakeZoneOffset(5, 50));
    EXPECT_EQ(table.offsets[1], MakeZoneOffset(-3, 50));
    EXPECT_EQ(rows.rows[2], "");
    EXPECT_EQ(table.offsets[2], MakeZoneOffset(5, 50));
    // The missing key 3 reads "Nil": empty name, offset 0; 4 loads normally.
    EXPECT_EQ(rows.rows[3], "");
    EXPECT_EQ(table.offsets[3], Real6{});
    EXPECT_EQ(rows.rows[4], "Eucla");
    // 75 hundredths are three quarters of an hour: 9 + 75/100 = 9.75. That value has an exact
    // binary form, so comparing for equality is sound.
    EXPECT_EQ(table.offsets[4].ToDouble(), 9.75);
}

// Rules are read for the table's entries only, as the profile reads any
// value (names without regard to case, blanks trimmed, one pair of quotes);
// an entry without a key has none.
TEST(ReadZoneRules, OnlyForTheTablesEntries)
{
    FileReader file("[TimeZoneTable]\nTotal=3\n0=+01 00 Berlin\n1=+05 75 Nepal\n2=+09 00 Tokyo\n"
                    "[timezonerules]\n0 = Europe/Berlin \n2=\"Asia/Tokyo\"\n3=Europe/Paris\n");
    ZoneTable table;
    // The table has not been loaded before this call, so the number of entries has to come from
    // the file.
    ReadZoneRules(file, table);
    EXPECT_EQ(table.rules[0], "Europe/Berlin");
    EXPECT_EQ(table.rules[1], "");
    EXPECT_EQ(table.rules[2], "Asia/Tokyo");
    // The rules section does hold a key 3, but Total=3 admits only the entries 0 to 2.
    EXPECT_EQ(table.rules[3], "") << "entry 3 is not in the table";
}

struct NothingRow {
    const char* name;
    const char* file;

    friend void PrintTo(const NothingRow& row, std::ostream* os) { *os << row.name; }
};

class NothingLoads : public ::testing::TestWithParam<NothingRow> {};

TEST_P(NothingLoads, FromFile)
{
    FileReader reader(GetParam().file);
    ZoneTable table;
    Rows rows;
    LoadZoneTable(reader, table, rows);
    EXPECT_TRUE(rows.rows.empty()) << rows.rows.size() << " rows were filled";
    EXPECT_TRUE(table.names[0].empty()) << "entry 0 was read: " << table.names[0];
    EXPECT_EQ(table.offsets[0], Real6{});
}

// Apart from the first, each file holds a readable entry 0, so it is the Total alone that keeps it
// from loading.
INSTANTIATE_TEST_SUITE_P(Files, NothingLoads,
                         ::testing::Values(NothingRow{"no section", "[Settings]\nTop=1\n"},
                                           NothingRow{"no Total", "[TimeZoneTable]\n0=+05 50 A\n"},
                                           NothingRow{"Total 0", "[TimeZoneTable]\nTotal=0\n0=+05 50 A\n"},
                                           NothingRow{"Total -1", "[TimeZoneTable]\nTotal=-1\n0=+05 50 A\n"},
                                           NothingRow{"Total abc", "[TimeZoneTable]\nTotal=abc\n0=+05 50 A\n"}),
                         RowName{});

TEST(LoadZoneTable, MoreThan450StopsAtTheMissingRow)
{
    std::map<int, std::string> entries;
    // Goes past 450 so that the entries 450 and 451 exist in the file, and a missing key cannot be
    // what ends the load.
    for (int i = 0; i <= 451; ++i)
        entries[i] = "+01 00 Zone" + std::to_string(i);
    // The Total is the largest 32-bit signed value, so the count does not end the load within the
    // entries either.
    FileReader file(Table(2147483647, entries));
    ZoneTable table;
    Rows rows;
    // Caught by hand rather than with EXPECT_THROW, as the message is checked too. FAIL returns
    // from the test, so the checks of the partly filled table run only after the expected error.
    try {
        LoadZoneTable(file, table, rows);
        FAIL() << "no error for row 450";
    } catch (const ListIndexError& e) {
        // The literal is split because the b and e that follow are hexadecimal digits and would be
        // taken into the \xBC escape.
        EXPECT_STREQ(e.what(), "Der Index der Liste \xC3\xBC"
                               "berschreitet das Maximum (450)");
    }
    EXPECT_EQ(rows.rows.size(), 450u);
    // Entry 450 shows the order of the steps: its name is already in the table when storing its
    // row fails, and its offset, set after the row, is still zero.
    EXPECT_EQ(table.names[450], "Zone450");
    EXPECT_EQ(table.offsets[450], Real6{});
    EXPECT_EQ(table.offsets[449], MakeZoneOffset(1, 0));
}

} // namespace
