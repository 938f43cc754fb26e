// The face at its size and format on Windows, and each monitor's own
// scale: the design is laid out at the resolution of the monitor the
// window is on, and again when it moves to one of another resolution.
#include "platform/utf16_win32.h"

#include "win32/form1_window.h"

namespace zorvane::win32 {

namespace {

// Windows 10 (1607) on: the resolution of the window's own monitor. Looked
// up at run time, so that older systems start, system-aware.
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);

GetDpiForWindowFn DpiForWindow()
{
    static const auto function = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return function;
}

} // namespace

int Form1Window::WindowDpi() const
{
    const GetDpiForWindowFn dpiFor = DpiForWindow();
    const UINT dpi = dpiFor && form_ ? dpiFor(form_) : 0;
    return dpi != 0 ? static_cast<int>(dpi) : ScreenDotsPerInchX();
}

void Form1Window::SetFaceLayout(const FaceLayout& layout)
{
    panel_.ApplyLayout(layout);
    const HFONT old = windowFont_;
    windowFont_ = scale_.Font({kWindowFont.face, -layout.namePixels, false, false, false});
    for (const HWND control : {list_, selPfx_, filter_})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont_), TRUE);
    DeleteObject(old);
    placeRows_.SetScale(scale_, layout.namePixels, layout.rowBevelWidth);
    const RECT l = scale_.Rect(layout.list);
    SetWindowPos(list_, nullptr, l.left, l.top, l.right - l.left, l.bottom - l.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(list_, LB_SETITEMHEIGHT, 0, scale_(layout.listRowHeight));
    const RECT s = scale_.Rect(layout.listCaption);
    SetWindowPos(selPfx_, nullptr, s.left, s.top, s.right - s.left, s.bottom - s.top, SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT f = scale_.Rect(layout.filter);
    SetWindowPos(filter_, nullptr, f.left, f.top, f.right - f.left, f.bottom - f.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form1Window::SetWakePeriod(int seconds)
{
    timer1_.SetPeriod(seconds);
    if (shown_)
        timer1_.Start(utcNow_());
}

// A static control draws its text with GDI anew at each change, which
// costs a new text no more than a shown one: nothing is made ahead.
void Form1Window::ExpectTexts(Control, const std::vector<std::string>&)
{
}

void Form1Window::SetEnabled(MenuItem item, bool enabled)
{
    menu_.SetEnabled(item, enabled);
}

// The labels are STATIC controls, which a screen reader reads by their
// own text unless the label is given a name to read instead.
void Form1Window::SetSpokenText(Control control, const std::string& text)
{
    panel_.SetSpokenText(control, Widen(text));
}

// The window takes the rectangle Windows suggests for the new resolution,
// which keeps its physical size, then the design is laid out at that
// resolution; the saved place stays in screen pixels.
void Form1Window::TakeDpi(int dpi, const RECT& suggested)
{
    scale_ = DesignScale(dpi);
    SetWindowPos(form_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    logic_.DotsPerInchChanged();
}

} // namespace zorvane::win32
