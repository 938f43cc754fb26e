#include "win32/place_window.h"

#include "core/messages.h"
#include "platform/utf16_win32.h"
#include "win32/search_edit.h"

namespace zorvane::win32 {

namespace {

constexpr wchar_t kClass[] = L"ZorvanePlaceWindow";
constexpr int kWidth = 320;        // outer size, frame included
constexpr int kHeight = 300;
constexpr int kMargin = 8;
constexpr int kLineHeight = 22;
constexpr int kClockGap = 4;
constexpr int kIdSearch = 1;
constexpr int kIdMessage = 2;
constexpr int kIdPlaces = 3;

} // namespace

void PlaceWindow::Register(HINSTANCE instance)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = kClass;
    RegisterClassExW(&wc);
}

PlaceWindow::PlaceWindow(HINSTANCE instance, HFONT font, PlaceWindowEvents events)
    : instance_(instance), font_(font), events_(std::move(events))
{
}

PlaceWindow::~PlaceWindow()
{
    if (window_)
        DestroyWindow(window_);
}

void PlaceWindow::Create(HWND clock)
{
    window_ = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClass,
                              Widen(messages::kPlaceDialogTitle).c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
                              CW_USEDEFAULT, CW_USEDEFAULT, kWidth, kHeight, clock, nullptr, instance_, this);
    search_ = CreateSearchEdit(window_, {}, kIdSearch, font_, [this](ListKey key) { events_.key(key); });
    SetWindowTextW(search_, L"");
    message_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT, 0, 0, 0, 0, window_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdMessage)), instance_, nullptr);
    list_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", Widen(messages::kPlaceListName).c_str(),
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 0, 0,
                            0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdPlaces)), instance_, nullptr);
    for (const HWND control : {message_, list_})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    ShowWindow(search_, SW_SHOW);
    Layout();
}

// The search line at the top, the message under it when there is one, and
// the list filling the rest.
void PlaceWindow::Layout()
{
    RECT area;
    GetClientRect(window_, &area);
    const int width = area.right - 2 * kMargin;
    int top = kMargin;
    MoveWindow(search_, kMargin, top, width, kLineHeight, TRUE);
    top += kLineHeight + kMargin;
    if (IsWindowVisible(message_)) {
        MoveWindow(message_, kMargin, top, width, kLineHeight, TRUE);
        top += kLineHeight;
    }
    MoveWindow(list_, kMargin, top, width, area.bottom - top - kMargin, TRUE);
}

void PlaceWindow::Open(HWND clock, const std::string& search)
{
    if (!window_)
        Create(clock);
    telling_ = true;
    SetWindowTextW(search_, Widen(search).c_str());
    telling_ = false;
    SendMessageW(search_, EM_SETSEL, search.size(), search.size());
    RECT outer;
    GetWindowRect(clock, &outer);
    const HMONITOR monitor = MonitorFromWindow(clock, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    int top = outer.top - kClockGap - kHeight;
    if (top < info.rcWork.top)
        top = outer.bottom + kClockGap;
    SetWindowPos(window_, HWND_TOP, outer.left, top, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(window_);
    SetFocus(search_);
}

void PlaceWindow::ShowRows(const std::vector<std::string>& rows, int selected)
{
    SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
    for (const std::string& row : rows)
        SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(row).c_str()));
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
}

void PlaceWindow::SelectRow(int row)
{
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

void PlaceWindow::ShowMessage(const std::string& line)
{
    SetWindowTextW(message_, Widen(line).c_str());
    ShowWindow(message_, line.empty() ? SW_HIDE : SW_SHOW);
    Layout();
}

void PlaceWindow::Close()
{
    if (window_)
        ShowWindow(window_, SW_HIDE);
}

LRESULT CALLBACK PlaceWindow::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_NCCREATE)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
    auto* self = reinterpret_cast<PlaceWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self || !self->window_)
        return DefWindowProcW(hwnd, msg, wp, lp);
    return self->Handle(msg, wp, lp);
}

LRESULT PlaceWindow::Handle(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_CLOSE:
        events_.key(ListKey::Escape); // TForm1 closes it
        return 0;
    case WM_COMMAND: {
        const int row = static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0));
        if (LOWORD(wp) == kIdSearch && HIWORD(wp) == EN_CHANGE && !telling_)
            events_.searchEdited(WindowTextOf(search_));
        else if (LOWORD(wp) == kIdPlaces && HIWORD(wp) == LBN_SELCHANGE && row >= 0)
            events_.rowClicked(row);
        else if (LOWORD(wp) == kIdPlaces && HIWORD(wp) == LBN_DBLCLK && row >= 0)
            events_.rowDoubleClicked(row);
        return 0;
    }
    default:
        return DefWindowProcW(window_, msg, wp, lp);
    }
}

} // namespace zorvane::win32
