// The six-byte offsets, the local clock and the face texts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "core/clock.h"

#include "tests/support/case_name.h"

using namespace zorvane;
using zorvane::testing::RowName;

namespace {

// Builds a value from raw bytes, byte 0 first. The list may hold at most six values, since the
// index isn't checked.
Real6 Bytes(std::initializer_list<int> b)
{
    Real6 r;
    int i = 0;
    for (const int v : b)
        r.bytes[i++] = static_cast<std::uint8_t>(v);
    return r;
}

// hours + hundredths/100 rounded once to a 40-bit significand, computed
// with integers only: the reference the double arithmetic must agree with.
Real6 ExactOffset(int hours, int hundredths)
{
    // The value in signed hundredths. The hundredths follow the sign of the hours: -3 and 50 give
    // -350, while 0 and 50 give +50.
    const long long n = 100LL * hours + (hours < 0 ? -hundredths : hundredths);
    Real6 r;
    if (n == 0)
        return r;
    const unsigned long long mag = n < 0 ? -n : n;
    // Find k with 2^39 <= mag * 2^k / 100 < 2^40.
    int k = 0;
    // The division truncates, which does no harm to the comparisons below because both bounds are
    // whole numbers. For 5.50 the search ends at k = 37, where 5.5 * 2^37 is 1.375 * 2^39.
    auto scaled = [&](int shift) { return (static_cast<unsigned __int128>(mag) << shift) / 100; };
    while (scaled(k) >= (static_cast<unsigned __int128>(1) << 40))
        --k;
    while (scaled(k) < (static_cast<unsigned __int128>(1) << 39))
        ++k;
    // One bit more than the significand needs; the next line adds that bit back to round to
    // nearest. An exact half can't occur for these inputs: the quotient is whole only when mag is
    // a multiple of 25, and then it is even.
    const unsigned __int128 q = (static_cast<unsigned __int128>(mag) << (k + 1)) / 100;
    unsigned long long sig = static_cast<unsigned long long>((q >> 1) + (q & 1));
    // Rounding can carry into bit 40. Halving the significand and lowering k keeps the value and
    // raises the exponent byte by one.
    if (sig >> 40) {
        sig >>= 1;
        --k;
    }
    // 1.0 has k = 39 and so the exponent byte 129, hex 81. 5.50 has k = 37, which gives 131, hex
    // 83.
    r.bytes[0] = static_cast<std::uint8_t>(129 + 39 - k);
    // The leading one is implied and not stored; its bit position carries the sign instead. For
    // -3.50 the top byte is hex 60 with hex 80 set, which makes E0.
    unsigned long long fraction = sig & ((1ULL << 39) - 1);
    if (n < 0)
        fraction |= 1ULL << 39;
    // The lowest byte goes first, so the sign ends up in the top bit of byte 5.
    for (int i = 1; i <= 5; ++i, fraction >>= 8)
        r.bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    return r;
}

// The minutes that the hundredths alone add to noon. With +05 50 the clock shows 17:30, so (17 -
// 12 - 5) * 60 + 30 = 30; with -03 50 it shows 08:30, so (8 - 12 + 3) * 60 + 30 = -30.
int MinuteShift(int hours, int hundredths)
{
    UtcTime noon;
    noon.wHour = 12;
    noon.wMinute = 0;
    const HourMinute local = LocalClock(noon, MakeZoneOffset(hours, hundredths));
    // What the clock moved beyond the whole hours, folded into -12 h .. +12 h.
    const int moved = (local.hour - 12 - hours) * 60 + local.minute;
    // Removes the whole day left over when the clock passed midnight. With +20 50 it shows 08:30,
    // so moved is -1410 and folds to 30. Adding 1440 first matters because % keeps the sign of a
    // negative number.
    const int folded = ((moved % 1440) + 1440 + 720) % 1440 - 720;
    return folded;
}

std::string Hex(const Real6& r)
{
    std::string text;
    for (const auto b : r.bytes) {
        char part[4];
        std::snprintf(part, sizeof part, "%02X", b);
        if (!text.empty())
            text += ' ';
        text += part;
    }
    return text;
}

// ---- the stored bytes of an offset

struct BytesRow {
    const char* name;
    int hours;
    int hundredths;
    const char* bytes;

    // GoogleTest finds this by argument-dependent lookup; without it a failing row would be
    // printed as the raw bytes of the struct.
    friend void PrintTo(const BytesRow& row, std::ostream* os) { *os << row.name; }
};

class StoredBytes : public ::testing::TestWithParam<BytesRow> {};

TEST_P(StoredBytes, AreThoseOfTheSixByteReal)
{
    const BytesRow& row = GetParam();
    EXPECT_EQ(Hex(MakeZoneOffset(row.hours, row.hundredths)), row.bytes);
}

// The name tells how 5.3 is rounded: its repeating hex 99 ends in 9A, just above the true value.
// 1.3 ends in 66, just below it, and that is why the two differ by a minute in the next table.
INSTANTIATE_TEST_SUITE_P(Offsets, StoredBytes,
                         ::testing::Values(BytesRow{"+05 50", 5, 50, "83 00 00 00 00 30"},
                                           BytesRow{"-03 50", -3, 50, "82 00 00 00 00 E0"},
                                           BytesRow{"+00 00", 0, 0, "00 00 00 00 00 00"},
                                           BytesRow{"+05 30 rounds up", 5, 30, "83 9A 99 99 99 29"},
                                           BytesRow{"+01 30", 1, 30, "81 66 66 66 66 26"},
                                           BytesRow{"+00 35", 0, 35, "7F 33 33 33 33 33"}),
                         RowName{});

// ---- the minutes an offset moves the clock beyond its whole hours

struct ShiftRow {
    const char* name;
    int hours;
    int hundredths;
    int minutes;

