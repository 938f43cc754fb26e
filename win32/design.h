#pragma once
// The windows' design at 96 pixels per inch: the places and sizes of the
// main window and the About window (form1_design.h, about_design.h, shared
// with every view), and the fonts and colors of the controls. The design is
// scaled to the screen's resolution as the windows are built (DesignScale);
// the sizes the program sets at run time come from window_sizes.h and are
// not scaled.
#include <windows.h>

#include "window/about_design.h"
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

// The About window's fonts and colors (about_design.h has its places and sizes).
inline constexpr FontDesign kProgramNameFont = {L"Bookman Old Style", -about::kProgramNameFontPixels, true, true,
                                                false};
inline constexpr FontDesign kLinkFont = {L"MS Sans Serif", -about::kFontPixels, false, false, true};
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
        const POINT corner = Point({r.left, r.top}, origin);
        return {corner.x, corner.y, corner.x + (*this)(r.width), corner.y + (*this)(r.height)};
    }
    POINT Point(const DesignPoint& p, POINT origin = {0, 0}) const
    {
        return {origin.x + (*this)(p.left), origin.y + (*this)(p.top)};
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
