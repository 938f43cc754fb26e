/*
 * Converts between double and the six-byte real. Both directions treat bytes 1 to 5 as one 40-bit
 * number whose top bit is the sign; in the significand that same bit position holds the leading 1,
 * so each direction has to swap one for the other.
 */
#include "core/real6.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/every_second.h"
#include "core/messages.h"

namespace zorvane {

namespace {
constexpr int kBias = 129;
constexpr int kFractionBits = 39;
} // namespace

ZORVANE_EVERY_SECOND double Real6::ToDouble() const
{
    if (bytes[0] == 0)
        return 0.0;
    std::uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i)
        fraction = (fraction << 8) | bytes[i];
    const bool negative = (fraction >> kFractionBits) & 1;
    fraction &= (std::uint64_t{1} << kFractionBits) - 1;
    const std::uint64_t significand = fraction | (std::uint64_t{1} << kFractionBits);
    // The significand is an integer here, so the exponent also takes off the 39 fraction bits:
    // 5.75 is stored with exponent byte 131 and scaled by 2^(131 - 129 - 39) = 2^-37.
    const double magnitude = std::ldexp(static_cast<double>(significand), bytes[0] - kBias - kFractionBits);
    return negative ? -magnitude : magnitude;
}

Real6 Real6::FromDouble(double value)
{
    Real6 result;
    // Infinities and NaN become 0 as well, without an error.
    if (value == 0.0 || !std::isfinite(value))
        return result;
    int exponent = 0;
    // mantissa in [0.5, 1): scaled by 2^53 it is the exact 53-bit significand.
    const double mantissa = std::frexp(std::fabs(value), &exponent);
    const auto significand53 = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    constexpr int kDropped = 53 - (kFractionBits + 1);
    std::uint64_t significand = significand53 >> kDropped;
    significand += (significand53 >> (kDropped - 1)) & 1;
    int stored = exponent - 1 + kBias;
    // Rounding up 40 one-bits gives 2^40, which needs one more bit. This has to precede the range
    // checks, because it can lift stored from 255 to 256.
    if (significand >> (kFractionBits + 1)) { // carry out of 40 bits
        significand >>= 1;
        ++stored;
    }
    if (stored <= 0)
        return result;
    if (stored > 255)
        throw std::overflow_error(std::string(messages::kFloatOverflow));
    std::uint64_t fraction = significand & ((std::uint64_t{1} << kFractionBits) - 1);
    if (value < 0)
        fraction |= std::uint64_t{1} << kFractionBits;
    result.bytes[0] = static_cast<std::uint8_t>(stored);
    for (int i = 1; i <= 5; ++i) {
        result.bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
        fraction >>= 8;
    }
    return result;
}

} // namespace zorvane
