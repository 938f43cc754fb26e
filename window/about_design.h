#pragma once
// The About window's design at 96 pixels per inch, as form1_design.h is
// the main window's: its client size, the places and sizes of its
// controls and the heights of its fonts. Both views build from this table;
// the Win32 one scales it for the screen.
#include "window/design_geometry.h"

namespace zorvane::design::about {

inline constexpr int kClientWidth = 296;
inline constexpr int kClientHeight = 416;
inline constexpr DesignRect kPanel1 = {16, 12, 265, 365};
inline constexpr DesignRect kOKButton = {113, 384, 75, 25};
// Within the panel. The links size themselves to their text.
inline constexpr DesignRect kProgramIcon = {40, 12, 32, 32};
inline constexpr DesignRect kProgramName = {88, 14, 129, 27};
inline constexpr DesignRect kCopyright = {24, 48, 213, 57};
inline constexpr DesignRect kImage1 = {32, 104, 201, 201};
inline constexpr DesignPoint kLink1 = {80, 312};
inline constexpr DesignPoint kMailLink1 = {104, 328};
// Character heights in pixels: the window's own font (the credits, OK and
// the links) and the program's name.
inline constexpr int kFontPixels = 11;
inline constexpr int kProgramNameFontPixels = 21;

} // namespace zorvane::design::about
