/*
 * Subclasses an EDIT so that four keys leave it as WM_COMMAND notifications to its parent, which
 * turns the code back into a ListKey with SearchKeyOf. Each edit is made together with a hidden
 * static that holds its name, and a window property on the edit leads to that static when both
 * must be raised.
 */
#include "win32/search_edit.h"

#include <commctrl.h>

#include "platform/utf16_win32.h"

namespace zorvane::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;
// Above the EDIT's own EN_ codes.
constexpr WORD kFirstKeyNotification = 0x7000;
// SearchKeyOf accepts this many codes, so each ListKey sent must have a value below it; a further
// key needs a larger count.
constexpr WORD kKeyCount = 4;
// The edit's hidden name static, kept on the edit to raise them together.
constexpr wchar_t kNameProp[] = L"ZorvaneSearchName";

std::optional<ListKey> ListKeyOf(WPARAM key)
{
    switch (key) {
    case VK_UP: return ListKey::Up;
    case VK_DOWN: return ListKey::Down;
    case VK_RETURN: return ListKey::Enter;
    case VK_ESCAPE: return ListKey::Escape;
    default: return std::nullopt;
    }
}

LRESULT CALLBACK SearchProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR)
{
    switch (msg) {
    // A dialog message loop would otherwise take Enter, Escape and the arrows before they arrive
    // as WM_KEYDOWN.
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DefSubclassProc(hwnd, msg, wp, lp);
    case WM_KEYDOWN:
        if (const std::optional<ListKey> key = ListKeyOf(wp)) {
            SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), SearchKeyNotification(*key)),
                         reinterpret_cast<LPARAM>(hwnd));
            return 0;
        }
        break;
    case WM_CHAR:
        if (wp == '\r' || wp == 0x1B) // passed on as keys already; a single-line EDIT would beep
            return 0;
        break;
    // This is the window's last message, so the property and the subclass are removed here; the
    // message itself still goes on to the EDIT.
    case WM_NCDESTROY:
        RemovePropW(hwnd, kNameProp);
        RemoveWindowSubclass(hwnd, SearchProc, kSubclassId);
        break;
    default: break;
    }
    return DefSubclassProc(hwnd, msg, wp, lp);
}

} // namespace

HWND CreateSearchEdit(HWND parent, const RECT& place, int id, HFONT font, std::string_view name)
{
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    const HWND label = CreateWindowExW(0, L"STATIC", Widen(name).c_str(), WS_CHILD | SS_LEFT, 0, 0, 0, 0, parent,
                                       nullptr, instance, nullptr);
    // Neither window has WS_VISIBLE: the caller shows the edit, and the static stays hidden.
    const HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL,
                                      place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetPropW(edit, kNameProp, label);
    SetWindowSubclass(edit, SearchProc, kSubclassId, 0);
    return edit;
}

void RaiseSearchEdit(HWND edit)
{
    const auto label = static_cast<HWND>(GetPropW(edit, kNameProp));
    constexpr UINT kKeep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    // SetWindowPos puts a window behind the one it is given, so the static goes to the top first
    // and the edit then follows it.
    SetWindowPos(label, HWND_TOP, 0, 0, 0, 0, kKeep);
    SetWindowPos(edit, label, 0, 0, 0, 0, kKeep);
}

std::optional<ListKey> SearchKeyOf(WORD notification)
{
    // 0x7002 gives the ListKey of value 2, while EN_CHANGE (0x0300) and 0x7004 lie outside the
    // range and give nothing.
    if (notification < kFirstKeyNotification || notification >= kFirstKeyNotification + kKeyCount)
        return std::nullopt;
    return static_cast<ListKey>(notification - kFirstKeyNotification);
}

WORD SearchKeyNotification(ListKey key)
{
    return static_cast<WORD>(kFirstKeyNotification + static_cast<WORD>(key));
}

std::string WindowTextOf(HWND control)
{
    // The extra character is room for the terminating null that GetWindowTextW writes. Resizing to
    // the count it returns drops the null again, and an empty control gives an empty string.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

} // namespace zorvane::win32
