/*
 * Keeps a stack of child windows that share one font, one set of colors and bevels and one message
 * handler. A message finds its row through the window's control identifier, kIdPlaceRow0 plus the
 * index in rows_, which is why rows are added and removed only at the end. Changes of text or look
 * are stored and the rows invalidated; the drawing waits for WM_PAINT. New rows have no size, so
 * Place must follow SetCount before they can be seen.
 */
#include "win32/place_rows.h"

#include "platform/utf16_win32.h"

#include "win32/bevel_ring.h"
#include "win32/control_ids.h"
#include "win32/system_colors.h"
#include "win32/window_class.h"

namespace zorvane::win32 {

namespace {

constexpr wchar_t kClass[] = L"ZorvanePlaceRow";
constexpr int kTextInset = 4; // between the bevels and the texts, left and right

} // namespace

void PlaceRows::Register(HINSTANCE instance)
{
    RegisterWindowClass(instance, kClass, WindowProc<PlaceRows, &PlaceRows::Handle>);
}

PlaceRows::PlaceRows(HINSTANCE instance, const DesignScale& scale, std::function<void(int)> doubleClicked)
    : instance_(instance), font_(scale.Font(kWindowFont)), doubleClicked_(std::move(doubleClicked))
{
}

PlaceRows::~PlaceRows()
{
    // The windows paint with font_ through this object, so they go before the font does.
    for (const Row& row : rows_)
        DestroyWindow(row.hwnd);
    DeleteObject(font_);
}

void PlaceRows::SetCount(HWND parent, int count, int rowHeight)
{
    rowHeight_ = rowHeight;
    // A row may go in its own double-click: its procedure touches nothing
    // after reporting it.
    while (static_cast<int>(rows_.size()) > count) {
        DestroyWindow(rows_.back().hwnd);
        rows_.pop_back();
    }
    while (static_cast<int>(rows_.size()) < count) {
        // The number is taken before the push, so while CreateWindowExW runs the new window's
        // index is one past the end of rows_.
        const int id = kIdPlaceRow0 + static_cast<int>(rows_.size());
        // Every row has the rows behind it, and is known by its identifier.
        const HWND hwnd = CreateWindowExW(0, kClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
                                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, this);
        rows_.push_back({hwnd, {}});
    }
}

void PlaceRows::SetRow(int row, const PlaceRowTexts& texts)
{
    // A row that SetCount has not made throws std::out_of_range; a negative one does too, as it
    // converts to a huge index.
    Row& r = rows_.at(static_cast<std::size_t>(row));
    r.texts = texts;
    SetWindowTextW(r.hwnd, Widen(texts.spoken).c_str());
    InvalidateRect(r.hwnd, nullptr, FALSE);
}

void PlaceRows::Place(int width, int clientHeight)
{
    // Three rows of 18 pixels in a client height of 200 start at 146, 164 and 182.
    const int top = clientHeight - Height();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        SetWindowPos(rows_[i].hwnd, nullptr, 0, top + static_cast<int>(i) * rowHeight_, width, rowHeight_,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void PlaceRows::SetColor(std::int32_t color)
{
    color_ = color;
    RepaintAll();
}

void PlaceRows::SetTextColor(std::int32_t color)
{
    textColor_ = color;
    RepaintAll();
}

void PlaceRows::SetBevels(Bevel inner, Bevel outer)
{
    inner_ = inner;
    outer_ = outer;
    RepaintAll();
}

void PlaceRows::SetScale(const DesignScale& scale, int fontPixels, int bevelWidth)
{
    // The new font is in font_ before the old one is deleted, so no paint can meet a deleted font.
    const HFONT old = font_;
    font_ = scale.Font({kWindowFont.face, -fontPixels, false, false, false});
    DeleteObject(old);
    bevelWidth_ = bevelWidth;
    RepaintAll();
}

void PlaceRows::RepaintAll() const
{
    for (const Row& row : rows_)
        InvalidateRect(row.hwnd, nullptr, FALSE);
}

void PlaceRows::Paint(HWND hwnd, const PlaceRowTexts& texts)
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    RECT r{};
    GetClientRect(hwnd, &r);
    // The outer bevel is drawn before the inner one, and a bevel of None draws no ring at all.
    for (const Bevel bevel : {outer_, inner_})
        if (bevel != Bevel::None)
            for (int i = 0; i < bevelWidth_; ++i)
                Ring(dc, r, bevel);
    const HBRUSH fill = CreateSolidBrush(ColorToRGB(color_));
    FillRect(dc, &r, fill);
    DeleteObject(fill);

    const HGDIOBJ oldFont = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ColorToRGB(textColor_));
    InflateRect(&r, -kTextInset, 0);
    const std::wstring right = Widen(texts.day.empty() ? texts.time : texts.time + " " + texts.day);
    // DT_CALCRECT changes the rectangle it is given, so the time is measured in a copy. The name
    // then gets what is left: with r from 4 to 196 and a time 60 wide, its right edge is 196 - 60
    // - 4 = 132, and a longer name ends in an ellipsis.
    RECT measured = r;
    DrawTextW(dc, right.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    DrawTextW(dc, right.c_str(), -1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    r.right -= (measured.right - measured.left) + kTextInset;
    const std::wstring name = Widen(texts.name);
    DrawTextW(dc, name.c_str(), -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

LRESULT PlaceRows::Handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // An identifier below kIdPlaceRow0 wraps to a huge value, so the one comparison in WM_PAINT
    // covers both ends of the range.
    const auto row = static_cast<std::size_t>(GetDlgCtrlID(hwnd) - kIdPlaceRow0);
    switch (msg) {
    // Without ValidateRect the update region would remain and WM_PAINT would keep coming.
    case WM_PAINT:
        if (row < rows_.size()) // a row is painted only once it is one of the rows
            Paint(hwnd, rows_[row].texts);
        else
            ValidateRect(hwnd, nullptr);
        return 0;
    case WM_ERASEBKGND: return 1; // WM_PAINT covers every pixel
    case WM_LBUTTONDBLCLK: doubleClicked_(static_cast<int>(row)); return 0;
    default: return DefWindowProcW(hwnd, msg, wp, lp); // a right click reaches the window's menu
    }
}

} // namespace zorvane::win32
