#pragma once
// The rows of more places beneath the clock panel: a window each, in the
// panel's colors and look (one pixel per bevel at the design's size, so
// that the text has room), the place's name on the left, its time and day mark on the right.
// Each row's window text is what a screen reader reads ("Tokyo, 04:05, +1
// day"); a double-click on a row is reported by row.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "window/face_layout.h"
#include "window/looks.h"
#include "window/place_row.h"

#include "win32/design.h"

namespace zorvane::win32 {

class PlaceRows {
public:
    static void Register(HINSTANCE instance);

    PlaceRows(HINSTANCE instance, const DesignScale& scale, std::function<void(int)> doubleClicked);
    ~PlaceRows();
    PlaceRows(const PlaceRows&) = delete;
    PlaceRows& operator=(const PlaceRows&) = delete;

    LRESULT Handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

    // count rows of rowHeight pixels in parent (the window of the controls).
    void SetCount(HWND parent, int count, int rowHeight);
    void SetRow(int row, const PlaceRowTexts& texts);
    int Height() const { return static_cast<int>(rows_.size()) * rowHeight_; }
    // The rows stacked at the bottom of a client area this size.
    void Place(int width, int clientHeight);

    // The panel's looks, which every row takes.
    void SetColor(std::int32_t color);
    void SetTextColor(std::int32_t color);
    void SetBevels(Bevel inner, Bevel outer);
    // The face's size: the rows' font height and bevel width in design
    // pixels at that size, drawn at the screen's scale.
    void SetScale(const DesignScale& scale, int fontPixels, int bevelWidth);

private:
    struct Row {
        HWND hwnd = nullptr;
        PlaceRowTexts texts;
    };
    void Paint(HWND hwnd, const PlaceRowTexts& texts);
    void RepaintAll() const;

    HINSTANCE instance_;
    HFONT font_ = nullptr;
    std::function<void(int)> doubleClicked_;
    std::vector<Row> rows_;
    int rowHeight_ = 0;
    int bevelWidth_ = kRowBevelWidth;
    std::int32_t color_ = static_cast<std::int32_t>(kAqua);
    std::int32_t textColor_ = 0;
    Bevel inner_ = kDesignLook.inner;
    Bevel outer_ = kDesignLook.outer;
};

} // namespace zorvane::win32
