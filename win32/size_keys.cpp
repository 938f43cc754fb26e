/*
 * Turns four Ctrl key combinations into two commands. Translate must see a message before it is
 * dispatched; the target window then recognizes the resulting WM_COMMAND with Step.
 */
#include "win32/size_keys.h"

#include <array>

#include "win32/control_ids.h"

namespace zorvane::win32 {

namespace {

constexpr WORD kFromAccelerator = 1; // a WM_COMMAND's high word

} // namespace

SizeKeys::SizeKeys()
{
    constexpr BYTE kCtrlKey = FCONTROL | FVIRTKEY;
    std::array<ACCEL, 4> keys{{{kCtrlKey, VK_OEM_PLUS, kIdSizeLarger},
                               {kCtrlKey, VK_ADD, kIdSizeLarger},
                               {kCtrlKey, VK_OEM_MINUS, kIdSizeSmaller},
                               {kCtrlKey, VK_SUBTRACT, kIdSizeSmaller}}};
    // If this fails, table_ is null and Translate returns false, so the keys are handled like any
    // others.
    table_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

SizeKeys::~SizeKeys()
{
    if (table_)
        DestroyAcceleratorTable(table_);
}

bool SizeKeys::Translate(HWND window, HWND target, MSG& msg) const
{
    if (!table_ || !window || (msg.hwnd != window && !IsChild(window, msg.hwnd)))
        return false; // another window of the program's, the place dialog say
    return TranslateAcceleratorW(target, table_, &msg) != 0;
}

std::optional<bool> SizeKeys::Step(WPARAM wp)
{
    // An accelerator's command has 1 in the high word and a menu's has 0, so a menu command is not
    // a step even with the same identifier.
    if (HIWORD(wp) != kFromAccelerator)
        return std::nullopt;
    if (LOWORD(wp) == kIdSizeLarger)
        return true;
    if (LOWORD(wp) == kIdSizeSmaller)
        return false;
    return std::nullopt;
}

} // namespace zorvane::win32
