#pragma once
// A one-line EDIT over a list that passes on the keys moving in the list,
// choosing and taking back (Up, Down, Enter, Escape) instead of handling
// them itself; its parent hears each change of its text as EN_CHANGE.
#include <windows.h>

#include <functional>

#include "window/form1_view.h"

namespace zorvane::win32 {

HWND CreateSearchEdit(HWND parent, const RECT& place, int id, HFONT font, std::function<void(ListKey)> onKey);

// The text as UTF-8.
std::string WindowTextOf(HWND control);

} // namespace zorvane::win32
