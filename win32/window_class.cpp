/*
 * Copies a ClassLook into a zeroed WNDCLASSEXW and registers it, so fields the look does not cover
 * stay null; windows are then created by this name and instance.
 */
#include "win32/window_class.h"

namespace zorvane::win32 {

void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, const ClassLook& look)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = look.doubleClicks ? CS_DBLCLKS : 0;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = look.arrowCursor ? LoadCursorW(nullptr, IDC_ARROW) : nullptr;
    wc.hbrBackground = look.background;
    wc.hIcon = look.icon;
    wc.hIconSm = look.icon;
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

} // namespace zorvane::win32