    friend void PrintTo(const ShiftRow& row, std::ostream* os) { *os << row.name; }
};

class MinuteShiftOf : public ::testing::TestWithParam<ShiftRow> {};

TEST_P(MinuteShiftOf, Offset)
{
    const ShiftRow& row = GetParam();
    EXPECT_EQ(MinuteShift(row.hours, row.hundredths), row.minutes);
}

// 30 hundredths are 18 minutes, but only +05 30 reaches them: 1.3 is stored slightly too small,
// and dropping the fraction leaves 17. The hours of "-00 50" are a plain 0, so its shift is
// positive.
INSTANTIATE_TEST_SUITE_P(Offsets, MinuteShiftOf,
                         ::testing::Values(ShiftRow{"+05 50", 5, 50, 30}, ShiftRow{"-03 50", -3, 50, -30},
                                           ShiftRow{"+05 30", 5, 30, 18}, ShiftRow{"+01 30", 1, 30, 17},
                                           ShiftRow{"-03 30", -3, 30, -17}, ShiftRow{"+05 10", 5, 10, 5},
                                           ShiftRow{"+05 45", 5, 45, 26}, ShiftRow{"+00 35", 0, 35, 20},
                                           ShiftRow{"+01 05", 1, 5, 2}, ShiftRow{"-00 50 loses its sign", 0, 50, 30},
                                           ShiftRow{"-07 75", -7, 75, -45}),
                         RowName{});

// Every (hours, hundredths) the loader can read, against integer rounding.
TEST(MakeZoneOffset, WholeDomainMatchesExactRounding)
{
    // Three characters of hours span -99 to 999 and two of hundredths -9 to 99: 1099 * 109 =
    // 119791 pairs.
    constexpr int kDomainSize = (999 - -99 + 1) * (99 - -9 + 1);
    int checked = 0;
    for (int h = -99; h <= 999; ++h) {
        for (int c = -9; c <= 99; ++c, ++checked) {
            const Real6 got = MakeZoneOffset(h, c);
            const Real6 want = ExactOffset(h, c);
            // ASSERT stops at the first mismatch, so one wrong rounding doesn't print thousands of
            // failures.
            ASSERT_EQ(got, want) << h << " " << c << ": " << Hex(got) << ", exact " << Hex(want);
        }
    }
    EXPECT_EQ(checked, kDomainSize) << "the loop missed part of the domain";
}

// ---- which hundredths lose a minute, for each size of the whole hours

struct OneLessRow {
    // Owned text, unlike the literals in the other row types, because OneLessRows builds it at run
    // time.
    std::string name;
    int hours;
    std::vector<int> oneLess;

