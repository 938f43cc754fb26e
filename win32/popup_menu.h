#pragma once
// The context menu PopupMenu1, built from the menu table: check marks for
// the check items, radio marks for the looks.
#include <windows.h>

#include <optional>

#include "window/menu.h"

namespace zorvane::win32 {

class PopupMenu {
public:
    PopupMenu();
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    void SetChecked(MenuItem item, bool checked);
    bool Checked(MenuItem item) const;
    void SetEnabled(MenuItem item, bool enabled); // a disabled item is greyed
    bool Enabled(MenuItem item) const;

    // Opens centered on the screen point and waits for a choice: the item,
    // or nothing when the menu was closed without one.
    std::optional<MenuItem> Track(HWND owner, POINT at) const;

private:
    HMENU root_;
};

// The command identifier of an item in menus and WM_COMMAND.
constexpr UINT CommandId(MenuItem item) { return 1000 + static_cast<UINT>(item); }

} // namespace zorvane::win32
