#pragma once
// The six-byte real in which zone offsets are stored.
//
// byte 0: exponent biased by 129 (0 means the value 0);
// bytes 1..5: 39 fraction bits, least significant first, leading 1 implied;
// top bit of byte 5: the sign.
#include <array>
#include <cstdint>

namespace zorvane {

struct Real6 {
    std::array<std::uint8_t, 6> bytes{};

    bool operator==(const Real6&) const = default;

    // Exact: a 40-bit significand always fits a double.
    double ToDouble() const;

    // Rounds the significand to 40 bits, ties away from zero (the first
    // dropped bit decides, later bits are not looked at). Values too small
    // for the exponent byte become 0.
    static Real6 FromDouble(double value);
};

} // namespace zorvane
