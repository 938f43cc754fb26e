#pragma once
// The main window's design at 96 pixels per inch: the places and sizes of
// its controls as it is built, before start-up sizes and places the window
// (window_sizes.h). Every view builds from this table, and scales it where
// its platform scales the design for the screen.
#include "window/design_geometry.h"

namespace zorvane::design {

inline constexpr DesignRect kForm1 = {377, 124, 375, 315}; // outer place, client size
inline constexpr DesignRect kSelPfx = {8, 296, 186, 13};
inline constexpr DesignRect kPanel1 = {0, 0, 196, 73};
// Within the panel's client area. The digits' sizes are where they start:
// each label sizes itself to its text.
inline constexpr DesignRect kLblHour = {40, 14, 40, 32};
inline constexpr DesignRect kLblMin = {80, 14, 40, 32};
inline constexpr DesignRect kLblSec = {120, 14, 30, 32};
inline constexpr DesignRect kLblQth = {6, 50, 180, 13}; // docked to the panel's bottom
inline constexpr DesignRect kListBox1 = {8, 80, 185, 213};
inline constexpr int kListRowHeight = 13;
// Over the open list's panel, between the digits and the list.
inline constexpr DesignRect kZoneFilter = {8, 54, 185, 22};

} // namespace zorvane::design
