#pragma once
// What the main window's behaviour needs of a toolkit. A view shows what it
// is told and answers what only the platform knows; it decides nothing.
// Every text is UTF-8. Places are screen pixels, as the settings file keeps
// them; sizes are the design's pixels, which a platform that scales the
// whole design for the screen (Qt at 120 or 144 dots per inch) scales too.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/zone_table.h"

#include "window/face_layout.h"
#include "window/geometry.h"
#include "window/looks.h"
#include "window/menu.h"
#include "window/place_row.h"
#include "window/window_sizes.h"

namespace zorvane {

// The controls of the clock face, by their design names.
enum class Control { Panel1, lblHour, lblMin, lblSec, lblQTH, SelPfx };

// The zone list's last row while a filter is typed: "&New Place...".
constexpr int kNewPlaceRow = -2;

// The keys a filter line or the place dialog's search line passes on.
enum class ListKey { Up, Down, Enter, Escape };

struct WindowFrame {
    bool titleBar = true;
    bool onTop = false;
    bool operator==(const WindowFrame&) const = default;
};

// The zone list's rows arrive through ZoneRowSink::SetRow.
class Form1View : public ZoneRowSink {
public:
    // The platform's facts.
    virtual double DotsPerInchX() const = 0;                       // logical pixels per inch of the screen
    virtual std::vector<WindowRect> ScreenRects() const = 0;       // every screen there is now
    virtual WindowRect PrimaryWorkArea() const = 0;                // where a lost window goes
    virtual std::int32_t ColorToRGB(std::int32_t color) const = 0; // system colors to their RGB now
    // Whether anything draws a title bar: not on an X display without a
    // window manager, where the window is only ever its client area.
    virtual bool DrawsFrames() const = 0;

    // The face.
    virtual void SetText(Control control, const std::string& text) = 0;
    virtual void SetColor(Control control, std::int32_t color) = 0; // background
    virtual void SetTextColor(Control control, std::int32_t color) = 0;
    virtual void SetBevels(Bevel inner, Bevel outer, int width) = 0;
    virtual void SetChecked(MenuItem item, bool checked) = 0;
    // Every text a digit label will show (the hours', the minutes'), told
    // again when the format changes; a view may make them ready while idle.
    virtual void ExpectTexts(Control control, const std::vector<std::string>& texts) = 0;

    // The window. Re-creating it applies the frame and the stacking and
    // places it at outer, frame included; a frame taller than the outer
    // height allows for grows the window, so that the client is never lower
    // than leastClientHeight.
    virtual void SetClientSize(ClientSize size) = 0;
    virtual WindowRect OuterGeometry() const = 0; // where the window is now, frame included
    virtual void SetOuterGeometry(const WindowRect& outer) = 0;
    virtual void Recreate(const WindowFrame& frame, const WindowRect& outer, int leastClientHeight) = 0;
    virtual void CloseWindow() = 0; // as the frame's close button: the view then calls FormClose
    // The one-shot timer that tells a move has come to rest: started afresh
    // to fire after ms, or stopped. Its shot goes to TForm1::moves().
    virtual void StartMoveTimer(int ms) = 0;
    virtual void StopMoveTimer() = 0;

    // Modal windows, each above the clock while it is open.
    virtual void ShowError(const std::string& text) = 0;  // the application's error box: stop icon, OK
    virtual void ShowNotice(const std::string& text) = 0; // no icon, one OK
    // The chosen plain RGB color, or nothing when cancelled; throws when the
    // dialog cannot be shown.
    virtual std::optional<std::int32_t> ChooseColor(std::int32_t current) = 0;
    virtual void ShowAbout() = 0;

    // The face at its size and in its format: fonts, places and the window's
    // design pixels all scale together; told only of a change.
    virtual void SetFaceLayout(const FaceLayout& layout) = 0;
    // How often the timer wakes the clock: every second, or at each UTC
    // minute when the face shows no seconds.
    virtual void SetWakePeriod(int seconds) = 0;
    virtual void SetEnabled(MenuItem item, bool enabled) = 0; // a disabled item is greyed
    // What a screen reader reads for a control in place of its text (the
    // date in full words); empty: its text.
    virtual void SetSpokenText(Control control, const std::string& text) = 0;

    // The rows of more places beneath the panel, top to bottom: count of
    // them (new ones empty), each rowHeight pixels high (as the window
    // sizes, not scaled), and what one shows.
    virtual void SetPlaceRowCount(int count, int rowHeight) = 0;
    virtual void SetPlaceRow(int row, const PlaceRowTexts& texts) = 0;
    // The "&More Places" submenu below "&Add...": one remove item per row,
    // in row order, reported by row; and whether "&Add..." can be chosen.
    virtual void SetPlaceMenu(const std::vector<std::string>& removeCaptions, bool canAdd) = 0;
    // The zone list's filter line, above the list while it is open. The
    // list shows the entries given, in table order, and after them, with
    // newPlaceRow, the row "&New Place...".
    virtual void ShowZoneRows(const std::vector<int>& entries, bool newPlaceRow) = 0;
    virtual void SelectZoneRow(int row) = 0; // an entry, kNewPlaceRow, or -1: none; reports nothing
    virtual void SetFilterText(const std::string& text) = 0;
    virtual void ShowFilter(bool shown) = 0; // shown: with the keyboard focus

    // The place dialog, above the clock: a search line over the matching
    // places of the time-zone database.
    virtual void OpenPlaceDialog(const std::string& search) = 0;
    virtual void ShowPlaceRows(const std::vector<std::string>& rows, int selected) = 0; // selected: -1 none
    virtual void SelectPlaceRow(int row) = 0;
    virtual void ShowPlaceMessage(const std::string& line) = 0; // empty: no line
    virtual void ClosePlaceDialog() = 0;
};

} // namespace zorvane
