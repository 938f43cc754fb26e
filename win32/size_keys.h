#pragma once
// Ctrl+plus and Ctrl+minus (the main keyboard's keys and the number pad's)
// step the face's size wherever the focus is in the main window: an
// accelerator table turns them into commands for the window before the
// focused control sees them.
#include <windows.h>

#include <optional>

namespace zorvane::win32 {

class SizeKeys {
public:
    SizeKeys();
    ~SizeKeys();
    SizeKeys(const SizeKeys&) = delete;
    SizeKeys& operator=(const SizeKeys&) = delete;

    // Sends a size key meant for window or any window inside it to target
    // as a WM_COMMAND; true when msg was one and needs no other handling.
    bool Translate(HWND window, HWND target, MSG& msg) const;

    // A WM_COMMAND's wParam: larger (true) or smaller, or not a size key.
    static std::optional<bool> Step(WPARAM wp);

private:
    HACCEL table_ = nullptr;
};

} // namespace zorvane::win32
