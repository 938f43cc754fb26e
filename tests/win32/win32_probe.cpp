// The end-to-end tests' eyes on Windows: finds the running clock's windows
// from another process and prints what they show, through the Windows API
// only, one "name=value" line each (UTF-8). Also judges a settings file
// after a close against the file before it.
//
//   win32_probe face          the main window and its controls
//   win32_probe about         the About window
//   win32_probe box           an open message box of the program
//   win32_probe dialog TITLE  another dialog of the program, by its caption
//   win32_probe closed A B    whether B is A with only the eight values written
//   win32_probe place X Y     tells the window system the main window is at X, Y
//   win32_probe endsession    asks the main window, as a log-off does, and ends its session
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/utf16_win32.h"

#include "settings/ini/profile_document.h"
#include "settings/settings_keys.h"

#include "win32/control_ids.h"

using namespace zorvane;
using namespace zorvane::win32;

namespace {

constexpr UINT kAnswerMs = 2000; // a hung program fails the test, not the probe

void Print(const std::string& name, const std::string& value)
{
    const std::string line = name + "=" + value + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

std::string Rect(const RECT& r)
{
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + " " +
           std::to_string(r.bottom - r.top);
}

std::string Text(HWND hwnd)
{
    wchar_t buffer[1024] = L"";
    DWORD_PTR n = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, kAnswerMs, &n);
    return Narrow(std::wstring(buffer, n));
}

std::string ClassOf(HWND hwnd)
{
    wchar_t name[128] = L"";
    GetClassNameW(hwnd, name, 128);
    return Narrow(name);
}

RECT ScreenRect(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

HWND MainWindow()
{
    return FindWindowW(L"ZorvaneForm1", L"Zorvane");
}

struct Search {
    int id;
    HWND found;
};

BOOL CALLBACK MatchId(HWND hwnd, LPARAM lp)
{
    auto* s = reinterpret_cast<Search*>(lp);
    if (GetDlgCtrlID(hwnd) == s->id) {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND Descendant(HWND top, int id)
{
    Search s{id, nullptr};
    EnumChildWindows(top, MatchId, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

LRESULT Ask(HWND hwnd, UINT msg, WPARAM wp = 0, LPARAM lp = 0)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(hwnd, msg, wp, lp, SMTO_ABORTIFHUNG, kAnswerMs, &result);
    return static_cast<LRESULT>(result);
}

int Face()
{
    const HWND form = MainWindow();
    if (!form) {
        Print("window", "none");
        return 1;
    }
    RECT client{};
    GetClientRect(form, &client);
    const LONG_PTR style = GetWindowLongPtrW(form, GWL_STYLE);
    const LONG_PTR ex = GetWindowLongPtrW(form, GWL_EXSTYLE);
    Print("window", "found");
    Print("visible", IsWindowVisible(form) ? "1" : "0");
    Print("outer", Rect(ScreenRect(form)));
    Print("client", std::to_string(client.right) + " " + std::to_string(client.bottom));
    Print("titlebar", (style & WS_CAPTION) == WS_CAPTION ? "1" : "0");
    Print("ontop", (ex & WS_EX_TOPMOST) ? "1" : "0");
    Print("enabled", IsWindowEnabled(form) ? "1" : "0");
    Print("active", GetForegroundWindow() == form ? "1" : "0");
    const HWND menu = FindWindowW(L"#32768", nullptr); // an open context menu
    Print("menu", menu && IsWindowVisible(menu) ? "1" : "0");
    for (const auto& [name, id] :
         {std::pair{"lblHour", kIdLblHour}, std::pair{"lblMin", kIdLblMin}, std::pair{"lblSec", kIdLblSec},
          std::pair{"lblQTH", kIdLblQth}, std::pair{"SelPfx", kIdSelPfx}}) {
        const HWND label = Descendant(form, id);
        Print(name, label ? Text(label) : "<none>");
        if (label)
            Print(std::string(name) + ".rect", Rect(ScreenRect(label)));
    }
    SYSTEMTIME utc;
    GetSystemTime(&utc);
    Print("utc", std::to_string(utc.wHour) + " " + std::to_string(utc.wMinute) + " " + std::to_string(utc.wSecond));
    if (const HWND panel = Descendant(form, kIdPanel1))
        Print("Panel1.rect", Rect(ScreenRect(panel)));
    constexpr int kMostPlaces = 8;
    for (int i = 0; i < kMostPlaces; ++i)
        if (const HWND row = Descendant(form, kIdPlaceRow0 + i)) {
            Print("place." + std::to_string(i), Text(row));
            Print("place." + std::to_string(i) + ".rect", Rect(ScreenRect(row)));
        }
    if (const HWND list = Descendant(form, kIdListBox1)) {
        Print("ListBox1.class", ClassOf(list));
        Print("ListBox1.rect", Rect(ScreenRect(list)));
        const auto rows = Ask(list, LB_GETCOUNT);
        Print("rows", std::to_string(rows));
        Print("selected", std::to_string(static_cast<int>(Ask(list, LB_GETCURSEL))));
        Print("rowHeight", std::to_string(Ask(list, LB_GETITEMHEIGHT)));
        Print("topRow", std::to_string(Ask(list, LB_GETTOPINDEX)));
        for (int i = 0; i < rows; ++i) {
            wchar_t row[512] = L"";
            if (Ask(list, LB_GETTEXTLEN, static_cast<WPARAM>(i)) > 0 && Ask(list, LB_GETTEXTLEN, i) < 512) {
                Ask(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(row));
                Print("row." + std::to_string(i), Narrow(row));
            }
        }
    }
    const HDC screen = GetDC(nullptr);
    Print("dpi", std::to_string(GetDeviceCaps(screen, LOGPIXELSX)));
    ReleaseDC(nullptr, screen);
    Print("screen",
          std::to_string(GetSystemMetrics(SM_CXSCREEN)) + " " + std::to_string(GetSystemMetrics(SM_CYSCREEN)));
    return 0;
}

BOOL CALLBACK PrintChild(HWND hwnd, LPARAM)
{
    const std::string id = std::to_string(GetDlgCtrlID(hwnd));
    Print("child." + id + ".class", ClassOf(hwnd));
    Print("child." + id + ".text", Text(hwnd));
    Print("child." + id + ".rect", Rect(ScreenRect(hwnd)));
    return TRUE;
}

// A window of the program's own, owned by the clock: the About window, a
// message box or the place dialog.
int Owned(const wchar_t* caption)
{
    const HWND form = MainWindow();
    HWND window = FindWindowW(L"#32770", caption);
    if (!window) // a window of the program's own class (the place dialog)
        window = FindWindowW(nullptr, caption);
    if (!window || window == form) {
        Print("window", "none");
        return 1;
    }
    Print("window", "found");
    Print("owned", form && GetWindow(window, GW_OWNER) == form ? "1" : "0");
    Print("outer", Rect(ScreenRect(window)));
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    Print("focus", info.hwndFocus ? std::to_string(GetDlgCtrlID(info.hwndFocus)) : "none");
    EnumChildWindows(window, PrintChild, 0);
    return 0;
}

std::string ReadAll(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The old file with exactly the eight writes, their values taken from the
// new file, applied in their order, must be the new file.
int Closed(const char* beforePath, const char* afterPath)
{
    const std::string before = ReadAll(beforePath);
    const std::string after = ReadAll(afterPath);
    const ProfileDocument written(after);
    ProfileDocument expected(before);
    for (const SavedSetting& k : kSavedSettings) {
        const auto value = written.Value(k.section, k.key);
        if (!value) {
            Print("closed", "no " + std::string(k.key) + " written");
            return 1;
        }
        expected.SetValue(k.section, k.key, *value);
    }
    const bool kept = expected.Bytes() == after;
    Print("closed", kept ? "kept" : "changed beyond the eight values");
    return kept ? 0 : 1;
}

// Wine now and then holds a new window at a place other than the one the
// X server shows it at; the tests then tell Wine the place they see.
int Place(int left, int top)
{
    const HWND form = MainWindow();
    if (!form || !SetWindowPos(form, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)) {
        Print("place", "failed");
        return 1;
    }
    Print("place", "set");
    return 0;
}

// What Windows sends each program's windows at a log-off: the question,
// then the end.
int EndSession()
{
    const HWND form = MainWindow();
    DWORD_PTR agreed = 0;
    if (!form ||
        !SendMessageTimeoutW(form, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, kAnswerMs, &agreed)) {
        Print("endsession", "no answer");
        return 1;
    }
    // The program may end while it handles this: no answer is waited for.
    SendNotifyMessageW(form, WM_ENDSESSION, agreed ? TRUE : FALSE, ENDSESSION_LOGOFF);
    Print("endsession", agreed ? "ended" : "refused");
    return agreed ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "face")
        return Face();
    if (command == "about")
        return Owned(L"About Zorvane");
    if (command == "box")
        return Owned(L"Zorvane");
    if (command == "dialog" && argc == 3)
        return Owned(Widen(argv[2]).c_str());
    if (command == "closed" && argc == 4)
        return Closed(argv[2], argv[3]);
    if (command == "place" && argc == 4)
        return Place(std::atoi(argv[2]), std::atoi(argv[3]));
    if (command == "endsession")
        return EndSession();
    std::fputs("usage: win32_probe face | about | box | dialog TITLE | closed BEFORE AFTER | place X Y | endsession\n",
               stderr);
    return 2;
}
