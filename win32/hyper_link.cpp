/*
 * Runs a clickable text label as its own window class, with the colour, target and font kept in a
 * state object tied to each window. Registration must come before a link window is created, and
 * setup comes after, since setup fills in that window's state. From then on mouse and focus
 * messages only change flags and invalidate, and painting works out the look from those flags and
 * the current focus.
 */
#include "win32/hyper_link.h"

#include <shellapi.h>

#include "win32/design.h"
#include "win32/window_class.h"

namespace zorvane::win32 {

namespace {

// What a link's window holds; the window makes and deletes it.
struct LinkState {
    std::wstring target;
    // Borrowed: the link selects it at each paint and never deletes it, so it must outlive the
    // window's painting.
    HFONT font = nullptr;
    bool hot = false;
    bool pressed = false;

    LRESULT Handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
};

void Paint(HWND hwnd, const LinkState& s)
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    const bool focused = GetFocus() == hwnd;
    const HBRUSH back = CreateSolidBrush(kSilver);
    // Repaints are requested without erasing, so this fill is what clears the old text and focus
    // frame.
    FillRect(dc, &r, back);
    DeleteObject(back);
    const HGDIOBJ old = SelectObject(dc, s.font);
    SetBkMode(dc, TRANSPARENT);
    // Pressed wins over hot or focused, and stays red while the button is held, even with the
    // pointer dragged off.
    SetTextColor(dc, s.pressed ? kRed : (s.hot || focused) ? kGreen : kBlue);
    wchar_t text[256];
    const int n = GetWindowTextW(hwnd, text, 256);
    DrawTextW(dc, text, n, &r, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    if (focused)
        DrawFocusRect(dc, &r);
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
}

bool Inside(HWND hwnd, LPARAM lp)
{
    RECT r;
    GetClientRect(hwnd, &r);
    // With the mouse captured, coordinates can be negative: a low word of 0xFFFB must read as -5,
    // not 65531.
    const POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    return PtInRect(&r, p) != 0;
}

LRESULT LinkState::Handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_PAINT: Paint(hwnd, *this); return 0;
    case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_HAND)); return TRUE;
    case WM_MOUSEMOVE:
        if (!hot) {
            hot = true;
            // A leave request serves once, so it is made again at each new entry, when hot is
            // still false.
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
            TrackMouseEvent(&track);
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
    case WM_MOUSELEAVE:
        hot = false;
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
        pressed = true;
        // Capture brings the button's release here even when it happens outside the link, so
        // pressed gets cleared.
        SetCapture(hwnd);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONUP:
        if (pressed) {
            pressed = false;
            ReleaseCapture();
            InvalidateRect(hwnd, nullptr, FALSE);
            if (Inside(hwnd, lp)) // a failure to open is ignored
                ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        }
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_GETDLGCODE: return 0; // Enter and Escape stay with the dialog
    default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

} // namespace

// No double-clicks, and the hand cursor set at each WM_SETCURSOR.
void RegisterHyperLink(HINSTANCE instance)
{
    RegisterWindowClass(instance, kHyperLinkClass, WindowProc<LinkState, &LinkState::Handle, Behind::OwnedByWindow>,
                        {.doubleClicks = false, .arrowCursor = false});
}

void SetUpHyperLink(HWND link, const std::wstring& text, const std::wstring& target, HFONT font)
{
    LinkState* s = ObjectOf<LinkState>(link);
    s->target = target;
    s->font = font;
    SetWindowTextW(link, text.c_str());
    // Measured exactly as it is drawn.
    const HDC dc = GetDC(link);
    const HGDIOBJ old = SelectObject(dc, font);
    RECT extent{};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(link, dc);
    // A text measuring 80 by 13 gives a window of 81 by 14; the position stays as the dialog
    // placed it.
    SetWindowPos(link, nullptr, 0, 0, extent.right + 1, extent.bottom + 1, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace zorvane::win32
