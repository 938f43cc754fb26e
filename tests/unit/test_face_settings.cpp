// The face's [Face] section as the program reads it from hostile or
// hand-written files, and writes it back.
#include <gtest/gtest.h>
#include <string>

#include "settings/face_settings.h"
#include "settings/ini/document_reader.h"
#include "settings/ini/profile_document.h"

#include "tests/support/case_name.h"

using namespace zorvane;
using zorvane::testing::RowName;

namespace {

// The section's lines are put after a "[Face]" header, parsed into a document and read as a whole
// FaceSettings, so a row also checks the fields it does not set: those must hold their defaults.
struct FaceFileCase {
    const char* name;
    std::string section; // the lines after "[Face]"
    FaceSettings read;
};
void PrintTo(const FaceFileCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostileFace : public ::testing::TestWithParam<FaceFileCase> {};

TEST_P(HostileFace, ReadsAsASoundFace)
{
    const ProfileDocument document("[Face]\n" + GetParam().section);
    const std::optional<FaceSettings> read = ReadFaceSettings(DocumentReader(document));
    // Every row has at least one key with an equals sign, so a face must be found even when all
    // its values are unusable. The assertion also guards the dereference below.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, GetParam().read);
}

// The rows show what these defaults are, in field order: size 100, 24 hours, seconds shown, date
// hidden.
constexpr FaceSettings kDefault{};

// A size out of range falls back to the default and is not moved to the nearest end: 49 gives 100,
// not 50. Hexadecimal is read, so 0x96 is 9 * 16 + 6 = 150. The first of duplicate keys wins, even
// over a later "[face]". The NUL row needs an explicit length, since a string made from a plain
// literal stops at the NUL, and its literal is split so that "\0" and "00" are not read as one
// octal escape.
INSTANTIATE_TEST_SUITE_P(
    Values, HostileFace,
    ::testing::Values(FaceFileCase{"sizes at the ends are kept", "Size=50\n", {50, 24, true, false}},
                      FaceFileCase{"largest size", "Size=800\n", {800, 24, true, false}},
                      FaceFileCase{"between the offered", "Size=175\n", {175, 24, true, false}},
                      FaceFileCase{"below the smallest", "Size=49\n", kDefault},
                      FaceFileCase{"above the largest", "Size=801\n", kDefault},
                      FaceFileCase{"negative size", "Size=-200\n", kDefault},
                      FaceFileCase{"size beyond 32 bits", "Size=99999999999\n", kDefault},
                      FaceFileCase{"hexadecimal size", "Size=0x96\n", {150, 24, true, false}},
                      FaceFileCase{"size with a unit", "Size=200%\n", kDefault},
                      FaceFileCase{"empty values", "Size=\nHours=\nSeconds=\nDate=\n", kDefault},
                      FaceFileCase{"twelve hours", "Hours=12\n", {100, 12, true, false}},
                      FaceFileCase{"hours other than 12", "Hours=13\n", kDefault},
                      FaceFileCase{"hours as words", "Hours=12h\n", kDefault},
                      FaceFileCase{"seconds off", "Seconds=0\n", {100, 24, false, false}},
                      FaceFileCase{"any other number is on", "Seconds=-7\nDate=2\n", {100, 24, true, true}},
                      FaceFileCase{"words read as the defaults", "Seconds=no\nDate=yes\n", kDefault},
                      FaceFileCase{
                          "first of duplicates", "Size=200\nSize=300\n[face]\nSize=400\n", {200, 24, true, false}},
                      FaceFileCase{"NUL and controls",
                                   std::string("Size=2\0"
                                               "00\nDate=\x01\n",
                                               18),
                                   kDefault}),
    RowName());

// A file with no [Face] key has no face of its own: the program then adds
// none to it.
TEST(FaceFile, NoKeyIsNoFace)
{
    // None of these holds a key of the face: "Sizes" is another name, a semicolon starts a
    // comment, "[Settings]" is another section, and "Size" without an equals sign is no key.
    for (const std::string bytes :
         {"", "[Face]\n", "[Face]\nSizes=200\n; Size=200\n", "[Settings]\nSize=200\n", "[Face]\nSize\n"}) {
        const ProfileDocument document(bytes);
        EXPECT_FALSE(ReadFaceSettings(DocumentReader(document)).has_value()) << bytes;
    }
    const ProfileDocument quoted("[Face]\nDate=\"\"\n");
    EXPECT_TRUE(ReadFaceSettings(DocumentReader(quoted)).has_value()) << "a key with an empty value is there";
}

} // namespace
