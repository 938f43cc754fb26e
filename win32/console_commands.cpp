/*
 * Looks for a printing command among the arguments, builds its text and writes it out, giving 0
 * when the write succeeded and 1 when it did not. Without such a command it returns nothing before
 * any settings path is looked up. Output picks the destination, and WriteOut chooses the encoding
 * that suits it.
 */
#include "console_commands.h"

#include <windows.h>
#include <shellapi.h>

#include <chrono>
#include <string>
#include <string_view>

#include "messages.h"
#include "settings_file.h"
#include "settings_paths_win32.h"
#include "system_zone_rules.h"
#include "utf16_win32.h"
#include "zone_listing.h"

namespace zorvane::win32 {

namespace {

enum class Command { Clock, Help, Zones };

Command AskedCommand()
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv)
        return Command::Clock;
    Command command = Command::Clock;
    // The first command found ends the search, so "--zones --help" lists the zones. Other
    // arguments are passed over.
    for (int i = 1; i < argc && command == Command::Clock; ++i) {
        const std::wstring_view arg = argv[i];
        if (arg == L"--help" || arg == L"-h")
            command = Command::Help;
        else if (arg == L"--zones")
            command = Command::Zones;
    }
    LocalFree(argv);
    return command;
}

HANDLE Output()
{
    // A given handle comes first, so redirected output reaches its pipe or file even when the
    // parent has a console.
    const HANDLE given = GetStdHandle(STD_OUTPUT_HANDLE);
    if (given && given != INVALID_HANDLE_VALUE)
        return given;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return INVALID_HANDLE_VALUE;
    // A failed open also gives INVALID_HANDLE_VALUE, so the caller has one value to test.
    return CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                       nullptr);
}

// A console takes UTF-16 whatever its code page; a pipe or a file the
// text's own UTF-8 bytes.
bool WriteOut(const std::string& utf8)
{
    const HANDLE out = Output();
    if (out == INVALID_HANDLE_VALUE)
        return false;
    DWORD mode = 0;
    // Success here means a console; a pipe or a file fails the call.
    if (GetConsoleMode(out, &mode)) {
        const std::wstring wide = Widen(utf8);
        DWORD written = 0;
        return WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0;
    }
    std::string_view rest = utf8;
    while (!rest.empty()) {
        DWORD written = 0;
        // One call may take only part of the text: if 4096 of 5000 bytes go out, the next round
        // writes the other 904. Zero bytes count as failure, or the loop would not end.
        if (!WriteFile(out, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) || written == 0)
            return false;
        rest.remove_prefix(written);
    }
    return true;
}

UnixSeconds Now()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

std::optional<int> RunConsoleCommand()
{
    const Command command = AskedCommand();
    if (command == Command::Clock)
        return std::nullopt;
    const SettingsPaths paths = RunningProgramSettingsPaths();
    std::string text;
    if (command == Command::Help) {
        text = messages::HelpText(paths.write, paths.read);
    } else {
        const SettingsFile file(paths.read); // read only: the listing writes nothing
        text = ZoneListing(file, paths.read, *SystemZoneRules(), Now());
    }
    return WriteOut(text) ? 0 : 1;
}

} // namespace zorvane::win32
