#pragma once
// A one-line EDIT over a list that passes on the keys moving in the list,
// choosing and taking back (Up, Down, Enter, Escape) instead of handling
// them itself. Its parent hears them as WM_COMMAND notifications of their
// own codes, beside EN_CHANGE for each change of the text.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "window/form1_view.h"

namespace zorvane::win32 {

// A screen reader names an EDIT by the static just before it in the z
// order, so each search edit comes after a hidden static holding its name.
HWND CreateSearchEdit(HWND parent, const RECT& place, int id, HFONT font, std::string_view name);
// Raises the edit to the top of its siblings with its name just before it.
void RaiseSearchEdit(HWND edit);

// The key a search edit's notification code stands for, if it is one.
std::optional<ListKey> SearchKeyOf(WORD notification);
WORD SearchKeyNotification(ListKey key);

// The text as UTF-8.
std::string WindowTextOf(HWND control);

} // namespace zorvane::win32
