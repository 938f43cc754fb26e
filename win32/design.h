#pragma once
// The windows' design at 96 pixels per inch: the main window's places and
// sizes (form1_design.h, shared with every view), the fonts and colors of
// the controls, and the About window. The design is scaled to the screen's
// resolution as the windows are built (DesignScale); the sizes the program
// sets at run time come from window_sizes.h and are not scaled.
#include <windows.h>

#include "window/form1_design.h"

namespace zorvane::win32 {

using namespace zorvane::design;

struct FontDesign {
    const wchar_t* face;
    int height; // negative: the character height in pixels at 96 dpi
    bool bold;
    bool italic;
    bool underline;
};

// The main window's fonts and panel color.
inline constexpr FontDesign kWindowFont = {L"MS Sans Serif", -11, false, false, false};
inline constexpr FontDesign kDigitFont = {L"Arial", -27, true, false, false};
inline constexpr COLORREF kAqua = RGB(0, 255, 255);

// The About window.
inline constexpr int kAboutClientWidth = 296;
inline constexpr int kAboutClientHeight = 416;
inline constexpr DesignRect kAboutOk = {113, 384, 75, 25};
inline constexpr DesignRect kAboutPanel = {16, 12, 265, 365};
// Places within the About window's panel.
inline constexpr DesignRect kProgramIcon = {40, 12, 32, 32};
inline constexpr DesignRect kProgramName = {88, 14, 129, 27};
inline constexpr DesignRect kCopyright = {24, 48, 213, 57};
inline constexpr DesignRect kImage1 = {32, 104, 201, 201};
inline constexpr POINT kLink1 = {80, 312};
inline constexpr POINT kMailLink1 = {104, 328};
inline constexpr FontDesign kProgramNameFont = {L"Bookman Old Style", -21, true, true, false};
inline constexpr FontDesign kLinkFont = {L"MS Sans Serif", -11, false, false, true};
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr COLORREF kSilver = RGB(192, 192, 192);
inline constexpr COLORREF kGreen = RGB(0, 128, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);

// Design pixels to screen pixels at the screen's resolution.
class DesignScale {
public:
    explicit DesignScale(int dotsPerInch) : dpi_(dotsPerInch) {}
    int operator()(int designPixels) const { return MulDiv(designPixels, dpi_, kDesignDpi); }
    RECT Rect(const DesignRect& r, POINT origin = {0, 0}) const
    {
        const int left = origin.x + (*this)(r.left);
        const int top = origin.y + (*this)(r.top);
        return {left, top, left + (*this)(r.width), top + (*this)(r.height)};
    }
    HFONT Font(const FontDesign& f) const
    {
        return CreateFontW((*this)(f.height), 0, 0, 0, f.bold ? FW_BOLD : FW_NORMAL, f.italic, f.underline, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, f.face);
    }

private:
    static constexpr int kDesignDpi = 96;
    int dpi_;
};

// The screen's horizontal pixels per logical inch, as the whole screen's
// device context reports them.
inline int ScreenDotsPerInchX()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

} // namespace zorvane::win32
