/*
 * Runs a popup with a search line, a message line and a list, made by the first Open and only
 * hidden by Close. It makes no choices of its own: what the two input controls report is forwarded
 * to notify_, and the results come back through ShowRows, SelectRow and ShowMessage. Those calls
 * need an earlier Open, since the controls do not exist before it.
 */
#include "win32/place_window.h"

#include "core/messages.h"

#include "platform/utf16_win32.h"

#include "win32/control_ids.h"
#include "win32/search_edit.h"
#include "win32/window_class.h"

namespace zorvane::win32 {

namespace {

constexpr wchar_t kClass[] = L"ZorvanePlaceWindow";
constexpr int kWidth = 320; // outer size, frame included
constexpr int kHeight = 300;
constexpr int kMargin = 8;
constexpr int kLineHeight = 22;
constexpr int kClockGap = 4;
constexpr int kIdMessage = 2;

HMENU Id(int id)
{
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

} // namespace

void PlaceWindow::Register(HINSTANCE instance)
{
    RegisterWindowClass(instance, kClass, WindowProc<PlaceWindow, &PlaceWindow::Handle>,
                        {.background = GetSysColorBrush(COLOR_BTNFACE), .doubleClicks = false});
}

PlaceWindow::PlaceWindow(HINSTANCE instance, HFONT font, HWND notify)
    : instance_(instance), font_(font), notify_(notify)
{
}

PlaceWindow::~PlaceWindow()
{
    // The controls are children and go with the window; the font they use is deleted after them.
    if (window_)
        DestroyWindow(window_);
    DeleteObject(font_);
}

void PlaceWindow::Create(HWND clock)
{
    window_ = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClass,
                              Widen(messages::kPlaceDialogTitle).c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
                              CW_USEDEFAULT, CW_USEDEFAULT, kWidth, kHeight, clock, nullptr, instance_, this);
    search_ = CreateSearchEdit(window_, {}, kIdPlaceSearch, font_, messages::kPlaceSearchName);
    message_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT, 0, 0, 0, 0, window_, Id(kIdMessage), instance_,
                               nullptr);
    list_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", Widen(messages::kPlaceListName).c_str(),
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 0,
                            0, 0, window_, Id(kIdPlaceList), instance_, nullptr);
    // CreateSearchEdit has already given the search line its font, so only the other two controls
    // need it here.
    for (const HWND control : {message_, list_})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    // CreateSearchEdit leaves its edit hidden, and moving it in Layout would not show it.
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
    // With no message and a client height of 260, top is 8 + 22 + 8 = 38 and the list is 260 - 38
    // - 8 = 214 high.
    MoveWindow(list_, kMargin, top, width, area.bottom - top - kMargin, TRUE);
}

void PlaceWindow::Open(HWND clock, const std::string& search)
{
    if (!window_)
        Create(clock);
    SetWindowTextW(search_, Widen(search).c_str()); // the owner hears it as an edit it already knows
    // This puts the caret after the last character with nothing selected. The UTF-8 byte count is
    // never less than the number of UTF-16 units, and the EDIT limits a larger position to the end
    // of its text.
    SendMessageW(search_, EM_SETSEL, search.size(), search.size());
    RECT outer;
    GetWindowRect(clock, &outer);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(clock, MONITOR_DEFAULTTONEAREST), &info);
    // A clock with its top at 500 gets the dialog at 500 - 4 - 300 = 196. With its top at 200 the
    // result is -104, above a work area that starts at 0, so the dialog goes below the clock
    // instead.
    int top = outer.top - kClockGap - kHeight;
    if (top < info.rcWork.top)
        top = outer.bottom + kClockGap;
    SetWindowPos(window_, HWND_TOP, outer.left, top, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(window_);
    SetFocus(search_);
}

void PlaceWindow::ShowRows(const std::vector<std::string>& rows, int selected)
{
    // Redrawing is off while the list is refilled, so it does not flicker; the whole list is then
    // invalidated, because nothing was drawn in between.
    SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
    // The list has no sorting style, so a row's index in the list is its index in rows.
    for (const std::string& row : rows)
        SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(row).c_str()));
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
}

void PlaceWindow::SelectRow(int row)
{
    // LB_SETCURSEL sends no LBN_SELCHANGE, so a selection made here does not come back to notify_.
    // A row of -1 clears the selection.
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

int PlaceWindow::SelectedRow() const
{
    // LB_GETCURSEL answers LB_ERR, which is -1, when no row is selected.
    return static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0));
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

LRESULT PlaceWindow::Handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_CLOSE: // as Escape: TForm1 closes it
        // The message is not passed to DefWindowProcW, which would destroy the window and leave
        // window_ and the control handles stale.
        SendMessageW(notify_, WM_COMMAND, MAKEWPARAM(kIdPlaceSearch, SearchKeyNotification(ListKey::Escape)),
                     reinterpret_cast<LPARAM>(search_));
        return 0;
    case WM_COMMAND:
        // The parameters go on unchanged: wp still holds the identifier and the notification code,
        // lp the control's handle.
        if (LOWORD(wp) == kIdPlaceSearch || LOWORD(wp) == kIdPlaceList)
            SendMessageW(notify_, WM_COMMAND, wp, lp);
        return 0;
    default: return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

} // namespace zorvane::win32
