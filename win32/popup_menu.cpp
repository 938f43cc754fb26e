/*
 * Builds the menu once from kMenu and keeps check marks and greying in the Windows menu itself, so
 * Checked and Enabled read back what was set. Items are found by command identifier from root_,
 * which reaches into submenus as well. Track returns a table item, or nothing when a remove item
 * was chosen, whose row it leaves in removed_.
 */
#include "win32/popup_menu.h"

#include <map>

#include "platform/utf16_win32.h"

namespace zorvane::win32 {

PopupMenu::PopupMenu() : root_(CreatePopupMenu())
{
    // A submenu's entry must come before its children in kMenu, or at() throws.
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
            if (entry.item == MenuItem::MorePlaces1)
                places_ = info.hSubMenu;
        }
        // Inserting at the current count appends, so each menu keeps the table's order. Windows
        // copies the caption, which lives only for this pass.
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
    const UINT id = static_cast<UINT>(
        TrackPopupMenu(root_, TPM_CENTERALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, at.x,
                       at.y, 0, owner, nullptr));
    // This goes with SetForegroundWindow above: without a message posted afterwards, the next menu
    // could close as soon as it opens.
    PostMessageW(owner, WM_NULL, 0, 0);
    // Cleared first, so that an earlier removal is not reported again. With three remove items,
    // identifier 2002 gives row 2 and 2003 gives none.
    removed_.reset();
    if (id >= kRemovePlaceId && id < kRemovePlaceId + static_cast<UINT>(RemoveItemCount()))
        removed_ = static_cast<int>(id - kRemovePlaceId);
    for (const MenuEntry& entry : kMenu)
        if (id != 0 && CommandId(entry.item) == id)
            return entry.item;
    return std::nullopt;
}

void PopupMenu::SetPlaceItems(const std::vector<std::string>& removeCaptions, bool canAdd)
{
    EnableMenuItem(root_, CommandId(MenuItem::AddPlace1), MF_BYCOMMAND | (canAdd ? MF_ENABLED : MF_GRAYED));
    // Position 1 is deleted each time because the items after it move up.
    while (GetMenuItemCount(places_) > 1) // "&Add..." stays
        DeleteMenu(places_, 1, MF_BYPOSITION);
    for (std::size_t i = 0; i < removeCaptions.size(); ++i)
        AppendMenuW(places_, MF_STRING, kRemovePlaceId + static_cast<UINT>(i), Widen(removeCaptions[i]).c_str());
}

int PopupMenu::RemoveItemCount() const
{
    return GetMenuItemCount(places_) - 1;
}

} // namespace zorvane::win32
