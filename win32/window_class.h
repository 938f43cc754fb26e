#pragma once
// The program's own window classes: how one is registered, and the window
// procedure that hands each message to the C++ object behind a window.
#include <windows.h>

namespace zorvane::win32 {

// What a class has beyond the system's defaults. Its windows report
// double-clicks and show the arrow cursor unless told otherwise.
struct ClassLook {
    HBRUSH background = nullptr;
    HICON icon = nullptr; // large and small
    bool doubleClicks = true;
    bool arrowCursor = true;
};

void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, const ClassLook& look = {});

// Who makes the object behind a window: the code that creates the window,
// passing it as CreateWindowEx's last argument; or the window itself,
// which makes it at WM_NCCREATE and deletes it after WM_NCDESTROY (a
// control a dialog template creates, which no one hands an object).
enum class Behind { Given, OwnedByWindow };

// The object behind one of the program's windows, kept in GWLP_USERDATA.
template <class T>
T* ObjectOf(HWND hwnd)
{
    return reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// A window procedure for a class whose windows each have an object behind
// them: from WM_NCCREATE on every message goes to the object's Handle; a
// window without one gets the default procedure.
template <class T, LRESULT (T::*Handle)(HWND, UINT, WPARAM, LPARAM), Behind kBehind = Behind::Given>
LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_NCCREATE) {
        T* object = nullptr;
        if constexpr (kBehind == Behind::OwnedByWindow)
            object = new T;
        else
            object = static_cast<T*>(reinterpret_cast<const CREATESTRUCTW*>(lp)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    }
    T* object = ObjectOf<T>(hwnd);
    if (!object)
        return DefWindowProcW(hwnd, msg, wp, lp);
    const LRESULT result = (object->*Handle)(hwnd, msg, wp, lp);
    if constexpr (kBehind == Behind::OwnedByWindow) {
        if (msg == WM_NCDESTROY) {
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            delete object;
        }
    }
    return result;
}

} // namespace zorvane::win32
