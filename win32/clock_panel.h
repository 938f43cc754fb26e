#pragma once
// The clock panel Panel1 with its four labels: a window of its own class,
// drawn with one DrawEdge ring per pixel of each bevel inside the window
// system's client edge, and STATIC labels for the digits and the location.
#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "window/form1_view.h"

#include "win32/design.h"
#include "win32/spoken_name.h"

namespace zorvane::win32 {

class ClockPanel {
public:
    struct Events {
        std::function<void()> doubleClick; // on the panel or a digit
        std::function<void()> tab;         // Tab pressed while the panel has the focus
    };

    static void Register(HINSTANCE instance);

    ClockPanel(HINSTANCE instance, const DesignScale& scale, Events events);
    ~ClockPanel();
    ClockPanel(const ClockPanel&) = delete;
    ClockPanel& operator=(const ClockPanel&) = delete;

    // Builds the panel and its labels in parent (the main window).
    void Create(HWND parent);
    HWND hwnd() const { return panel_; }
    HWND Label(Control control) const; // lblHour, lblMin, lblSec or lblQTH

    void SetText(Control control, const std::wstring& text);
    // What a screen reader reads for the label in place of its text (the
    // date in full words); empty: its text.
    void SetSpokenText(Control control, const std::wstring& text);
    void SetColor(Control control, std::int32_t color);     // Panel1 or a digit label
    void SetTextColor(Control control, std::int32_t color); // a label
    void SetBevels(Bevel inner, Bevel outer, int width);
    void Fill(int width, int height); // the panel fills the main window's client area
    // The face at its size and format, at the scale as it is now (a change
    // of the screen's resolution is laid out again through here).
    void ApplyLayout(const FaceLayout& layout);

private:
    struct LabelState {
        HWND hwnd = nullptr;
        std::int32_t color = 0;
        std::int32_t textColor = 0;
    };
    LRESULT Handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void Paint();
    void AutoSize(Control control);
    void DockLocation();
    int BevelInset() const;
    LRESULT LabelColors(HDC dc, HWND label);
    HBRUSH Brush(COLORREF color);
    LabelState& LabelOf(Control control);

    HINSTANCE instance_;
    const DesignScale& scale_;
    Events events_;
    HWND panel_ = nullptr;
    HFONT digitFont_ = nullptr;
    HFONT windowFont_ = nullptr;
    std::array<LabelState, 4> labels_{}; // lblHour, lblMin, lblSec, lblQTH
    std::int32_t color_ = static_cast<std::int32_t>(kAqua);
    Bevel inner_ = kDesignLook.inner;
    Bevel outer_ = kDesignLook.outer;
    int bevelWidth_ = kDesignLook.width;
    std::map<COLORREF, HBRUSH> brushes_; // one per color the labels use
    FaceLayout layout_;
    SpokenName spoken_;
};

} // namespace zorvane::win32
