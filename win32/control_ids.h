#pragma once
// The control identifiers of the main window's controls, by which a test
// driver in another process finds them.
namespace zorvane::win32 {

inline constexpr int kIdLblHour = 1;
inline constexpr int kIdLblMin = 2;
inline constexpr int kIdLblSec = 3;
inline constexpr int kIdLblQth = 4;
inline constexpr int kIdSelPfx = 10;
inline constexpr int kIdListBox1 = 11;
inline constexpr int kIdPanel1 = 12;
inline constexpr int kIdPlaceRow0 = 20; // the rows of more places: 20, 21, ... top to bottom
inline constexpr int kIdZoneFilter = 13;
// The place dialog's search line and list.
inline constexpr int kIdPlaceSearch = 14;
inline constexpr int kIdPlaceList = 15;
// The commands of Ctrl+plus and Ctrl+minus.
inline constexpr int kIdSizeLarger = 16;
inline constexpr int kIdSizeSmaller = 17;

} // namespace zorvane::win32
