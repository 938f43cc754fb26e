#include "win32/form1_window.h"

#include <commctrl.h>
#include <commdlg.h>
#undef ChooseColor // the view's own method, not the ANSI/Unicode macro

#include <stdexcept>

#include "core/messages.h"

#include "platform/utf16_win32.h"

#include "win32/about_box.h"
#include "win32/control_ids.h"
#include "win32/resource.h"
#include "win32/system_colors.h"
#include "win32/window_class.h"

namespace zorvane::win32 {

namespace {

constexpr wchar_t kClass[] = L"ZorvaneForm1";
constexpr wchar_t kClientClass[] = L"ZorvaneForm1Client";
constexpr UINT_PTR kTimer1 = 1;
// The logic's timer for a move that comes without the system's move loop
// (Wine under an X window manager, a program's SetWindowPos).
constexpr UINT_PTR kMoveTimer = 2;

DWORD StyleFor(const WindowFrame& frame)
{
    // A single border with a caption, the system menu and a minimize button;
    // never resizable or maximizable. Without the title bar: no border.
    const DWORD base = WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX;
    return base | (frame.titleBar ? WS_CAPTION : WS_POPUP);
}

DWORD ExStyleFor(const WindowFrame& frame)
{
    return WS_EX_APPWINDOW | (frame.onTop ? WS_EX_TOPMOST : 0);
}

HMENU ControlId(int id)
{
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

WindowRect FromRect(const RECT& r)
{
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT rect, LPARAM list)
{
    reinterpret_cast<std::vector<WindowRect>*>(list)->push_back(FromRect(*rect));
    return TRUE;
}

} // namespace

void Form1Window::Register(HINSTANCE instance)
{
    const auto windowColor = reinterpret_cast<HBRUSH>(COLOR_SCROLLBAR + 1); // the design's window color
    RegisterWindowClass(instance, kClass, WindowProc<Form1Window, &Form1Window::Guarded<&Form1Window::Handle>>,
                        {.background = windowColor, .icon = LoadIconW(instance, kMainIcon)});
    RegisterWindowClass(instance, kClientClass,
                        WindowProc<Form1Window, &Form1Window::Guarded<&Form1Window::HandleClient>>,
                        {.background = windowColor});
    ClockPanel::Register(instance);
    PlaceRows::Register(instance);
    PlaceWindow::Register(instance);
}

Form1Window::Form1Window(HINSTANCE instance, Form1Environment env)
    : instance_(instance), scale_(ScreenDotsPerInchX()), utcNow_(env.utcNow), logic_(*this, std::move(env)),
      timer1_([this](int ms) { SetTimer(form_, kTimer1, static_cast<UINT>(ms), nullptr); },
              [this] { logic_.Timer1Timer(); }),
      panel_(instance, scale_, {[this] { logic_.lblHourDblClick(); }, [this] { FocusList(); }}),
      placeRows_(instance, scale_, [this](int row) { logic_.PlaceRowDblClick(row); })
{
    windowFont_ = scale_.Font(kWindowFont);
}

Form1Window::~Form1Window()
{
    if (form_) {
        const HWND form = form_;
        form_ = nullptr; // no quit message from here
        DestroyWindow(form);
    }
    DeleteObject(windowFont_);
}

void Form1Window::Start()
{
    const RECT place = scale_.Rect(kForm1);
    form_ = CreateFrame(frame_, {place.left, place.top, 0, 0});
    CreateControls();
    SetClientSize({scale_(kForm1.width), scale_(kForm1.height)});
    logic_.FormCreate();
    ShowWindow(form_, SW_SHOWNORMAL);
    shown_ = true;
    SetFocus(panel_.hwnd()); // the keys do nothing until the list has the focus
    timer1_.Start(utcNow_());
    logic_.moves().Shown();
}

HWND Form1Window::CreateFrame(const WindowFrame& frame, const WindowRect& outer)
{
    const HWND hwnd = CreateWindowExW(ExStyleFor(frame), kClass, Widen(messages::kTitle).c_str(), StyleFor(frame),
                                      outer.left, outer.top, outer.width, outer.height, nullptr, nullptr, instance_,
                                      this);
    if (!hwnd)
        throw std::runtime_error("CreateWindowEx failed");
    SetWindowPos(hwnd, frame.onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return hwnd;
}

void Form1Window::CreateControls()
{
    RECT area{};
    GetClientRect(form_, &area);
    client_ = CreateWindowExW(WS_EX_CONTROLPARENT, kClientClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                              area.right, area.bottom, form_, nullptr, instance_, this);
    const RECT s = scale_.Rect(kSelPfx);
    selPfx_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTER | WS_CLIPSIBLINGS, s.left, s.top,
                              s.right - s.left, s.bottom - s.top, client_, ControlId(kIdSelPfx), instance_, nullptr);
    SendMessageW(selPfx_, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont_), FALSE);
    panel_.Create(client_);

