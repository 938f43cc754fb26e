#pragma once
// The window class of a control of the program's own: double-clicks
// reported, the arrow cursor, and no background brush, as its WM_PAINT
// covers every pixel.
#include <windows.h>

namespace zorvane::win32 {

inline void RegisterControlClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

} // namespace zorvane::win32
