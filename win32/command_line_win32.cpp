/*
 * Parses the program's arguments and answers those that end the run with a printed text.
 * AnswerInTerminal hands the parsed line to AnswerCommandLine together with callbacks for the help
 * and the zone listing, so the settings paths are looked up only when a callback runs. An answer
 * brings output text, error text and an exit status; without one the caller goes on to start the
 * clock.
 */
#include "win32/command_line_win32.h"

#include <windows.h>

#include <chrono>
#include <shellapi.h>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/options.h"

#include "platform/utf16_win32.h"

#include "settings/settings_file.h"
#include "settings/settings_paths_win32.h"

#include "zones/system_zone_rules.h"

#include "app/zone_listing.h"

#include "generated/zorvane_version.h"

namespace zorvane::win32 {

namespace {

// The arguments after the program's name, as UTF-8.
std::vector<std::string> Arguments()
{
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    // Index 0 is the program's name. If the split failed, argv is null: the loop does not run,
    // LocalFree accepts the null, and the list stays empty.
    for (int i = 1; argv && i < count; ++i)
        args.push_back(Narrow(argv[i]));
    LocalFree(argv);
    return args;
}

SettingsPaths PathsOf(const std::optional<std::string>& settingsFile)
{
    return RunningProgramSettingsPaths(Widen(settingsFile.value_or("")));
}

EarlyExit Help(const std::optional<std::string>& settingsFile)
{
    const SettingsPaths paths = PathsOf(settingsFile);
    return {kExitSuccess, messages::HelpText(OptionsTable(), paths.write, paths.read), ""};
}

EarlyExit Zones(const std::optional<std::string>& settingsFile)
{
    using namespace std::chrono;
    const SettingsPaths paths = PathsOf(settingsFile);
    const SettingsFile file(paths.read); // read only: the listing writes nothing
    const UnixSeconds now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    return {kExitSuccess, ZoneListing(file, paths.read, *SystemZoneRules(), now), ""};
}

// A program without a console of its own writes to the handles it was
// given (a pipe, a file, Wine's terminal), else to the console of the
// program that started it, else in a message box.
void Print(const std::string& text, DWORD which, bool error)
{
    if (text.empty())
        return;
    HANDLE out = GetStdHandle(which);
    // After attaching, the handle is asked for again, since the first value dates from before
    // there was a console.
    if ((!out || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS))
        out = GetStdHandle(which);
    DWORD mode = 0;
    DWORD written = 0;
    // GetConsoleMode succeeds only on a console, which gets UTF-16; a pipe or a file fails it and
    // gets the UTF-8 bytes below.
    if (out && out != INVALID_HANDLE_VALUE && GetConsoleMode(out, &mode)) {
        const std::wstring wide = Widen(text);
        WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else if (out && out != INVALID_HANDLE_VALUE) {
        WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    } else {
        MessageBoxW(nullptr, Widen(text).c_str(), Widen(messages::kTitle).c_str(), MB_OK | (error ? MB_ICONSTOP : 0));
    }
}

} // namespace

CommandLine ReadCommandLine()
{
    return ParseCommandLine(Arguments());
}

std::optional<int> AnswerInTerminal(const CommandLine& line)
{
    // Both callbacks capture this by reference, so it has to outlive the AnswerCommandLine call.
    const std::optional<std::string> settingsFile = line.Value("settings");
    const std::optional<EarlyExit> answer = AnswerCommandLine(
        line, {ZORVANE_VERSION, [&] { return Help(settingsFile); }, [&] { return Zones(settingsFile); }});
    if (!answer)
        return std::nullopt;
    // Print returns at once on an empty text, so an answer with output alone never brings up an
    // error box.
    Print(answer->out, STD_OUTPUT_HANDLE, false);
    Print(answer->err, STD_ERROR_HANDLE, true);
    return answer->status;
}

} // namespace zorvane::win32
