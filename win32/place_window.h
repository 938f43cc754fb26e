#pragma once
// The "&New Place..." dialog on Windows: a search line, a line that says
// when there is no database, and the places found, in a window owned by
// the clock. It shows what TForm1 tells it and passes on what the user does.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "window/form1_view.h"

namespace zorvane::win32 {

struct PlaceWindowEvents {
    std::function<void(const std::string&)> searchEdited;
    std::function<void(ListKey)> key; // Escape also for the close button
    std::function<void(int)> rowClicked;
    std::function<void(int)> rowDoubleClicked;
};

class PlaceWindow {
public:
    static void Register(HINSTANCE instance);

    PlaceWindow(HINSTANCE instance, HFONT font, PlaceWindowEvents events);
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

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
    void Create(HWND clock);
    void Layout();

    HINSTANCE instance_;
    HFONT font_;
    PlaceWindowEvents events_;
    HWND window_ = nullptr;
    HWND search_ = nullptr;
    HWND message_ = nullptr;
    HWND list_ = nullptr;
    bool telling_ = false; // the text is being set, not typed
};

} // namespace zorvane::win32
