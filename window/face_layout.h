#pragma once
// The design at the face's size: every place, size and font of the clock
// scaled from the design's pixels, and where the digits stand for the
// face's format. The views place and draw what this says; at the design's
// size with seconds and 24 hours it is the design itself.
#include <array>
#include <functional>
#include <optional>

#include "settings/face_settings.h"

#include "window/form1_design.h"
#include "window/window_sizes.h"

namespace zorvane {

// The sizes the menu offers, in percent; a file may hold any other from
// kSmallestSize to kLargestSize.
inline constexpr std::array<int, 6> kOfferedSizes{100, 125, 150, 200, 300, 400};

// The design's font heights in pixels.
inline constexpr int kDigitFontPixels = 27; // Arial bold
inline constexpr int kNameFontPixels = 11;  // the location, the list, its caption and the rows of more places
// A row of more places is a few pixels high: its look is drawn one pixel
// wide per bevel, which leaves room for the text.
inline constexpr int kRowBevelWidth = 1;

// Design pixels at a size, rounded to the nearest pixel.
constexpr int Scaled(int designPixels, int size)
{
    return (designPixels * size + 50) / 100;
}
constexpr ClientSize Scaled(ClientSize design, int size)
{
    return {Scaled(design.width, size), Scaled(design.height, size)};
}
constexpr DesignRect Scaled(DesignRect r, int size)
{
    return {Scaled(r.left, size), Scaled(r.top, size), Scaled(r.width, size), Scaled(r.height, size)};
}

struct FaceLayout {
    int size = kDesignSize;
    // The digit labels within the panel's client area. Each sizes itself to
    // its text; the hour keeps its left edge, or at 12 hours its right edge
    // (hour.left + hour.width), so that "7:" stands next to its minute.
    DesignRect hour = design::kLblHour;
    DesignRect minute = design::kLblMin;
    DesignRect second = design::kLblSec;
    bool secondShown = true;
    bool hourKeepsRightEdge = false;
    int digitPixels = kDigitFontPixels;
    int digitPitch = design::kLblMin.left - design::kLblHour.left; // what two digits and a colon must fit
    int namePixels = kNameFontPixels;
    DesignRect name = design::kLblQth; // docked to the panel's bottom: only its height counts
    DesignRect list = design::kListBox1;
    int listRowHeight = design::kListRowHeight;
    DesignRect listCaption = design::kSelPfx;
    int rowBevelWidth = kRowBevelWidth;      // each bevel of a row of more places; their font is the name's
    DesignRect filter = design::kZoneFilter; // the zone list's filter line
    bool operator==(const FaceLayout&) const = default;
};

FaceLayout LayoutFor(const FaceSettings& face);

// The window's sizes at a size (window_sizes.h gives them at the design's).
// The title bar is the window system's and keeps its height.
constexpr ClientSize ClockOnlySizeAt(int sizeExtra, int size)
{
    return Scaled(ClockOnlySize(sizeExtra), size);
}
constexpr ClientSize ListOpenSizeAt(int sizeExtra, int size)
{
    return Scaled(ListOpenSize(sizeExtra), size);
}
constexpr int FramelessOuterHeightAt(int sizeExtra, int size)
{
    return Scaled(FramelessOuterHeight(sizeExtra), size);
}
constexpr int TitleBarOuterHeightAt(int sizeExtra, int size)
{
    return FramelessOuterHeightAt(sizeExtra, size) + TitleBarOuterHeight(sizeExtra) - FramelessOuterHeight(sizeExtra);
}

// The next offered size above (or below) size for which fits says yes; a
// size between two offered ones steps to one of those two. Nothing past
// the ends.
std::optional<int> SteppedSize(int size, bool larger, const std::function<bool(int)>& fits);

} // namespace zorvane
