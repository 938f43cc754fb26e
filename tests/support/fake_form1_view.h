#pragma once
// A view that remembers what it was told, with a window manager's frame of
// 1/20/1/1 pixels around a window with a title bar, and answers the color
// dialog from a queue. Tests of the window's behaviour drive TForm1 through
// it, with no display.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "window/form1_design.h"
#include "window/form1_view.h"

namespace zorvane::testing {

class FakeForm1View : public Form1View {
public:
    static constexpr int kBorder = 1;
    static constexpr int kTitle = 20;

    // The platform.
    double dpi = 96.0;
    std::vector<WindowRect> screens{{0, 0, 1280, 1024}};
    WindowRect workArea{0, 0, 1280, 1000};
    bool frames = true; // false: an X display without a window manager
    std::map<std::int32_t, std::int32_t> systemColors{{static_cast<std::int32_t>(0x80000005u), 0xFFFFFF}};

    // What it was told.
    std::map<Control, std::string> texts;
    std::map<Control, std::int32_t> colors;
    std::map<Control, std::int32_t> textColors;
    Look bevels = kDesignLook;
    std::map<MenuItem, bool> checked;
    std::map<Control, std::vector<std::string>> expectedTexts; // as last told
    std::map<int, std::string> rows;
    WindowFrame frame{false, true}; // the design: frameless, on top
    WindowRect client{design::kForm1.left, design::kForm1.top, design::kForm1.width, design::kForm1.height};
    std::vector<std::string> log; // every call, in order: "text lblSec 56", "recreate", ...
    std::string failOn;           // a call that throws, as a failing toolkit would
    std::vector<std::string> errors;
    std::vector<std::string> notices;
    int aboutShown = 0;
    int closeRequests = 0;
    std::vector<int> leastClientHeights; // what each re-creation was told the client must keep
    FaceLayout layout;                   // as last told; the design's until then
    int wakePeriod = 1;
    std::map<MenuItem, bool> enabled; // told of; an item never told of is enabled
    std::map<Control, std::string> spoken;
    std::optional<int> moveTimer; // the move timer's delay while it runs

    // The zone list's filter and the place dialog, as last told (not logged).
    std::vector<int> zoneRows; // the entries the list shows
    bool newPlaceRow = false;
    int zoneRowSelected = -1;
    std::string filterText;
    bool filterShown = false;
    bool placeDialogOpen = false;
    std::string placeSearch; // the search line's text as the dialog opened
    std::vector<std::string> placeDialogRows;
    int placeSelected = -1;
    std::string placeMessage;

    // The color dialog's answers: a color, nothing (cancel), or a failure.
    struct Answer {
        std::optional<std::int32_t> color;
        bool fails = false;
    };
    std::deque<Answer> colorAnswers;
    std::vector<std::int32_t> colorsOffered;

    WindowRect Outer() const { return Grow(client, frame, frames); }
    ClientSize Client() const { return {client.width, client.height}; }
    const std::string& Text(Control c) { return texts[c]; }
    std::string Face() { return texts[Control::lblHour] + texts[Control::lblMin] + texts[Control::lblSec]; }
    void ClearLog() { log.clear(); }

    double DotsPerInchX() const override { return dpi; }
    std::vector<WindowRect> ScreenRects() const override { return screens; }
    WindowRect PrimaryWorkArea() const override { return workArea; }
    bool DrawsFrames() const override { return frames; }
    std::int32_t ColorToRGB(std::int32_t color) const override;

    void SetText(Control c, const std::string& text) override;
    void SetColor(Control c, std::int32_t color) override;
    void SetTextColor(Control c, std::int32_t color) override;
    void SetBevels(Bevel inner, Bevel outer, int width) override;
    void SetChecked(MenuItem item, bool on) override { checked[item] = on; }
    void ExpectTexts(Control c, const std::vector<std::string>& texts) override { expectedTexts[c] = texts; }

    void SetClientSize(ClientSize size) override;
    WindowRect OuterGeometry() const override { return Outer(); }
    void SetOuterGeometry(const WindowRect& outer) override;
    void Recreate(const WindowFrame& f, const WindowRect& outer, int leastClientHeight) override;
    void CloseWindow() override { ++closeRequests; }
    void StartMoveTimer(int ms) override { moveTimer = ms; }
    void StopMoveTimer() override { moveTimer.reset(); }

    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowNotice(const std::string& text) override { notices.push_back(text); }
    std::optional<std::int32_t> ChooseColor(std::int32_t current) override;
    void ShowAbout() override { ++aboutShown; }
    void SetFaceLayout(const FaceLayout& l) override;
    void SetWakePeriod(int seconds) override;
    void SetEnabled(MenuItem item, bool on) override { enabled[item] = on; }
    void SetSpokenText(Control c, const std::string& text) override { spoken[c] = text; }

    // More places: the rows as they read, and the submenu's items.
    std::vector<PlaceRowTexts> placeRows;
    int placeRowHeight = 0;
    std::vector<std::string> removeItems;
    bool canAddPlace = true;
    void SetPlaceRowCount(int count, int rowHeight) override;
    void SetPlaceRow(int row, const PlaceRowTexts& texts) override;
    void SetPlaceMenu(const std::vector<std::string>& removeCaptions, bool canAdd) override;
    // Each row as "Tokyo 04:05 +1", in order.
    std::vector<std::string> PlaceLines() const;
    void ShowZoneRows(const std::vector<int>& entries, bool withNewPlace) override;
    void SelectZoneRow(int row) override { zoneRowSelected = row; }
    void SetFilterText(const std::string& text) override { filterText = text; }
    void ShowFilter(bool shown) override { filterShown = shown; }
    void OpenPlaceDialog(const std::string& search) override;
    void ShowPlaceRows(const std::vector<std::string>& rows, int selected) override;
    void SelectPlaceRow(int row) override { placeSelected = row; }
    void ShowPlaceMessage(const std::string& line) override { placeMessage = line; }
    void ClosePlaceDialog() override { placeDialogOpen = false; }
    // The texts of the rows the zone list shows.
    std::vector<std::string> ZoneRowTexts();

    // Remembers the call; throws when it is the one set to fail.
    void Record(const std::string& call);
    static std::string Name(Control c);

protected:
    void StoreRow(int index, const std::string& name) override { rows[index] = name; }

private:
    static WindowRect Grow(const WindowRect& r, const WindowFrame& f, bool frames);
    static WindowRect Shrink(const WindowRect& r, const WindowFrame& f, bool frames);
};

} // namespace zorvane::testing
