// The program's entry on Windows: the command line (--help, --version and
// --zones print), the common controls, the window classes, the main window
// Form1 (with the registry's time zones) and the message loop until it
// closes.
#include <windows.h>

#include <commctrl.h>
#include <cstdio>
#include <optional>
#include <shellapi.h>
#include <string>

#include "core/messages.h"

#include "platform/utf16_win32.h"

#include "settings/settings_claim.h"
#include "settings/settings_paths_win32.h"

#include "zones/system_zone_rules.h"
#include "zones/windows_places.h"

#include "win32/about_box.h"
#include "win32/command_line_win32.h"
#include "win32/form1_window.h"
#include "win32/locale_date_win32.h"

namespace {

// The UTC time as Windows gives it.
zorvane::UtcTime GetSystemTimeAsUtc()
{
    SYSTEMTIME now;
    GetSystemTime(&now);
    return {now.wYear, now.wMonth, now.wDayOfWeek, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    const zorvane::CommandLine line = zorvane::win32::ReadCommandLine();
    if (const std::optional<int> status = zorvane::win32::AnswerInTerminal(line))
        return *status; // printed, no window
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    zorvane::win32::Form1Window::Register(instance);
    zorvane::win32::RegisterAboutBox(instance);

    const zorvane::ClaimedSettings claimed = zorvane::ClaimSettingsFile(zorvane::RunningProgramSettingsPaths(
        zorvane::Widen(line.Value("settings").value_or("")))); // held until the end
    if (!claimed.inUse.empty())
        std::fputs(zorvane::messages::OwnFileNotice(claimed.paths.write, claimed.inUse).c_str(), stderr);
    // An entry's unknown rule is told on standard error, which a program
    // started from a console or with its output taken has.
    zorvane::win32::Form1Window form1(instance,
                                      {claimed.paths,
                                       GetSystemTimeAsUtc,
                                       zorvane::SystemZoneRules(),
                                       {},
                                       claimed.newCopy ? zorvane::kBesideAnotherClock : zorvane::WindowShift{},
                                       zorvane::win32::LocaleDate,
                                       zorvane::WindowsPlaces()});
    form1.Start();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (form1.TakeKey(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return msg.message == WM_QUIT ? static_cast<int>(msg.wParam) : 1; // PostQuitMessage's status
}
