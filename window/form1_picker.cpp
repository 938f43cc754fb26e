// The zone picker: the window grows to show the list, and a chosen row
// becomes the displayed zone.
#include "core/messages.h"
#include "core/unix_time.h"

#include "window/form1.h"
#include "window/window_sizes.h"

namespace zorvane {

void TForm1::TimeZone1Click()
{
    state_.places.adding = false;
    ClientSize open = ListOpenSizeAt(state_.sizeExtra, state_.face.size);
    open.height += PlacesHeight();
    view_.SetClientSize(open);
    Show(Control::SelPfx, state_.zoneName);
    if (!state_.listOpen)
        OpenZoneFilter(); // each opening starts with no filter
    state_.listOpen = true;
}

void TForm1::ListBox1Click(int row)
{
    if (row == kNewPlaceRow) {
        OpenPlaceDialog(state_.zoneFilterText);
        return;
    }
    if (row < 0 || row >= kZoneRows)
        return; // no row selected: nothing to choose
    state_.listOpen = false;
    view_.ShowFilter(false);
    state_.chosenRow = row;
    if (state_.places.adding) {
        AddPlace(row);
        return;
    }
    const std::int32_t bigClock = state_.area;
    view_.SetClientSize(ClockOnly());
    ChooseZone(row);
    // A place chosen for the big clock is swapped with it, as a
    // double-click on its row would: no zone is shown twice.
    for (std::size_t i = 0; i < state_.places.rows.size(); ++i)
        if (state_.places.rows[i].entry == static_cast<std::size_t>(state_.area)) {
            PutPlace(i, bigClock);
            return;
        }
    SaveChoice();
}

void TForm1::ChooseZone(int row)
{
    state_.area = row;
    TakeZoneOffset(static_cast<std::size_t>(row), UnixSecondsOf(utcNow_()));
    state_.zoneName = state_.zones.names[static_cast<std::size_t>(row)];
    state_.redrawClock = true;
    if (state_.zoneName.empty()) {
        state_.zoneName = std::string(messages::kNoName);
        state_.area = 0; // the offset taken above stays
    }
    ShowZoneName();
}

} // namespace zorvane
