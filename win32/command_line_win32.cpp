#include "command_line_win32.h"

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "messages.h"
#include "options.h"
#include "settings_paths_win32.h"
#include "utf16_win32.h"
#include "zorvane_version.h"

namespace zorvane::win32 {

namespace {

// The arguments after the program's name, as UTF-8.
std::vector<std::string> Arguments()
{
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; argv && i < count; ++i)
        args.push_back(Narrow(argv[i]));
    LocalFree(argv);
    return args;
}

EarlyExit Help()
{
    const SettingsPaths paths = RunningProgramSettingsPaths();
    return {kExitSuccess, messages::HelpText(OptionsTable(), paths.write, paths.read), ""};
}

// A program without a console of its own writes to the handles it was
// given (a pipe, a file, Wine's terminal), else to the console of the
// program that started it, else in a message box.
void Print(const std::string& text, DWORD which, bool error)
{
    if (text.empty())
        return;
    HANDLE out = GetStdHandle(which);
    if ((!out || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS))
        out = GetStdHandle(which);
    DWORD mode = 0;
    DWORD written = 0;
    if (out && out != INVALID_HANDLE_VALUE && GetConsoleMode(out, &mode)) {
        const std::wstring wide = Widen(text);
        WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else if (out && out != INVALID_HANDLE_VALUE) {
        WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    } else {
        MessageBoxW(nullptr, Widen(text).c_str(), Widen(messages::kTitle).c_str(),
                    MB_OK | (error ? MB_ICONSTOP : 0));
    }
}

} // namespace

std::optional<int> AnswerInTerminal()
{
    const std::vector<std::string> args = Arguments();
    const std::optional<EarlyExit> answer = AnswerCommandLine(ParseCommandLine(args), {ZORVANE_VERSION, Help});
    if (!answer)
        return std::nullopt;
    Print(answer->out, STD_OUTPUT_HANDLE, false);
    Print(answer->err, STD_ERROR_HANDLE, true);
    return answer->status;
}

} // namespace zorvane::win32