    friend void PrintTo(const OneLessRow& row, std::ostream* os) { *os << row.name; }
};

std::vector<OneLessRow> OneLessRows()
{
    // Only multiples of five hundredths give whole minutes, and only there can a value stored
    // slightly too small lose one. The others have a fraction to spare.
    const std::vector<int> h0{35, 45, 65, 70, 90, 95};
    const std::vector<int> h1{5, 15, 30, 40, 55, 65, 80, 90};
    const std::vector<int> h2{5, 10, 30, 35, 55, 60, 80, 85};
    const std::vector<int> h4{10, 20, 35, 45, 60, 70, 85, 95};
    const std::vector<int> h8{15, 20, 40, 45, 65, 70, 90, 95};
    std::vector<OneLessRow> rows;
    for (int h = -23; h <= 23; ++h) {
        const int a = std::abs(h);
        // Hours between the same powers of two share an exponent and therefore the same rounding.
        // From 16 on the list for 1 applies again, because the binary digits of these fractions
        // repeat every four bits and 16 is four bits above 1.
        const std::vector<int>& list = a == 0 ? h0 : a == 1 ? h1 : a <= 3 ? h2 : a <= 7 ? h4 : a <= 15 ? h8 : h1;
        std::string name = h < 0 ? "" : "+"; // appended, not "+" + text: GCC 12 warns -Wrestrict falsely there
        name += std::to_string(h);
        name += " h";
        rows.push_back({name, h, list});
    }
    return rows;
}

class OneMinuteLess : public ::testing::TestWithParam<OneLessRow> {};

TEST_P(OneMinuteLess, ExactlyForTheListedHundredths)
{
    const OneLessRow& row = GetParam();
    const int sign = row.hours < 0 ? -1 : 1;
    for (int c = 0; c <= 99; ++c) {
        // For 35 hundredths plain is 21; with 0 hours 35 is listed, so 20 is expected. Zero
        // hundredths are in no list, so the result never drops below zero before the sign is
        // applied.
        const int plain = c * 60 / 100;
        const bool less = std::find(row.oneLess.begin(), row.oneLess.end(), c) != row.oneLess.end();
        EXPECT_EQ(MinuteShift(row.hours, c), sign * (less ? plain - 1 : plain)) << "hundredths " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Hours, OneMinuteLess, ::testing::ValuesIn(OneLessRows()), RowName{});

// ---- the face texts of a UTC time in a zone

struct FaceRow {
    const char* name;
    int hours;
    int hundredths;
    int utcHour;
    int utcMinute;
    const char* hourText;
    const char* minuteText;

    friend void PrintTo(const FaceRow& row, std::ostream* os) { *os << row.name; }
};

class FaceOf : public ::testing::TestWithParam<FaceRow> {};

TEST_P(FaceOf, UtcTimeInZone)
{
    const FaceRow& row = GetParam();
    UtcTime utc;
    utc.wHour = static_cast<std::uint16_t>(row.utcHour);
    utc.wMinute = static_cast<std::uint16_t>(row.utcMinute);
    // One digit, to show that the seconds pass the zone untouched and are still padded to two.
    utc.wSecond = 9;
    const HourMinute local = LocalClock(utc, MakeZoneOffset(row.hours, row.hundredths));
    const FaceTexts texts = ClockTexts(local.hour, local.minute, utc.wSecond);
    EXPECT_EQ(texts.hour, row.hourText);
    EXPECT_EQ(texts.minute, row.minuteText);
    EXPECT_EQ(texts.second, "09");
}

// The hour is corrected by 24 at most once: 20 + 30 = 50 becomes 26, and 0 - 50 becomes -26. A
// loop or a modulo in LocalClock would break the last two rows.
INSTANTIATE_TEST_SUITE_P(
    Zones, FaceOf,
    ::testing::Values(FaceRow{"+05 50", 5, 50, 22, 45, "04:", "15:"}, FaceRow{"-03 50", -3, 50, 1, 10, "21:", "40:"},
                      FaceRow{"+09 75", 9, 75, 20, 30, "06:", "15:"}, FaceRow{"-12 00", -12, 0, 11, 5, "23:", "05:"},
                      FaceRow{"+14 00", 14, 0, 23, 0, "13:", "00:"}, FaceRow{"+00 00", 0, 0, 23, 59, "23:", "59:"},
                      // Each carry: the hour past 23, and a minute of exactly 60.
                      FaceRow{"+02 00 past midnight", 2, 0, 22, 45, "00:", "45:"},
                      FaceRow{"+05 50 minute of 60", 5, 50, 22, 30, "04:", "00:"},
                      FaceRow{"+30 corrected once", 30, 0, 20, 0, "26:", "00:"},
                      FaceRow{"-50 corrected once", -50, 0, 0, 0, "-26:", "00:"}),
    RowName{});

// ---- PadTwo

struct PadRow {
    const char* name;
    const char* in;
    const char* out;

    friend void PrintTo(const PadRow& row, std::ostream* os) { *os << row.name; }
};

class PadTwoOf : public ::testing::TestWithParam<PadRow> {};

TEST_P(PadTwoOf, Text)
{
    EXPECT_EQ(PadTwo(GetParam().in), GetParam().out);
}

// At most one zero is added, so the empty text becomes "0" and not "00", and longer texts pass
// unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, PadTwoOf,
                         ::testing::Values(PadRow{"empty", "", "0"}, PadRow{"7", "7", "07"}, PadRow{"12", "12", "12"},
                                           PadRow{"123", "123", "123"}),
                         RowName{});

// ---- the six-byte real itself

TEST(Real6, RoundTripsExactly)
{
    // The comparison is between six-byte values, not with v, since most of these lose bits on the
    // way in. A 40-bit significand fits a double exactly, so the second conversion has nothing
    // left to round.
    for (const double v : {5.5, -3.5, 1.0, -0.01, 999.99, 1e-30}) {
        const Real6 r = Real6::FromDouble(v);
        EXPECT_EQ(Real6::FromDouble(r.ToDouble()), r) << v;
    }
    EXPECT_EQ(Real6::FromDouble(0.0).ToDouble(), 0.0);
    // The exponent byte alone decides zero.
    EXPECT_EQ(Bytes({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).ToDouble(), 0.0);
}

// The fraction becomes all zeros after the carry, so the exponent byte must go from 81 to 82; left
// at 81, the value would read as 1.
TEST(Real6, CarryRaisesExponent)
{
    // 2 - 2^-45 rounds up past 40 bits of ones to exactly 2.
    EXPECT_EQ(Hex(Real6::FromDouble(2.0 - std::ldexp(1.0, -45))), "82 00 00 00 00 00");
}

} // namespace
