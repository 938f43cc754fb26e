/*
 * Runs one child window that draws its own bevels and holds four STATIC labels, three for digits
 * and one docked at the bottom. Create comes before the setters and ApplyLayout, which act on the
 * windows it makes. Setters store colors and bevels in the object and invalidate; the drawing
 * follows later, in Paint for the panel and in LabelColors for the labels, both through the brush
 * cache. A change of size, bevels or layout ends in DockLocation, because the bottom label's place
 * depends on all three.
 */
#include "win32/clock_panel.h"

#include "win32/bevel_ring.h"
#include "win32/control_ids.h"
#include "win32/system_colors.h"
#include "win32/window_class.h"

namespace zorvane::win32 {

namespace {

constexpr wchar_t kClass[] = L"ZorvanePanel";
// These arrays run in parallel with labels_: index i means the same label in each. ApplyLayout
// also relies on hour, minute and second being the first three.
constexpr std::array<Control, 4> kLabels{Control::lblHour, Control::lblMin, Control::lblSec, Control::lblQTH};
constexpr std::array<DesignRect, 4> kLabelPlaces{kLblHour, kLblMin, kLblSec, kLblQth};
constexpr std::array<int, 4> kLabelIds{kIdLblHour, kIdLblMin, kIdLblSec, kIdLblQth};

// Gives -1 for a control that is not a label, such as Panel1.
int IndexOf(Control control)
{
    for (std::size_t i = 0; i < kLabels.size(); ++i)
        if (kLabels[i] == control)
            return static_cast<int>(i);
    return -1;
}

} // namespace

void ClockPanel::Register(HINSTANCE instance)
{
    RegisterWindowClass(instance, kClass, WindowProc<ClockPanel, &ClockPanel::Handle>);
}

ClockPanel::ClockPanel(HINSTANCE instance, const DesignScale& scale, Events events)
    : instance_(instance), scale_(scale), events_(std::move(events))
{
    digitFont_ = scale_.Font(kDigitFont);
    windowFont_ = scale_.Font(kWindowFont);
}

ClockPanel::~ClockPanel()
{
    // The window goes before the fonts and brushes, so no label still uses them when they are
    // deleted. If the parent's destruction already took the panel, WM_NCDESTROY has set panel_ to
    // null and this is skipped.
    if (panel_)
        DestroyWindow(panel_);
    for (const auto& [color, brush] : brushes_)
        DeleteObject(brush);
    DeleteObject(digitFont_);
    DeleteObject(windowFont_);
}

void ClockPanel::Create(HWND parent)
{
    const RECT r = scale_.Rect(kPanel1);
    panel_ = CreateWindowExW(WS_EX_CLIENTEDGE, kClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                             r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdPanel1)), instance_, this);
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const RECT p = scale_.Rect(kLabelPlaces[i]);
        // Every label takes the mouse itself (SS_NOTIFY), so a double-click
        // on the location does not fall through to the panel; a digit's
        // reaches the panel as STN_DBLCLK.
        labels_[i].hwnd = CreateWindowExW(
            0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOTIFY, p.left, p.top, p.right - p.left,
            p.bottom - p.top, panel_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLabelIds[i])), instance_, nullptr);
        const bool digit = kLabels[i] != Control::lblQTH;
        SendMessageW(labels_[i].hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(digit ? digitFont_ : windowFont_), FALSE);
        // From here on the label has its own color: SetColor on Panel1 does not pass the new one
        // to it.
        labels_[i].color = color_;
    }
    // The design place was only a start for the location label; its final place needs the real
    // client area and the bevels.
    DockLocation();
}

HWND ClockPanel::Label(Control control) const
{
    const int i = IndexOf(control);
    return i < 0 ? nullptr : labels_[static_cast<std::size_t>(i)].hwnd;
}

// The control must be one of the four labels, since the -1 of IndexOf would index outside the
// array. Callers check first or pass a fixed label.
ClockPanel::LabelState& ClockPanel::LabelOf(Control control)
{
    return labels_[static_cast<std::size_t>(IndexOf(control))];
}