    const RECT l = scale_.Rect(kListBox1);
    list_ = CreateWindowExW(
        WS_EX_CLIENTEDGE, L"LISTBOX", L"",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | WS_CLIPSIBLINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, l.left,
        l.top, l.right - l.left, l.bottom - l.top, client_, ControlId(kIdListBox1), instance_, nullptr);
    SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont_), FALSE);
    SendMessageW(list_, LB_SETITEMHEIGHT, 0, scale_(kListRowHeight));
    SendMessageW(list_, LB_INITSTORAGE, kZoneRows, 0);
    for (int i = 0; i < kZoneRows; ++i)
        shownRows_.push_back(i);
    FillList();
    BuildZoneFilter();

    // Windowed controls stack in creation order: the list above the panel,
    // the caption label SelPfx beneath it.
    SetWindowPos(list_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(selPfx_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The design's texts, from the state that the logic later tells only
    // the changes of.
    for (const Control c : {Control::lblHour, Control::lblMin, Control::lblSec, Control::lblQTH, Control::SelPfx})
        SetText(c, logic_.state().Text(c));
    AddHints();
}

// The panel's hint shows over the whole panel, its labels included.
void Form1Window::AddHints()
{
    if (hint_)
        DestroyWindow(hint_);
    hint_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form_, nullptr, instance_, nullptr);
    static const std::wstring text = Widen(messages::kHint);
    for (const HWND tool : {panel_.hwnd(), panel_.Label(Control::lblHour), panel_.Label(Control::lblMin),
                            panel_.Label(Control::lblSec), panel_.Label(Control::lblQTH)}) {
        TOOLINFOW info{};
        info.cbSize = sizeof info;
        info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        info.hwnd = form_;
        info.uId = reinterpret_cast<UINT_PTR>(tool);
        info.lpszText = const_cast<wchar_t*>(text.c_str());
        SendMessageW(hint_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
}

void Form1Window::FocusList()
{
    SetFocus(list_);
}

// The panel fills the client area above the rows of more places.
void Form1Window::LayOutClient(int width, int height)
{
    panel_.Fill(width, height - placeRows_.Height());
    placeRows_.Place(width, height);
}

void Form1Window::SetPlaceRowCount(int count, int rowHeight)
{
    placeRows_.SetCount(client_, count, rowHeight);
    RECT area{};
    GetClientRect(client_, &area);
    LayOutClient(area.right, area.bottom);
}

void Form1Window::SetPlaceRow(int row, const PlaceRowTexts& texts)
{
    placeRows_.SetRow(row, texts);
}

void Form1Window::SetPlaceMenu(const std::vector<std::string>& removeCaptions, bool canAdd)
{
    menu_.SetPlaceItems(removeCaptions, canAdd);
}

void Form1Window::OpenMenu(LPARAM at)
{
    POINT p{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (at == -1) { // from the keyboard: at the window's top-left corner
        RECT r;
        GetWindowRect(form_, &r);
        p = {r.left, r.top};
    }
    if (const auto item = menu_.Track(form_, p))
        logic_.Run(*item);
    else if (const auto row = menu_.RemovedPlace())
        logic_.RemovePlaceClick(*row);
}

double Form1Window::DotsPerInchX() const
{
    return WindowDpi();
}

std::vector<WindowRect> Form1Window::ScreenRects() const
{
    std::vector<WindowRect> screens;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&screens));
    return screens;
}

WindowRect Form1Window::PrimaryWorkArea() const
{
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return FromRect(area);
}

std::int32_t Form1Window::ColorToRGB(std::int32_t color) const
{
    return static_cast<std::int32_t>(win32::ColorToRGB(color));
}

void Form1Window::SetText(Control control, const std::string& text)
{
    if (control == Control::SelPfx)
        SetWindowTextW(selPfx_, Widen(text).c_str());
    else
        panel_.SetText(control, Widen(text));
}

void Form1Window::SetColor(Control control, std::int32_t color)
{
    panel_.SetColor(control, color);
    if (control == Control::Panel1)
        placeRows_.SetColor(color); // the rows are the panel's
}

void Form1Window::SetTextColor(Control control, std::int32_t color)
{
    panel_.SetTextColor(control, color);
    if (control == Control::lblHour)
        placeRows_.SetTextColor(color); // the rows' texts are the digits'
}

void Form1Window::SetBevels(Bevel inner, Bevel outer, int width)
{
    panel_.SetBevels(inner, outer, width);
    placeRows_.SetBevels(inner, outer);
}

void Form1Window::SetChecked(MenuItem item, bool checked)
{
    menu_.SetChecked(item, checked);
}

void Form1Window::StoreRow(int index, const std::string& name)
{
    rowTexts_[static_cast<std::size_t>(index)] = Widen(name);
    if (newPlaceShown_ || static_cast<int>(shownRows_.size()) != kZoneRows) {
        FillList(); // a filter is on: the row's place in the list is not its index
        return;
    }
    const std::wstring& row = rowTexts_[static_cast<std::size_t>(index)];
    SendMessageW(list_, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    SendMessageW(list_, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(row.c_str()));
    SendMessageW(list_, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(index));
}

void Form1Window::SetClientSize(ClientSize size)
{
    RECT r{0, 0, size.width, size.height};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(form_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(form_, GWL_EXSTYLE)));
    SetWindowPos(form_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

WindowRect Form1Window::OuterGeometry() const
{
    RECT r{};
    GetWindowRect(form_, &r);
    return FromRect(r);
}

void Form1Window::SetOuterGeometry(const WindowRect& outer)
{
    SetWindowPos(form_, nullptr, outer.left, outer.top, outer.width, outer.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// A new window with the new frame and stacking takes over the controls at
// the given place; the old one goes without a close.
void Form1Window::Recreate(const WindowFrame& frame, const WindowRect& outer, int leastClientHeight)
{
    const HWND old = form_;
    const HWND focus = GetFocus();
    frame_ = frame;
    form_ = CreateFrame(frame, outer);
    SetParent(client_, form_);
    RECT client{};
    GetClientRect(form_, &client);
    // A title bar taller than the outer height allows for grows the window
    // rather than cut the face.
    if (client.bottom < leastClientHeight) {
        SetWindowPos(form_, nullptr, 0, 0, outer.width, outer.height + leastClientHeight - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        GetClientRect(form_, &client);
    }
    SetWindowPos(client_, nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    AddHints();
    DestroyWindow(old);
    if (shown_) {
        ShowWindow(form_, SW_SHOWNORMAL);
        SetFocus(focus && IsChild(form_, focus) ? focus : panel_.hwnd());
        timer1_.Start(utcNow_()); // the timer went with the old window
    }
}

void Form1Window::CloseWindow()
{
    SendMessageW(form_, WM_CLOSE, 0, 0);
}

void Form1Window::StartMoveTimer(int ms)
{
    SetTimer(form_, kMoveTimer, static_cast<UINT>(ms), nullptr);
}

void Form1Window::StopMoveTimer()
{
    KillTimer(form_, kMoveTimer);
}

void Form1Window::ShowError(const std::string& text)
{
    MessageBoxW(form_, Widen(text).c_str(), Widen(messages::kTitle).c_str(), MB_OK | MB_ICONSTOP);
}

void Form1Window::ShowNotice(const std::string& text)
{
    MessageBoxW(form_, Widen(text).c_str(), Widen(messages::kTitle).c_str(), MB_OK);
}

std::optional<std::int32_t> Form1Window::ChooseColor(std::int32_t current)
{
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = form_;
    dialog.rgbResult = win32::ColorToRGB(current);
    dialog.lpCustColors = customColors_.data();
    dialog.Flags = CC_RGBINIT; // the current color preselected, nothing else
    if (ChooseColorW(&dialog))
        return static_cast<std::int32_t>(dialog.rgbResult & 0x00FFFFFF);
    if (CommDlgExtendedError() != 0)
        throw std::runtime_error("ChooseColor failed");
    return std::nullopt;
}

void Form1Window::ShowAbout()
{
    ShowAboutBox(instance_, form_, scale_);
}

// The application's error handler: an error leaving an event is shown in
// the error box, and the program goes on with the next event. No exception
// may cross the window system's frames.
template <LRESULT (Form1Window::*Handler)(HWND, UINT, WPARAM, LPARAM)>
LRESULT Form1Window::Guarded(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    try {
        return (this->*Handler)(hwnd, msg, wp, lp);
    } catch (const std::exception& e) {
        ShowError(messages::ErrorBoxText(e.what()));
    } catch (...) {
        ShowError(messages::ErrorBoxText(messages::kUnknownError));
    }
    return 0;
}

// The controls' window: the list's notifications, the menu and the
// double-click from every part of the window.
LRESULT Form1Window::HandleClient(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_CONTEXTMENU: OpenMenu(lp); return 0;
    case WM_LBUTTONDBLCLK: logic_.lblHourDblClick(); return 0;
    case WM_COMMAND:
        if (const std::optional<bool> larger = SizeKeys::Step(wp))
            logic_.StepSize(*larger);
        else if (reinterpret_cast<HWND>(lp) == list_ && HIWORD(wp) == LBN_SELCHANGE)
            ListSelectionChanged();
        else
            FindingCommand(wp);
        return 0;
    case WM_SIZE: LayOutClient(LOWORD(lp), HIWORD(lp)); return 0;
    case WM_MOUSEWHEEL: // from the panel, which passes it on
        if (!(GET_KEYSTATE_WPARAM(wp) & MK_CONTROL))
            return DefWindowProcW(hwnd, msg, wp, lp);
        logic_.StepSize(GET_WHEEL_DELTA_WPARAM(wp) > 0);
        return 0;
    case WM_CTLCOLORSTATIC: // SelPfx on the window's own color
        SetBkColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_SCROLLBAR));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_SCROLLBAR));
    default: return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

LRESULT Form1Window::Handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (hwnd != form_) // the window being replaced: nothing of it matters now
        return DefWindowProcW(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_TIMER:
        if (wp == kTimer1) {
            timer1_.Shot(utcNow_());
        } else if (wp == kMoveTimer) {
            logic_.moves().TimerFired();
        }
        return 0;
    case WM_SIZE:
        if (client_)
            SetWindowPos(client_, nullptr, 0, 0, LOWORD(lp), HIWORD(lp), SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    case WM_ENTERSIZEMOVE: logic_.moves().MoveLoopBegan(); return 0;
    case WM_EXITSIZEMOVE: // a drag or a keyboard move has ended
        logic_.moves().MoveLoopEnded();
        return 0;
    case WM_MOVE: logic_.moves().Moved(); return 0;
    case WM_CONTEXTMENU: OpenMenu(lp); return 0;
    case WM_DPICHANGED: TakeDpi(LOWORD(wp), *reinterpret_cast<const RECT*>(lp)); return 0;
    case WM_ACTIVATE:
        // The focus comes back to the control that had it, as in a dialog.
        if (LOWORD(wp) == WA_INACTIVE) {
            focus_ = GetFocus();
        } else if (shown_) {
            SetFocus(focus_ && IsChild(form_, focus_) ? focus_ : panel_.hwnd());
        }
        return 0;
    case WM_CLOSE:
        logic_.Closing();
        DestroyWindow(form_);
        return 0;
    case WM_QUERYENDSESSION:
        // The choices are on disk already; a move not yet at rest is now.
        logic_.MoveSettled();
        return TRUE;
    case WM_ENDSESSION:
        // Logging off ends the program without a close: it closes here, the
        // settings saved as at any close, and ends before the system ends it.
        // No box: nobody is there to answer it, and the log-off would wait.
        if (wp) {
            endFailed_ = !logic_.ClosingForSystem();
            DestroyWindow(form_);
        }
        return 0;
    case WM_DESTROY:
        KillTimer(form_, kTimer1);
        KillTimer(form_, kMoveTimer);
        form_ = nullptr;
        PostQuitMessage(endFailed_ ? 1 : 0);
        return 0;
    default: return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

} // namespace zorvane::win32
