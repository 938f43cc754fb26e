#pragma once
// The main window Form1 on Windows: a Win32 view of the window logic, with
// the real controls (the clock panel and its STATIC labels, a LISTBOX of
// 450 rows, the context menu, a timer, the system's color dialog and
// message boxes). It shows what TForm1 tells it and reports what the user
// does; the behaviour is TForm1's.
#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0 // Windows 8.1 on; older headers lack it
#endif

#include "window/form1.h"
#include "window/form1_view.h"
#include "window/second_aim.h"

#include "win32/clock_panel.h"
#include "win32/design.h"
#include "win32/place_rows.h"
#include "win32/place_window.h"
#include "win32/popup_menu.h"
#include "win32/size_keys.h"

namespace zorvane::win32 {

class Form1Window : public Form1View {
public:
    static void Register(HINSTANCE instance);

    Form1Window(HINSTANCE instance, Form1Environment env);
    ~Form1Window() override;
    Form1Window(const Form1Window&) = delete;
    Form1Window& operator=(const Form1Window&) = delete;

    // Builds the design, runs FormCreate, shows the window and starts the
    // timer. The message loop then drives it until the window closes.
    void Start();

    HWND hwnd() const { return form_; }
    // The message loop's first look at a message: true when it was a key
    // the window takes wherever the focus is, and is handled.
    bool TakeKey(MSG& msg) const { return sizeKeys_.Translate(form_, client_, msg); }
    TForm1& logic() { return logic_; }
    const PopupMenu& menu() const { return menu_; }

    // Form1View
    double DotsPerInchX() const override;
    std::vector<WindowRect> ScreenRects() const override;
    WindowRect PrimaryWorkArea() const override;
    std::int32_t ColorToRGB(std::int32_t color) const override;
    bool DrawsFrames() const override { return true; } // Windows draws every frame
    void SetText(Control control, const std::string& text) override;
    void SetColor(Control control, std::int32_t color) override;
    void SetTextColor(Control control, std::int32_t color) override;
    void SetBevels(Bevel inner, Bevel outer, int width) override;
    void SetChecked(MenuItem item, bool checked) override;
    void ExpectTexts(Control control, const std::vector<std::string>& texts) override;
    void SetClientSize(ClientSize size) override;
    WindowRect OuterGeometry() const override;
    void SetOuterGeometry(const WindowRect& outer) override;
    void Recreate(const WindowFrame& frame, const WindowRect& outer, int leastClientHeight) override;
    void CloseWindow() override;
    void StartMoveTimer(int ms) override;
    void StopMoveTimer() override;
    void ShowError(const std::string& text) override;
    void ShowNotice(const std::string& text) override;
    std::optional<std::int32_t> ChooseColor(std::int32_t current) override;
    void ShowAbout() override;
    void SetFaceLayout(const FaceLayout& layout) override;
    void SetWakePeriod(int seconds) override;
    void SetEnabled(MenuItem item, bool enabled) override;
    void SetSpokenText(Control control, const std::string& text) override;
    void SetPlaceRowCount(int count, int rowHeight) override;
    void SetPlaceRow(int row, const PlaceRowTexts& texts) override;
    void SetPlaceMenu(const std::vector<std::string>& removeCaptions, bool canAdd) override;
    void ShowZoneRows(const std::vector<int>& entries, bool newPlaceRow) override;
    void SelectZoneRow(int row) override;
    void SetFilterText(const std::string& text) override;
    void ShowFilter(bool shown) override;
    void OpenPlaceDialog(const std::string& search) override;
    void ShowPlaceRows(const std::vector<std::string>& rows, int selected) override;
    void SelectPlaceRow(int row) override;
    void ShowPlaceMessage(const std::string& line) override;
    void ClosePlaceDialog() override;

protected:
    void StoreRow(int index, const std::string& name) override;

private:
    LRESULT Handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT HandleClient(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    template <LRESULT (Form1Window::*Handler)(HWND, UINT, WPARAM, LPARAM)>
    LRESULT Guarded(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    HWND CreateFrame(const WindowFrame& frame, const WindowRect& outer);
    void CreateControls();
    void AddHints();
    void OpenMenu(LPARAM at);
    void FocusList();
    int WindowDpi() const; // of the window's own monitor
    void TakeDpi(int dpi, const RECT& suggested);
    void LayOutClient(int width, int height);
    void BuildZoneFilter();
    void FillList();             // the rows shown, from the table's texts
    void ListSelectionChanged(); // LBN_SELCHANGE: the row's entry chosen
    void FilterEdited();
    bool FindingCommand(WPARAM wp); // whether it was the filter's or the place dialog's

    HINSTANCE instance_;
    DesignScale scale_;
    std::function<UtcTime()> utcNow_; // the clock the logic reads, for timing its ticks
    TForm1 logic_;
    SecondAim timer1_;
    ClockPanel panel_;
    PlaceRows placeRows_;
    PopupMenu menu_;
    SizeKeys sizeKeys_;
    HWND form_ = nullptr;
    // The controls live in a window of their own filling the client area,
    // which moves to each re-created frame: a list box reports to the
    // parent it was created in, so that parent must stay.
    HWND client_ = nullptr;
    HWND list_ = nullptr;
    HWND selPfx_ = nullptr;
    HWND hint_ = nullptr;
    HFONT windowFont_ = nullptr;
    HICON icon_ = nullptr;
    WindowFrame frame_{false, true}; // the design: no border, on top
    bool shown_ = false;
    bool endFailed_ = false;                  // the session's end could not save: the run's status says so
    HWND focus_ = nullptr;                    // the control that had the focus when the window went inactive
    std::array<COLORREF, 16> customColors_{}; // the color dialog's, for the run
    // The filter line over the list, and the rows it leaves: each list item
    // carries its entry as its data, so a filtered row still names its entry.
    HWND filter_ = nullptr;
    bool tellingFilter_ = false; // the text is being set, not typed
    std::array<std::wstring, kZoneRows> rowTexts_;
    std::vector<int> shownRows_;
    bool newPlaceShown_ = false;
    std::unique_ptr<PlaceWindow> places_;
};

} // namespace zorvane::win32
