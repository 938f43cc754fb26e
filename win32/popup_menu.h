#pragma once
// The context menu PopupMenu1, built from the menu table: check marks for
// the check items, radio marks for the looks.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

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

    // "&More Places": a remove item per place after "&Add...", and whether
    // "&Add..." can be chosen. A remove item chosen in Track leaves its row
    // in RemovedPlace.
    void SetPlaceItems(const std::vector<std::string>& removeCaptions, bool canAdd);
    std::optional<int> RemovedPlace() const { return removed_; }
    int RemoveItemCount() const;

private:
    HMENU root_;
    HMENU places_ = nullptr; // the submenu "&More Places"
    mutable std::optional<int> removed_;
};

// The command identifier of an item in menus and WM_COMMAND.
constexpr UINT CommandId(MenuItem item)
{
    return 1000 + static_cast<UINT>(item);
}
// The remove items' identifiers, by row, past every item's.
constexpr UINT kRemovePlaceId = 2000;

} // namespace zorvane::win32
