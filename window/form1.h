#pragma once
// The main window's behaviour, free of any toolkit: start-up, the tick, the
// zone picker, the window commands and the save at close. It acts on the
// screen only through its Form1View and reads the time through utcNow.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/place_catalog.h"
#include "core/zone_rules.h"

#include "settings/settings_keys.h"
#include "settings/settings_paths.h"

#include "window/form1_state.h"
#include "window/form1_view.h"
#include "window/move_settle.h"

namespace zorvane {

struct Form1Environment {
    SettingsPaths settings;
    std::function<UtcTime()> utcNow; // the system's UTC time
    // The platform's time-zone database (SystemZoneRules()); none: every
    // entry keeps its fixed offset.
    std::shared_ptr<const ZoneRules> zoneRules;
    // A line for standard error (an entry's unknown rule); unset: standard error itself.
    std::function<void(const std::string&)> warn;
    // Added to the saved place at start-up: a clock opening beside another
    // on a copy of its file opens a little below and right of it.
    WindowShift placeShift{};
    // The platform's words for the zone's date; unset: English.
    DateFormatter formatDate{};
    // The places "&New Place..." offers (TzdataPlaces(), WindowsPlaces());
    // none: the dialog says there is no database.
    std::shared_ptr<const PlaceCatalog> places{};
};

class TForm1 {
public:
    TForm1(Form1View& view, Form1Environment env);

    // Runs once, when the view has built its controls.
    void FormCreate();

    // The timer's event, once a second.
    void Timer1Timer();

    // The zone picker.
    void TimeZone1Click();
    void ListBox1Click(int row); // the selected row; -1 when none

    // The window commands, and the looks.
    void lblHourDblClick(); // a double-click on the clock, or "&Title Bar"
    void OnTop1Click();
    void Background1Click();
    void Text1Click();
    void Info1Click();
    void Exit1Click();
    void Plain1Click() { ChooseLook(0); }
    void PictureFrame1Click() { ChooseLook(1); }
    void Channel1Click() { ChooseLook(2); }
    void Raised1Click() { ChooseLook(3); }
    void Lowered1Click() { ChooseLook(4); }

    // The face: its size, 12 hours, seconds, the date.
    void ChooseSize(int size);
    void StepSize(bool larger); // Ctrl and the wheel, Ctrl+plus, Ctrl+minus: the next size that fits
    void TwelveHour1Click();
    void Seconds1Click();
    void Date1Click();
    // The window is on a screen of another resolution now (a monitor of
    // another scale): the view has its new scale, and the design is laid
    // out again at it, the face's size kept.
    void DotsPerInchChanged();

    // A chosen menu item: runs its handler (submenus do nothing).
    void Run(MenuItem item);

    void SetTitleBar(bool show);

    // The view reports the window's moves here and runs the timer it is
    // told to; a move that has come to rest is saved (MoveSettled).
    MoveSettle& moves() { return moves_; }

    // The window has come to rest after a move (a drag, a keyboard move of
    // the window manager), or the program ends before it would: a new place
    // is saved.
    void MoveSettled();

    // Writes the eight values; throws SettingsWriteError, leaving the old file.
    void FormClose();
    // The program ends without a close (its display is gone, the session
    // has ended): what is not on disk yet is written. A failure is one line
    // through warn, never a window: nothing could show it, and a window
    // would hold the end up. False when the write failed.
    bool SaveBeforeExit();
    // The close the system asks for (a signal, the session's log-out):
    // FormClose once, a failure one line through warn as above, never the
    // error box. False when the write failed. The view's close event that
    // follows does nothing more.
    bool ClosingForSystem();
    // The view's close event: FormClose once, a failed write shown in the
    // error box. The window closes all the same, so that it can always end.
    void Closing();

