// The zone picker: the window grows to show the list, and a chosen row
// becomes the displayed zone.
#include "window/form1.h"

#include "core/messages.h"
#include "core/unix_time.h"
#include "window/window_sizes.h"

namespace zorvane {

void TForm1::TimeZone1Click()
{
    view_.SetClientSize(ListOpenSizeAt(state_.sizeExtra, state_.face.size));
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
    CloseZoneList();
    state_.chosenRow = row;
    state_.area = row;
    TakeZoneOffset(static_cast<std::size_t>(row), UnixSecondsOf(utcNow_()));
    state_.zoneName = state_.zones.names[static_cast<std::size_t>(row)];
    state_.redrawClock = true;
    if (state_.zoneName.empty()) {
        state_.zoneName = std::string(messages::kNoName);
        state_.area = 0; // the offset taken above stays
    }
    ShowZoneName();
    SaveChoice();
}

} // namespace zorvane
