#include "win32/search_edit.h"

#include <commctrl.h>

#include <memory>
#include <optional>

#include "platform/utf16_win32.h"

namespace zorvane::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;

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

LRESULT CALLBACK SearchProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data)
{
    auto* onKey = reinterpret_cast<std::function<void(ListKey)>*>(data);
    switch (msg) {
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS | DefSubclassProc(hwnd, msg, wp, lp);
    case WM_KEYDOWN:
        if (const std::optional<ListKey> key = ListKeyOf(wp)) {
            (*onKey)(*key);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wp == '\r' || wp == 0x1B) // already passed on as keys; a single-line EDIT would beep
            return 0;
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, SearchProc, kSubclassId);
        delete onKey;
        break;
    default: break;
    }
    return DefSubclassProc(hwnd, msg, wp, lp);
}

} // namespace

HWND CreateSearchEdit(HWND parent, const RECT& place, int id, HFONT font, std::function<void(ListKey)> onKey)
{
    const HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL,
                                      place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    auto held = std::make_unique<std::function<void(ListKey)>>(std::move(onKey));
    if (SetWindowSubclass(edit, SearchProc, kSubclassId, reinterpret_cast<DWORD_PTR>(held.get())))
        held.release(); // the subclass deletes it with the window
    return edit;
}

std::string WindowTextOf(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

} // namespace zorvane::win32
