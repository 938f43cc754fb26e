#pragma once
// Places and sizes in a window's design, at 96 pixels per inch.
namespace zorvane {

struct DesignRect {
    int left, top, width, height;
    bool operator==(const DesignRect&) const = default;
};

// A control that sizes itself to its text has only a place.
struct DesignPoint {
    int left, top;
};

} // namespace zorvane
