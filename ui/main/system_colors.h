#pragma once
// Colors as the settings file holds them: 0x00BBGGRR, or a system color
// (top bit set, its index in the low byte) that follows the desktop palette.
#include <QColor>
#include <cstdint>

namespace zorvane {

namespace syscolor {
constexpr std::int32_t ScrollBar = static_cast<std::int32_t>(0x80000000u);
constexpr std::int32_t BtnShadow = static_cast<std::int32_t>(0x80000010u);
constexpr std::int32_t BtnHighlight = static_cast<std::int32_t>(0x80000014u);
constexpr std::int32_t DarkShadow3D = static_cast<std::int32_t>(0x80000015u);
constexpr std::int32_t Light3D = static_cast<std::int32_t>(0x80000016u);
} // namespace syscolor

// A system color becomes the palette's current RGB value; any other value
// is returned as it is.
std::int32_t ColorToRGB(std::int32_t color);

// For painting: the RGB of a color value (its low 24 bits once resolved).
QColor ToQColor(std::int32_t color);

// A plain RGB color as the settings file writes it.
std::int32_t FromQColor(const QColor& color);

} // namespace zorvane