    // More places beneath the clock: "&Add..." opens the zone list to add
    // the row chosen there; a remove item names its row; a double-click on
    // a row swaps its place with the big clock's.
    void AddPlace1Click();
    void RemovePlaceClick(int row);
    void PlaceRowDblClick(int row);
    // The zone list's filter line (the view passes on each edit and the
    // keys it does not handle itself) and "&New Place...", the place dialog.
    void ZoneFilterEdited(const std::string& text);
    void ZoneFilterKey(ListKey key);
    void NewPlace1Click();
    void PlaceSearchEdited(const std::string& text);
    void PlaceKey(ListKey key);          // Escape also stands for the dialog's close button
    void PlaceRowClicked(int row);       // selects the row
    void PlaceRowDoubleClicked(int row); // chooses it

    const Form1State& state() const { return state_; }

private:
    void ApplyLook(int look);
    void ChooseLook(int look);
    // A choice is kept at once, through the same write as the close; a
    // failure is not shown in the middle of work: the next choice and the
    // close try again, and the close shows it.
    void SaveChoice();
    SavedSettings CurrentSettings() const;
    void SetOnTop(bool on);
    void PlaceOnScreen(int left, int top);
    void SetPanelColor(std::int32_t color);
    void SetFaceTextColor(std::int32_t color);
    void ChooseColor(std::int32_t current, void (TForm1::*apply)(std::int32_t));
    void ShowSelectedZone(bool nameless);
    void TakeZoneOffset(std::size_t entry, UnixSeconds now);
    void FollowRule();
    void TellUnknownRule(std::size_t entry);
    void ShowLocalTime();
    void ReadFace(const ProfileReader& file);
    void ChooseFace(const FaceSettings& face);
    void ApplyFace();
    void ApplyBevels(const Look& look);
    void CheckFaceItems();
    void OfferSizes();
    bool SizeFits(int size) const;
    // The clock at its size, with the rows of more places beneath it.
    ClientSize ClockOnly() const
    {
        ClientSize size = ClockOnlySizeAt(state_.sizeExtra, state_.face.size);
        size.height += PlacesHeight();
        return size;
    }
    void ShowZoneName();
    void FollowDate();
    void Show(Control control, const std::string& text); // tells the view only of a change
    void ShowError(const std::exception& e);
    // The end's write, once: the close's, or only what is not on disk yet.
    bool WriteAtEnd(bool whole);
    void OpenZoneFilter();
    void NarrowZoneRows(const std::string& text);
    void CloseZoneList();
    void OpenPlaceDialog(const std::string& search);
    void NarrowPlaces(const std::string& text);
    void ChoosePlace();
    std::optional<std::size_t> PlaceEntry(const FoundPlace& place);
    void LoadAddedEntry(std::size_t entry, const std::string& text, const std::string& zoneId);

    struct EntryOffset {
        Real6 offset;
        ShownRule rule;
    };
    EntryOffset OffsetOf(std::size_t entry, UnixSeconds now);
    void ChooseZone(int row);
    int PlacesHeight() const;
    int PlacesHeightAt(int size) const;
    void FollowFace();
    void LoadPlaces(const std::vector<std::int32_t>& stored);
    bool CanBePlace(std::int32_t entry) const;
    void AddPlace(int row);
    void PutPlace(std::size_t row, std::int32_t entry);
    void TellPlaces();
    void LayOutPlaces(std::size_t rowsBefore);
    void TickPlaces();
    void ShowPlaceRow(std::size_t row);
    void PlacesChosen();

    Form1View& view_;
    std::function<UtcTime()> utcNow_;
    std::shared_ptr<const ZoneRules> zoneRules_;
    std::function<void(const std::string&)> warn_;
    Form1State state_;
    WindowShift placeShift_;
    DateFormatter formatDate_;
    SavedSettings onDisk_; // the values as read at start-up or last written
    MoveSettle moves_;
    bool unsaved_ = false; // a write failed since the last one that succeeded
    bool closed_ = false;
    std::shared_ptr<const PlaceCatalog> places_;
};

} // namespace zorvane
