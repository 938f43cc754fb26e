// Rows the program's eight values do not use yet, on a description of the
// test's own: a number within a range, one of a few choices, and a section
// of numbered keys; read from a file and written back.
#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "settings/ini/document_reader.h"
#include "settings/ini/profile_document.h"
#include "settings/setting_rows.h"

#include "tests/support/case_name.h"

using namespace zorvane;
using zorvane::testing::RowName;

namespace {

// The rows of kFaceRows reach these members through member pointers, so a member renamed, retyped
// or added needs its row in that table changed too.
struct FaceValues {
    std::int32_t size{};
    std::int32_t hours{};
    bool seconds{};
    std::vector<std::int32_t> places;
    bool operator==(const FaceValues&) const = default;
};

constexpr std::int32_t kHourCycles[] = {12, 24};
constexpr int kMostPlaces = 8;

// After section, key, member, kind, default and read step comes what the kind needs: the bounds of
// Size, the choices of Hours, the bounds of one entry and the largest count for Total. The rows
// are written in table order, while the steps 3, 1, 4 and 5 set the order of reading; step 2 is
// free for the caller's own reading.
constexpr std::array<SettingRow<FaceValues>, 4> kFaceRows{{
    {"Face", "Size", &FaceValues::size, SettingKind::Integer, 100, 3, {50, 800}},
    {"Face", "Hours", &FaceValues::hours, SettingKind::OneOf, 24, 1, {}, kHourCycles},
    {"Face", "Seconds", &FaceValues::seconds, SettingKind::Boolean, 1, 4},
    {"MorePlaces", "Total", &FaceValues::places, SettingKind::Numbered, 0, 5, {0, 450}, {}, kMostPlaces},
}};

// Keeps every write as "Section/Key=value", in order.
class ListWriter : public ProfileWriter {
public:
    std::vector<std::string> written;
    void WriteInteger(std::string_view s, std::string_view k, std::int32_t v) override
    {
        written.push_back(std::string(s) + "/" + std::string(k) + "=" + std::to_string(v));
    }
    // A boolean is listed as 1 or 0, so the list looks the same whichever of the two calls a row
    // uses.
    void WriteBool(std::string_view s, std::string_view k, bool v) override { WriteInteger(s, k, v ? 1 : 0); }
};

struct RowsCase {
    std::string name;
    std::string file;
    FaceValues read;
    std::vector<std::string> written; // after the face's three keys

    friend void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }
};

class DescribedRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(DescribedRows, ReadAndWriteBack)
{
    const RowsCase& c = GetParam();
    const ProfileDocument document(c.file);
    // No row is at step 0 and no reading of the caller's is passed, so only the table's rows take
    // part.
    const FaceValues values = ReadRows(DocumentReader(document), kFaceRows, 0, {});
    EXPECT_EQ(values.size, c.read.size);
    EXPECT_EQ(values.hours, c.read.hours);
    EXPECT_EQ(values.seconds, c.read.seconds);
    EXPECT_EQ(values.places, c.read.places);

    ListWriter writer;
    WriteRows(writer, kFaceRows, values);
    // The three face keys are written even where the file had none of them, so they are built from
    // the expected values, and a case lists only what follows.
    std::vector<std::string> expected{"Face/Size=" + std::to_string(c.read.size),
                                      "Face/Hours=" + std::to_string(c.read.hours),
                                      std::string("Face/Seconds=") + (c.read.seconds ? "1" : "0")};
    expected.insert(expected.end(), c.written.begin(), c.written.end());
    EXPECT_EQ(writer.written, expected);
}

// The bounds belong to the range: 50 and 800 are kept, while 49 and 801 give the default 100 and
// are not moved to the nearest bound. Places that are left out close up: with Total=5, entry 0 is
// above 450, 1 is below 0, 2 is no number and 3 is missing, so only 4=7 is kept, and it is written
// back as Total=1 and 0=7.
INSTANTIATE_TEST_SUITE_P(
    Rows, DescribedRows,
    ::testing::ValuesIn(std::vector<RowsCase>{
        {"missing file gives the defaults", "", {100, 24, true, {}}, {"MorePlaces/Total=0"}},
        {"the range's least, 12 hours, no seconds",
         "[Face]\nSize=50\nHours=12\nSeconds=0\n",
         {50, 12, false, {}},
         {"MorePlaces/Total=0"}},
        {"the range's most", "[Face]\nSize=800\n", {800, 24, true, {}}, {"MorePlaces/Total=0"}},
        {"below the range is the default", "[Face]\nSize=49\n", {100, 24, true, {}}, {"MorePlaces/Total=0"}},
        {"above the range is the default", "[Face]\nSize=801\n", {100, 24, true, {}}, {"MorePlaces/Total=0"}},
        {"not one of the choices is the default", "[Face]\nHours=13\n", {100, 24, true, {}}, {"MorePlaces/Total=0"}},
        {"numbered keys in their order",
         "[MorePlaces]\nTotal=3\n2=450\n0=5\n1=0\n",
         {100, 24, true, {5, 0, 450}},
         {"MorePlaces/Total=3", "MorePlaces/0=5", "MorePlaces/1=0", "MorePlaces/2=450"}},
        {"keys past the total are not read",
         "[MorePlaces]\nTotal=1\n0=5\n1=6\n",
         {100, 24, true, {5}},
         {"MorePlaces/Total=1", "MorePlaces/0=5"}},
        {"a total above the most reads the most",
         "[MorePlaces]\nTotal=9\n0=0\n1=1\n2=2\n3=3\n4=4\n5=5\n6=6\n7=7\n8=8\n",
         {100, 24, true, {0, 1, 2, 3, 4, 5, 6, 7}},
         {"MorePlaces/Total=8", "MorePlaces/0=0", "MorePlaces/1=1", "MorePlaces/2=2", "MorePlaces/3=3",
          "MorePlaces/4=4", "MorePlaces/5=5", "MorePlaces/6=6", "MorePlaces/7=7"}},
        {"entries out of range, unreadable or missing are left out",
         "[MorePlaces]\nTotal=5\n0=451\n1=-1\n2=x\n4=7\n",
         {100, 24, true, {7}},
         {"MorePlaces/Total=1", "MorePlaces/0=7"}},
        {"a negative total is none", "[MorePlaces]\nTotal=-2\n0=5\n", {100, 24, true, {}}, {"MorePlaces/Total=0"}},
    }),
    RowName{});

// The rows are read by their steps, the caller's own reading at the step
// given; they are written in their order.
TEST(DescribedRows, ReadByStepWithTheCallersStep)
{
    class Asked : public ProfileReader {
    public:
        mutable std::vector<std::string> keys;
        std::string ReadString(std::string_view, std::string_view k, std::string_view d) const override
        {
            keys.emplace_back(k);
            return std::string(d);
        }
        // Numbers are noted through ReadString and answered with the default. Total therefore
        // reads as 0, and no numbered key is asked for after it.
        std::int32_t ReadInteger(std::string_view s, std::string_view k, std::int32_t d) const override
        {
            ReadString(s, k, "");
            return d;
        }
    } reader;
    // The callback runs between Hours at step 1 and Size at step 3, and leaves its mark in the
    // same list as the keys.
    ReadRows(reader, kFaceRows, 2, [&] { reader.keys.emplace_back("other"); });
    EXPECT_EQ(reader.keys, (std::vector<std::string>{"Hours", "other", "Size", "Seconds", "Total"}));
}

} // namespace
