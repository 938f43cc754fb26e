#pragma once
// More places under the clock: up to eight entries of the zone table, each
// shown in a row beneath the panel with its time and how its day stands to
// the big clock's.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/clock.h"

#include "window/face_layout.h"
#include "window/form1_view.h"
#include "window/geometry.h"
#include "window/shown_rule.h"

namespace zorvane {

inline constexpr int kMaxPlaces = 8;

// A row's height in the window sizes the program sets: like them it allows
// for the resolution only through SizeExtra.
// At the face's size every row is the same whole number of pixels, so the
// rows' height is a multiple of one row's.
constexpr int PlaceRowHeight(int sizeExtra, int size)
{
    return Scaled(18 + sizeExtra, size);
}
constexpr int PlaceRowsHeight(int rows, int sizeExtra, int size)
{
    return rows * PlaceRowHeight(sizeExtra, size);
}

// How many calendar days the place's date is ahead of the big clock's
// (negative: behind), both taken from the same UTC time.
int DayDifference(const UtcTime& utc, const Real6& bigClock, const Real6& place);

// "+1", "-2"; empty on the same day.
std::string DayMark(int days);

// A row's texts for the place named name, with its offset, at utc: its time
// "04:05", or "4:05 AM" at 12 hours.
PlaceRowTexts PlaceTexts(const std::string& name, const UtcTime& utc, const Real6& bigClock, const Real6& place,
                         bool twelveHour);

// "Remove Tokyo", the name's "&" doubled so that the menu shows it.
std::string RemoveCaption(const std::string& name);

struct PlaceRow {
    std::size_t entry = 0;
    Real6 offset; // as the big clock's: fixed, or its rule's now
    ShownRule rule;
    bool offsetTaken = false;
    bool redraw = true;  // the next tick recomputes its texts
    PlaceRowTexts shown; // as the view was last told

    static PlaceRow Of(std::size_t entry)
    {
        PlaceRow row;
        row.entry = entry;
        return row;
    }
};

struct MorePlacesState {
    std::vector<PlaceRow> rows;     // in the order added, at most kMaxPlaces
    std::int32_t loadedEntries = 0; // entries of the table the list offers: the only places there are
    bool adding = false;            // the zone list is open to add a place, not to choose the zone
    WindowRect beforeAdding;        // the window as it was before the list opened to add one
    bool chosen = false;            // changed by the user this run: the file keeps them from now on
    bool redrawAll = false;         // the big clock's offset changed: every day mark may have
    // The UTC minute (since 1970) the rows were last computed for.
    std::int64_t shownMinute = std::numeric_limits<std::int64_t>::min();

    bool Has(std::size_t entry) const;
    std::vector<std::int32_t> Entries() const;
};

} // namespace zorvane
