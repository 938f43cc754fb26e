#pragma once
// Places and sizes in screen pixels, as the settings file keeps them.
namespace zorvane {

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }  // one past the last column
    int bottom() const { return top + height; } // one past the last row
    bool Intersects(const WindowRect& o) const
    {
        return left < o.right() && o.left < right() && top < o.bottom() && o.top < bottom();
    }
    bool operator==(const WindowRect&) const = default;
};

// A move of the window's place, in screen pixels.
struct WindowShift {
    int right = 0;
    int down = 0;
    bool operator==(const WindowShift&) const = default;
};

// Where a second clock opens on a copy of a running clock's file: a little
// below and right of it, so that both are seen.
inline constexpr WindowShift kBesideAnotherClock{32, 32};

} // namespace zorvane