void ClockPanel::SetText(Control control, const std::wstring& text)
{
    if (IndexOf(control) < 0)
        return; // the panel has no caption
    SetWindowTextW(LabelOf(control).hwnd, text.c_str());
    // The location keeps its size here, because DockLocation sets its width from the panel and not
    // from its text.
    if (control != Control::lblQTH)
        AutoSize(control);
}

void ClockPanel::SetSpokenText(Control control, const std::wstring& text)
{
    if (IndexOf(control) >= 0)
        spoken_.Set(LabelOf(control).hwnd, text);
}

void ClockPanel::SetColor(Control control, std::int32_t color)
{
    if (control == Control::Panel1) {
        color_ = color;
        InvalidateRect(panel_, nullptr, TRUE);
    } else if (IndexOf(control) >= 0) {
        LabelOf(control).color = color;
        InvalidateRect(LabelOf(control).hwnd, nullptr, TRUE);
    }
}

void ClockPanel::SetTextColor(Control control, std::int32_t color)
{
    if (IndexOf(control) < 0)
        return;
    LabelOf(control).textColor = color;
    InvalidateRect(LabelOf(control).hwnd, nullptr, TRUE);
}

void ClockPanel::SetBevels(Bevel inner, Bevel outer, int width)
{
    inner_ = inner;
    outer_ = outer;
    bevelWidth_ = width;
    // The bevels decide the inset, so the location label has to move as well.
    DockLocation();
    InvalidateRect(panel_, nullptr, TRUE);
}

