/*
 * Shows the About window as a modal dialog, its controls laid out from design places scaled to the
 * screen. ShowAboutBox keeps an AboutBox on its stack and passes its address along; Proc stores it
 * with the dialog at WM_INITDIALOG and paints from it afterwards. DialogBoxParamW returns only
 * once the dialog is closed, so the fonts, brushes and bitmap outlive the controls that use them.
 * RegisterAboutBox sets up the hyperlink control and belongs before the first ShowAboutBox.
 */
#include "win32/about_box.h"

#include <string>

#include "core/credits.h"
#include "core/messages.h"

#include "platform/utf16_win32.h"

#include "win32/hyper_link.h"
#include "win32/resource.h"

namespace zorvane::win32 {

namespace {

constexpr INT_PTR kCancelResult = 2; // what every way of closing it returns

// What one open About window holds; released when it closes.
struct AboutBox {
    HINSTANCE instance;
    // Held by reference, so the caller's scale must last as long as the dialog.
    const DesignScale& scale;
    HFONT nameFont = nullptr;
    HFONT linkFont = nullptr;
    HBRUSH blue = CreateSolidBrush(kBlue);
    HBRUSH silver = CreateSolidBrush(kSilver);
    HBITMAP picture = nullptr;

    ~AboutBox()
    {
        // Controls do not take over a font set with WM_SETFONT, so it is deleted here. What was
        // never made or failed to load is null and is skipped.
        for (HGDIOBJ o : {static_cast<HGDIOBJ>(nameFont), static_cast<HGDIOBJ>(linkFont), static_cast<HGDIOBJ>(blue),
                          static_cast<HGDIOBJ>(silver), static_cast<HGDIOBJ>(picture)})
            if (o)
                DeleteObject(o);
    }
};

std::wstring AboutCaption()
{
    std::string caption(messages::kAboutCaption);
    // The caption must contain %s: without it find gives npos and replace throws out_of_range.
    caption.replace(caption.find("%s"), 2, messages::kTitle);
    return Widen(caption);
}

std::wstring CreditText()
{
    std::string text = credits::kVersion;
    for (const char* line : credits::kLines)
        text += std::string("\r\n") + line;
    return Widen(text + "\r\n"); // the fifth line is blank
}

// The panel is only painted, so its controls are children of the dialog. Their places are scaled
// with this corner as second argument, the OK button's without it.
POINT PanelOrigin(const DesignScale& scale)
{
    return scale.Point({about::kPanel1.left, about::kPanel1.top});
}

void Place(HWND dialog, int id, const RECT& r)
{
    // The tab order follows the z-order, so leaving the z-order alone keeps it.
    SetWindowPos(GetDlgItem(dialog, id), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// A link's place; it sizes itself to its text.
void MoveTo(HWND control, POINT place)
{
    SetWindowPos(control, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The client area of the design, centered on the screen each time.
void SizeAndCenter(HWND dialog, const DesignScale& scale)
{
    RECT r{0, 0, scale(about::kClientWidth), scale(about::kClientHeight)};
    // The rectangle grows outward from the client area, so its left and top turn negative. With a
    // client 300 wide and borders of 3 it runs from -3 to 303, a width of 306, and on a screen
    // 1920 wide the window starts at 807.
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    SetWindowPos(dialog, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Initialize(HWND dialog, AboutBox& box)
{
    const DesignScale& scale = box.scale;
    SetWindowTextW(dialog, AboutCaption().c_str());
    SizeAndCenter(dialog, scale);
    const POINT panel = PanelOrigin(scale);
    Place(dialog, IDCANCEL, scale.Rect(about::kOKButton));
    Place(dialog, IDC_PROGRAMICON, scale.Rect(about::kProgramIcon, panel));
    Place(dialog, IDC_PROGRAMNAME, scale.Rect(about::kProgramName, panel));
    Place(dialog, IDC_COPYRIGHT, scale.Rect(about::kCopyright, panel));
    Place(dialog, IDC_IMAGE1, scale.Rect(about::kImage1, panel));

    // LoadIconW gives a shared icon, which must not be destroyed, so the box does not keep it.
    SendDlgItemMessageW(dialog, IDC_PROGRAMICON, STM_SETICON,
                        reinterpret_cast<WPARAM>(LoadIconW(box.instance, kMainIcon)), 0);
    box.nameFont = scale.Font(kProgramNameFont);
    SendDlgItemMessageW(dialog, IDC_PROGRAMNAME, WM_SETFONT, reinterpret_cast<WPARAM>(box.nameFont), FALSE);
    SetDlgItemTextW(dialog, IDC_PROGRAMNAME, Widen(messages::kTitle).c_str());
    SetDlgItemTextW(dialog, IDC_COPYRIGHT, CreditText().c_str());
    // The zeros keep the bitmap's own size. Without LR_SHARED the bitmap belongs to the box, whose
    // destructor deletes it.
    box.picture = static_cast<HBITMAP>(
        LoadImageW(box.instance, MAKEINTRESOURCEW(IDB_GLOBE), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));

    box.linkFont = scale.Font(kLinkFont);
    const HWND link = GetDlgItem(dialog, IDC_LINK1);
    const HWND mail = GetDlgItem(dialog, IDC_MAILLINK1);
    MoveTo(link, scale.Point(about::kLink1, panel));
    MoveTo(mail, scale.Point(about::kMailLink1, panel));
    SetUpHyperLink(link, Widen(credits::kWebPage), Widen(credits::kWebPage), box.linkFont);
    // The link shows the bare address, while its target adds the mailto scheme and a subject.
    SetUpHyperLink(mail, Widen(credits::kMail),
                   Widen(std::string("mailto:") + credits::kMail + "?subject=" + credits::kMailSubject), box.linkFont);
}

// The panel: silver, an outer lowered and an inner raised ring.
void PaintPanel(HWND dialog, const AboutBox& box)
{
    PAINTSTRUCT ps;
    // BeginPaint also marks the area as painted; without it WM_PAINT would keep coming.
    const HDC dc = BeginPaint(dialog, &ps);
    RECT r = box.scale.Rect(about::kPanel1);
    DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT); // shadow at the top left, highlight at the bottom right
    // Each ring is one pixel wide, so a panel 100 pixels wide keeps 96 for the silver.
    InflateRect(&r, -1, -1);
    DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    InflateRect(&r, -1, -1);
    FillRect(dc, &r, box.silver);
    EndPaint(dialog, &ps);
}

// The picture unscaled from the top-left corner, cut to the image's size.
void DrawPicture(const DRAWITEMSTRUCT& item, const AboutBox& box)
{
    FillRect(item.hDC, &item.rcItem, box.silver);
    if (!box.picture)
        return;
    const HDC source = CreateCompatibleDC(item.hDC);
    const HGDIOBJ old = SelectObject(source, box.picture);
    BitBlt(item.hDC, 0, 0, item.rcItem.right, item.rcItem.bottom, source, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while selected into a device context, so it is taken out before
    // the context goes; AboutBox deletes it later.
    SelectObject(source, old);
    DeleteDC(source);
}

INT_PTR CALLBACK Proc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp)
{
    // Null until WM_INITDIALOG has stored it. Earlier messages, such as WM_SETFONT, fall to the
    // default case, which does not touch it.
    auto* box = reinterpret_cast<AboutBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG:
        // Stored before Initialize runs, as setting up the controls can send messages back here
        // that need the box.
        SetWindowLongPtrW(dialog, DWLP_USER, lp);
        Initialize(dialog, *reinterpret_cast<AboutBox*>(lp));
        return TRUE; // the focus on the first tab stop, OK
    case WM_CTLCOLORDLG: return reinterpret_cast<INT_PTR>(box->blue);
    case WM_CTLCOLORSTATIC: {
        const HDC dc = reinterpret_cast<HDC>(wp);
        // Text is drawn on its own background color, which must match the silver brush or it would
        // stand out as a box.
        SetBkColor(dc, kSilver);
        SetTextColor(dc, GetDlgCtrlID(reinterpret_cast<HWND>(lp)) == IDC_PROGRAMNAME ? kBlue : RGB(0, 0, 0));
        return reinterpret_cast<INT_PTR>(box->silver);
    }
    case WM_PAINT: PaintPanel(dialog, *box); return TRUE;
    case WM_DRAWITEM: DrawPicture(*reinterpret_cast<DRAWITEMSTRUCT*>(lp), *box); return TRUE;
    case WM_COMMAND:
        // The OK button has the id IDCANCEL, which Esc and the title bar's close button send too.
        // IDOK is what Enter sends when the dialog has no default button.
        if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
            EndDialog(dialog, kCancelResult);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

} // namespace

void RegisterAboutBox(HINSTANCE instance)
{
    RegisterHyperLink(instance);
}

void ShowAboutBox(HINSTANCE instance, HWND owner, const DesignScale& scale)
{
    AboutBox box{instance, scale};
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_ABOUTBOX), owner, Proc, reinterpret_cast<LPARAM>(&box));
}

} // namespace zorvane::win32
