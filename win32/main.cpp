// The program's entry on Windows: "--help" and "--zones" print; otherwise
// the common controls, the window classes, the main window Form1 (with the
// registry's time zones) and the message loop until it closes.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "about_box.h"
#include "console_commands.h"
#include "form1_window.h"
#include "messages.h"
#include "settings_claim.h"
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

// The file of --settings FILE (or --settings=FILE); empty when not given.
std::wstring SettingsOption()
{
    constexpr std::wstring_view kOption = L"--settings";
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::wstring file;
    for (int i = 1; argv && i < argc; ++i) {
        const std::wstring_view arg = argv[i];
        if (arg == kOption && i + 1 < argc)
            file = argv[++i];
        else if (arg.starts_with(kOption) && arg.size() > kOption.size() && arg[kOption.size()] == L'=')
            file = arg.substr(kOption.size() + 1);
    }
    LocalFree(argv);
    return file;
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

    const zorvane::ClaimedSettings claimed =
        zorvane::ClaimSettingsFile(zorvane::RunningProgramSettingsPaths(SettingsOption())); // held until the end
    if (!claimed.inUse.empty())
        std::fputs(zorvane::messages::OwnFileNotice(claimed.paths.write, claimed.inUse).c_str(), stderr);
    // An entry's unknown rule is told on standard error, which a program
    // started from a console or with its output taken has.
    zorvane::win32::Form1Window form1(
        instance, {claimed.paths, GetSystemTimeAsUtc, zorvane::SystemZoneRules(), {},
                   claimed.newCopy ? zorvane::kBesideAnotherClock : zorvane::WindowShift{}});
    form1.Start();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
