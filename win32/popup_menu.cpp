#include "win32/popup_menu.h"

#include <map>

#include "platform/utf16_win32.h"

namespace zorvane::win32 {

PopupMenu::PopupMenu() : root_(CreatePopupMenu())
{
    std::map<MenuItem, HMENU> submenus;
    for (const MenuEntry& entry : kMenu) {
        const HMENU parent = entry.parent ? submenus.at(*entry.parent) : root_;
        const std::wstring caption = Widen(entry.caption);
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID;
        info.fType = entry.kind == MenuKind::Radio ? MFT_RADIOCHECK : MFT_STRING;
        info.wID = CommandId(entry.item);
        info.dwTypeData = const_cast<wchar_t*>(caption.c_str());
        if (entry.kind == MenuKind::Submenu) {
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = CreatePopupMenu();
            submenus[entry.item] = info.hSubMenu;
        }
        InsertMenuItemW(parent, GetMenuItemCount(parent), TRUE, &info);
    }
}

PopupMenu::~PopupMenu()
{
    DestroyMenu(root_); // with its submenus
}

void PopupMenu::SetChecked(MenuItem item, bool checked)
{
    CheckMenuItem(root_, CommandId(item), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool PopupMenu::Checked(MenuItem item) const
{
    return (GetMenuState(root_, CommandId(item), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void PopupMenu::SetEnabled(MenuItem item, bool enabled)
{
    EnableMenuItem(root_, CommandId(item), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

bool PopupMenu::Enabled(MenuItem item) const
{
    return (GetMenuState(root_, CommandId(item), MF_BYCOMMAND) & MF_GRAYED) == 0;
}

std::optional<MenuItem> PopupMenu::Track(HWND owner, POINT at) const
{
    // The owner must be the foreground window, or the menu would not close
    // when the user clicks elsewhere.
    SetForegroundWindow(owner);
    const UINT id = static_cast<UINT>(TrackPopupMenu(root_, TPM_CENTERALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON |
                                                                TPM_RETURNCMD | TPM_NONOTIFY,
                                                     at.x, at.y, 0, owner, nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    for (const MenuEntry& entry : kMenu)
        if (id != 0 && CommandId(entry.item) == id)
            return entry.item;
    return std::nullopt;
}

} // namespace zorvane::win32
