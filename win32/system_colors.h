#pragma once
// The settings file's colors as the screen draws them: 0x00BBGGRR is the
// Windows COLORREF, and a value with its top bit set names a system color
// whose index is the low byte.
#include <windows.h>

#include <cstdint>

namespace zorvane::win32 {

inline COLORREF ColorToRGB(std::int32_t color)
{
    if (color < 0)
        return GetSysColor(color & 0xFF);
    return static_cast<COLORREF>(color);
}

} // namespace zorvane::win32
