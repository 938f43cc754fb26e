#pragma once
// The five looks of the clock panel: which bevels, how wide.
#include <array>
#include <cstdint>

namespace zorvane {

enum class Bevel { None, Lowered, Raised };

struct Look {
    Bevel inner;
    Bevel outer;
    int width;
};

constexpr int kLookCount = 5;
constexpr std::array<Look, kLookCount> kLooks{{
    {Bevel::None, Bevel::Raised, 1},    // 0 plain
    {Bevel::Lowered, Bevel::Raised, 3}, // 1 picture frame
    {Bevel::Raised, Bevel::Lowered, 3}, // 2 channel
    {Bevel::Raised, Bevel::Raised, 3},  // 3 raised
    {Bevel::Lowered, Bevel::Lowered, 3} // 4 lowered
}};

// The panel's bevels before a look is applied, and kept by a saved look
// that names none.
constexpr Look kDesignLook{Bevel::Lowered, Bevel::Raised, 3};

constexpr bool IsLook(std::uint8_t style)
{
    return style < kLookCount;
}

} // namespace zorvane
