// The program's entry on Windows: "--help" and "--zones" print; otherwise
// the common controls, the window classes, the main window Form1 (with the
// registry's time zones) and the message loop until it closes.
#include <windows.h>
#include <commctrl.h>

#include "about_box.h"
#include "console_commands.h"
#include "form1_window.h"
#include "settings_paths_win32.h"
#include "system_zone_rules.h"

namespace {

// The UTC time as Windows gives it.
zorvane::UtcTime GetSystemTimeAsUtc()
{
    SYSTEMTIME now;
    GetSystemTime(&now);
    return {now.wYear, now.wMonth, now.wDayOfWeek, now.wDay, now.wHour, now.wMinute, now.wSecond,
            now.wMilliseconds};
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    if (const std::optional<int> status = zorvane::win32::RunConsoleCommand())
        return *status; // printed, no window
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    zorvane::win32::Form1Window::Register(instance);
    zorvane::win32::RegisterAboutBox(instance);

    // An entry's unknown rule is told on standard error, which a program
    // started from a console or with its output taken has.
    zorvane::win32::Form1Window form1(
        instance, {zorvane::RunningProgramSettingsPaths(), GetSystemTimeAsUtc, zorvane::SystemZoneRules(), {}});
    form1.Start();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
