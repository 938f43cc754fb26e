#pragma once
// The "&New Place..." dialog on Windows: a search line, a line that says
// when there is no database, and the places found, in a window owned by
// the clock. It shows what TForm1 tells it; what the user does there goes
// to the window given as WM_COMMAND notifications of its search line
// (kIdPlaceSearch: EN_CHANGE and the search keys, Escape also for the close
// button) and its list (kIdPlaceList: LBN_SELCHANGE, LBN_DBLCLK).
#include <windows.h>

#include <string>
#include <vector>

namespace zorvane::win32 {

class PlaceWindow {
public:
    static void Register(HINSTANCE instance);

    // It owns the font, which the clock's face sizes do not change.
    PlaceWindow(HINSTANCE instance, HFONT font, HWND notify);
    ~PlaceWindow();
    PlaceWindow(const PlaceWindow&) = delete;
    PlaceWindow& operator=(const PlaceWindow&) = delete;

    // Made on the first opening; shown just above the clock, or below it
    // where the screen ends above.
    void Open(HWND clock, const std::string& search);
    void ShowRows(const std::vector<std::string>& rows, int selected);
    void SelectRow(int row);
    void ShowMessage(const std::string& line);
    void Close();

    HWND hwnd() const { return window_; }
    HWND search() const { return search_; }
    int SelectedRow() const;

    LRESULT Handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

private:
    void Create(HWND clock);
    void Layout();

    HINSTANCE instance_;
    HFONT font_;
    HWND notify_;
    HWND window_ = nullptr;
    HWND search_ = nullptr;
    HWND message_ = nullptr;
    HWND list_ = nullptr;
};

} // namespace zorvane::win32
