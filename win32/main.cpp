// The program's entry on Windows: the command line, the common controls,
// the window classes, the main window Form1 and the message loop until it
// closes.
#include <windows.h>
#include <commctrl.h>

#include <optional>

#include "about_box.h"
#include "command_line_win32.h"
#include "form1_window.h"
#include "settings_paths_win32.h"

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
    if (const std::optional<int> status = zorvane::win32::AnswerInTerminal())
        return *status;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    zorvane::win32::Form1Window::Register(instance);
    zorvane::win32::RegisterAboutBox(instance);

    zorvane::win32::Form1Window form1(instance, {zorvane::RunningProgramSettingsPaths(), GetSystemTimeAsUtc});
    form1.Start();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
