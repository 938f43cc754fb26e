#pragma once
// A hyperlink label: underlined text on silver, blue, green while the
// pointer is over it or it has the focus (with a dotted focus frame), red
// while the left button is held on it; releasing the button over it opens
// its target through the shell with the verb "open". Enter is left to the
// dialog, which presses its default button.
#include <windows.h>

#include <string>

namespace zorvane::win32 {

inline constexpr wchar_t kHyperLinkClass[] = L"ZorvaneLink";

void RegisterHyperLink(HINSTANCE instance);

// Gives a link of the dialog its text, target and font, and sizes it to
// its text plus one pixel each way.
void SetUpHyperLink(HWND link, const std::wstring& text, const std::wstring& target, HFONT font);

} // namespace zorvane::win32