void ClockPanel::Fill(int width, int height)
{
    SetWindowPos(panel_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // Covers a call with an unchanged size too, for which no WM_SIZE arrives.
    DockLocation();
}

// A label sizes itself to its text and keeps its left edge.
void ClockPanel::AutoSize(Control control)
{
    const HWND label = LabelOf(control).hwnd;
    wchar_t text[256];
    const int n = GetWindowTextW(label, text, 256);
    const HDC dc = GetDC(label);
    // A device context from GetDC does not carry the label's WM_SETFONT font, so the digit font is
    // selected for measuring and the old one put back before the release.
    const HGDIOBJ old = SelectObject(dc, digitFont_);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text, n, &extent);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    if (control == Control::lblHour && layout_.hourKeepsRightEdge) { // "7:" stands against its minute
        // The right edge stays fixed and the left one moves. With a box at left 10 and width 40 at
        // 96 dpi, a text 22 wide is placed at 50 - 22 = 28 and still ends at 50.
        const RECT box = scale_.Rect(layout_.hour);
        SetWindowPos(label, nullptr, box.right - extent.cx, box.top, extent.cx, tm.tmHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    SetWindowPos(label, nullptr, 0, 0, extent.cx, tm.tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ClockPanel::ApplyLayout(const FaceLayout& layout)
{
    layout_ = layout;
    // The labels hold the old handles until WM_SETFONT below, so each of the four must get its new
    // font within this call.
    DeleteObject(digitFont_);
    DeleteObject(windowFont_);
    // The minus sign asks for a character height: 20 digit pixels become -20 at 96 dpi and -30 at
    // 144.
    digitFont_ = scale_.Font({kDigitFont.face, -layout.digitPixels, true, false, false});
    windowFont_ = scale_.Font({kWindowFont.face, -layout.namePixels, false, false, false});
    const std::array<DesignRect, 3> places{layout.hour, layout.minute, layout.second};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const RECT p = scale_.Rect(places[i]);
        SetWindowPos(labels_[i].hwnd, nullptr, p.left, p.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(labels_[i].hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(digitFont_), TRUE);
        // Comes after the move and the new font, because it measures with digitFont_ and may place
        // the hour again from its right edge.
        AutoSize(kLabels[i]);
    }
    ShowWindow(LabelOf(Control::lblSec).hwnd, layout.secondShown ? SW_SHOWNA : SW_HIDE);
    SendMessageW(LabelOf(Control::lblQTH).hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont_), TRUE);
    DockLocation();
    InvalidateRect(panel_, nullptr, TRUE);
}

int ClockPanel::BevelInset() const
{
    // A bevel that is None takes no room: with width 2, two bevels give 4, one gives 2 and none
    // gives 0.
    return (outer_ != Bevel::None ? bevelWidth_ : 0) + (inner_ != Bevel::None ? bevelWidth_ : 0);
}

// The location label spans the width between the bevels and sits on the
// bottom edge inside them, so it moves with the look.
void ClockPanel::DockLocation()
{
    if (!panel_)
        return;
    RECT client{};
    GetClientRect(panel_, &client);
    const int inset = BevelInset();
    const int height = scale_(layout_.name.height);
    // In a client area of 200 by 100 with inset 4 and height 16, the label stands at left 4, top
    // 80, and is 192 wide.
    SetWindowPos(LabelOf(Control::lblQTH).hwnd, nullptr, inset, client.bottom - inset - height,
                 client.right - 2 * inset, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ClockPanel::Paint()
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(panel_, &ps);
    RECT r{};
    GetClientRect(panel_, &r);
    // The outer bevel first, from the edge inward, then the inner one.
    for (const Bevel bevel : {outer_, inner_})
        if (bevel != Bevel::None)
            for (int i = 0; i < bevelWidth_; ++i)
                Ring(dc, r, bevel);
    // Each Ring took one pixel off every side of r, so the fill covers just what the bevels left:
    // 200 by 100 with two bevels of width 2 leaves 192 by 92.
    FillRect(dc, &r, Brush(ColorToRGB(color_)));
    EndPaint(panel_, &ps);
}

// Brushes stay in the map until the destructor, so a handle returned to the window system remains
// valid after the message. A color seen before reuses its brush.
HBRUSH ClockPanel::Brush(COLORREF color)
{
    auto it = brushes_.find(color);
    if (it == brushes_.end())
        it = brushes_.emplace(color, CreateSolidBrush(color)).first;
    return it->second;
}

// The background color fills behind the characters and the returned brush fills the rest of the
// label, so both use the same color. The :: picks the GDI function over the member of the same
// name.
LRESULT ClockPanel::LabelColors(HDC dc, HWND label)
{
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (labels_[i].hwnd != label)
            continue;
        const COLORREF back = ColorToRGB(labels_[i].color);
        ::SetTextColor(dc, ColorToRGB(labels_[i].textColor));
        SetBkColor(dc, back);
        return reinterpret_cast<LRESULT>(Brush(back));
    }
    return 0;
}

LRESULT ClockPanel::Handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_NCCREATE: // the panel is known from its first message on
        panel_ = hwnd;
        break;
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1; // WM_PAINT covers every pixel
    case WM_SIZE:
        DockLocation();
        InvalidateRect(panel_, nullptr, TRUE);
        return 0;
    case WM_CTLCOLORSTATIC: return LabelColors(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
    case WM_LBUTTONDBLCLK: events_.doubleClick(); return 0;
    case WM_COMMAND:
        // STN_DBLCLK carries the label's handle in lp, which tells the digits from the location.
        if (HIWORD(wp) == STN_DBLCLK && reinterpret_cast<HWND>(lp) != LabelOf(Control::lblQTH).hwnd)
            events_.doubleClick();
        return 0;
    case WM_KEYDOWN:
        if (wp == VK_TAB)
            events_.tab();
        return 0;
    // With panel_ null, DockLocation does nothing and the destructor does not destroy the window a
    // second time.
    case WM_NCDESTROY: panel_ = nullptr; break;
    default: break;
    }
    // The mouse wheel and the context menu get here too; the default handling passes both on to
    // the parent window.
    return DefWindowProcW(hwnd, msg, wp, lp);
}

} // namespace zorvane::win32
