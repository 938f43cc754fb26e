#pragma once
// Places and sizes in screen pixels, as the settings file keeps them.
namespace zorvane {

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }   // one past the last column
    int bottom() const { return top + height; }  // one past the last row
    bool Intersects(const WindowRect& o) const
    {
        return left < o.right() && o.left < right() && top < o.bottom() && o.top < bottom();
    }
    bool operator==(const WindowRect&) const = default;
};

} // namespace zorvane
